// varnel32-cli on hostile folders and names, as an attacker would try them: links in a project's
// folder under the names of its compare files, a compare file named like another source, output
// names that are not UTF-8 or too long for the file system. Nothing outside the project's folder
// changes, and every refusal says why.
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "CliFixture.h"

using namespace v32test;

namespace {

void linkTo(const QString& link, const QString& target) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

QStringList messageTexts(const CliRun& r) {
    QStringList out;
    for (const auto& m : r.json["messages"].toArray()) out << m.toObject()["text"].toString();
    return out;
}

// The names in a folder as the bytes they are.
QList<QByteArray> rawNames(const QString& folder) {
    QList<QByteArray> out;
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0) out << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CliSafety, LinksInTheProjectFolderAreNeverWrittenThrough) {
    Fixture f;
    TempDir outside;
    outside.write("victim.txt", "the user's own file");
    linkTo(f.dir.file("frmMain.fld"), outside.file("victim.txt"));
    linkTo(f.dir.file("frmMain.fsf"), outside.file("victim.txt"));
    linkTo(f.dir.file("modutil.bld"), outside.file("created.txt"));  // points nowhere yet
    const auto before = FolderContents(outside.path());

    // Opening offers to create the missing compare files; printing code offers the update.
    CliRun r = runCli(f.base("yes") << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm"
                                    << "--all" << "--output" << f.dir.file("code.json"));
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QStringList texts = messageTexts(r);
    EXPECT_TRUE(texts.contains(f.dir.file("frmMain.fld") + " could not be written: it is a symbolic link.\n" +
                               f.dir.file("modutil.bld") + " could not be written: it is a symbolic link."))
        << qPrintable(texts.join(" | "));
    EXPECT_TRUE(texts.contains(f.dir.file("frmMain.fld") + " could not be written: it is a symbolic link."));
    EXPECT_FALSE(texts.contains("File creation complete."));
    EXPECT_FALSE(texts.contains("UpDate complete."));

    r = runCli(f.base("yes") << "update" << f.project << "frmmain.frm");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(f.dir.file("frmMain.fld") + " could not be written: it is a symbolic link.")) << qPrintable(r.err);
    EXPECT_FALSE(r.json["updated"].toBool());

    EXPECT_EQ(FolderContents(outside.path()), before);
    EXPECT_EQ(SortedEntries(outside.path()), QStringList({"victim.txt"}));
    EXPECT_TRUE(QFileInfo(f.dir.file("frmMain.fld")).isSymLink());
    // The class module, with no link in its way, got its compare file.
    EXPECT_EQ(f.dir.read("clsData.cld"), f.dir.read("clsData.cls"));
}

TEST(CliSafety, ACompareFileIsNeverWrittenOverASource) {
    TempDir dir;
    const QString project = dir.write("Pair.vbp", crlf({"Module=A; a.bas", "Module=B; a.bld"}));
    dir.write("a.bas", crlf({"Sub A ()", "End Sub"}));
    const QByteArray source = crlf({"Sub B ()", "End Sub"});
    dir.write("a.bld", source);
    const CliRun r = runCli({"--settings", dir.file("s.ini"), "--answer", "yes", "update", project, "a.bas"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(dir.file("a.bld") + " could not be written: the project lists it as a source file."))
        << qPrintable(r.err);
    EXPECT_EQ(dir.read("a.bld"), source);
    EXPECT_FALSE(dir.exists("a.bsf"));
}

// The output's name is used as the bytes given, even when they are not UTF-8.
TEST(CliSafety, AnOutputNameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    for (const char* kind : {"pdf", "json"}) {
        SCOPED_TRACE(kind);
        Fixture f;
        TempDir out;
        // QProcess passes arguments as UTF-8; the shell makes the bytes.
        const QString script = QStringLiteral("name=\"$(printf '%s/\\377\\376 bad.%s' \"$1\" \"$2\")\"; shift 2; "
                                              "exec \"$@\" --output \"$name\"");
        QProcess p;
        p.start("/bin/sh", QStringList{"-c", script, "sh", out.path(), kind, qEnvironmentVariable("VARNEL32_CLI")}
                               << f.base() << "print" << f.project << "--mode" << "index");
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        EXPECT_EQ(rawNames(out.path()), QList<QByteArray>({QByteArray("\xff\xfe bad.") + kind}));
        const QJsonObject json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        EXPECT_EQ(json["output"].toString(), out.path() + QString::fromUtf8("/\xef\xbf\xbd\xef\xbf\xbd bad.") + kind);
    }
}

// A name the file system cannot hold is refused before the job, with the system's reason.
TEST(CliSafety, AnOutputNameTooLongIsRefusedBeforeTheJob) {
    for (const char* kind : {".pdf", ".json"}) {
        SCOPED_TRACE(kind);
        Fixture f;
        const QString name = f.dir.file(QString(300, 'n') + kind);
        const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << name);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains("Nothing was printed: " + name + " cannot be written: File name too long."))
            << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains("Printing Page")) << "refused before the job, not after it";
    }
}

// An output that names a device, a named pipe or a socket, directly or through a link, is refused
// before the job with the reason; the node stays what it was. (The device is a node of its own in the
// test's folder, never one the system uses.)
TEST(CliSafety, AnOutputThatIsNoFileIsRefusedAndLeftAlone) {
    Fixture f;
    const QString fifo = f.dir.file("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString socketPath = f.dir.file("socket.json");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, QFile::encodeName(socketPath).constData(), sizeof addr.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    struct {
        QString name;
        mode_t type;
        const char* why;
    } cases[] = {
        {fifo, S_IFIFO, "it is a named pipe, not a file."},
        {f.dir.file("to-pipe.json"), S_IFIFO, "it is a named pipe, not a file."},
        {socketPath, S_IFSOCK, "it is a socket, not a file."},
    };
    linkTo(cases[1].name, fifo);
    const QString device = f.dir.file("null-device");
    // Making a device takes root; without it the device case is left out.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        linkTo(f.dir.file("to-device.pdf"), device);
    auto expectRefused = [&](const QString& name, mode_t type, const char* why) {
        SCOPED_TRACE(qPrintable(name));
        const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << name);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral(" cannot be written: ") + QLatin1String(why))) << qPrintable(r.err);
        EXPECT_FALSE(r.err.contains("Printing Page")) << "refused before the job";
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, type);
    };
    for (const auto& c : cases) expectRefused(c.name, c.type, c.why);
    if (QFileInfo(f.dir.file("to-device.pdf")).isSymLink())
        expectRefused(f.dir.file("to-device.pdf"), S_IFCHR, "it is a device, not a file.");
    ::close(sock);
}

// Hand-edited margins and sizes that leave no room print at their defaults, and varnel32-cli says
// which; a negative margin prints as none.
TEST(CliSafety, SettingsThatLeaveNoRoomPrintAtTheirDefaults) {
    Fixture f;
    f.dir.write("settings.ini", "[Printer]\nLMrgn=-5\nTMrgn=-5\nRMrgn=1e300\nBMrgn=&HFFFFFFFF\nCodeSz=3000\n");
    const QString out = f.dir.file("code.json");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm"
                                     << "--all" << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QString warning = r.err.split('\n').first();
    for (const char* part : {"varnel32-cli: The settings ", "RMrgn=1e300", "BMrgn=&HFFFFFFFF", "CodeSz=3000",
                             " leave no room on the page for a line of text: their defaults are used."})
        EXPECT_TRUE(warning.contains(part)) << part << " in " << qPrintable(warning);

    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray pages = QJsonDocument::fromJson(file.readAll()).object()["pages"].toArray();
    ASSERT_EQ(pages.size(), 3) << "(declarations) and two procedures, a page each";
    bool found = false;
    for (const auto& page : pages) {
        for (const auto& item : page.toObject()["items"].toArray()) {
            const QJsonObject o = item.toObject();
            if (o["text"].toString() != "    Total = a + 1") continue;
            found = true;
            EXPECT_EQ(o["x"].toInt(), 0);
            EXPECT_EQ(o["size"].toInt(), 8);
        }
    }
    EXPECT_TRUE(found);
}

// A settings file that cannot be read is no reason to refuse work: the defaults are used, as in the
// window, and it is said why.
TEST(CliSafety, ASettingsFileThatCannotBeReadLeavesTheDefaults) {
    Fixture f;
    f.dir.write("settings.ini/inner", "x");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << f.dir.file("i.json"));
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.err.startsWith("varnel32-cli: The settings file " + f.settings +
                                 " cannot be read (it is a folder): the defaults are used, and nothing is saved.\n"))
        << qPrintable(r.err);
    EXPECT_TRUE(f.dir.exists("i.json"));
}

}  // namespace
