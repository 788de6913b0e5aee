#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QSettings>

#include "TestSupport.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

namespace {
const QString kApp = QStringLiteral("Varnel32");
}

TEST(SettingsStore, KeysAndSectionsIgnoreCase) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(store.WriteSetting(kApp, "PrntColor", "ObjHdr", "255"));
    EXPECT_EQ(store.ReadSetting(kApp, "prntcolor", "objHdr", "0"), "255");

    // Writing another spelling replaces the value instead of adding a second key.
    ASSERT_TRUE(store.WriteSetting(kApp, "PRNTCOLOR", "objhdr", "65280"));
    SettingsStore reopened(dir.file("s.ini"));
    const auto section = reopened.ReadSection(kApp, "PrntColor");
    ASSERT_EQ(section.size(), 1);
    EXPECT_EQ(section[0].first, "ObjHdr");
    EXPECT_EQ(section[0].second, "65280");
}

TEST(SettingsStore, AbsentKeyDiffersFromEmptyText) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "dflt"), "dflt");
    store.WriteSetting(kApp, "Printer", "HdrLn1", "");
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "dflt"), "");
}

TEST(SettingsStore, TextsSurviveARoundTripThroughTheFile) {
    TempDir dir;
    const QStringList texts{"Module A, page 1", " leading blank", "quote \"x\" and ; semicolon", "ÄÖü €", "a=b"};
    {
        SettingsStore store(dir.file("s.ini"));
        for (int i = 0; i < texts.size(); ++i) store.WriteSetting(kApp, "Printer", QStringLiteral("K%1").arg(i), texts[i]);
    }
    SettingsStore reopened(dir.file("s.ini"));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(reopened.ReadSetting(kApp, "Printer", QStringLiteral("K%1").arg(i), "?"), texts[i]) << i;
}

TEST(SettingsStore, SectionListing) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    EXPECT_TRUE(store.ReadSection(kApp, "Default").isEmpty());
    store.WriteSetting(kApp, "Default", "HdrLn1D", "x");
    store.WriteSetting(kApp, "Default", "LMrgnD", "0.5");
    store.WriteSetting(kApp, "Printer", "HdrLn1", "y");
    auto section = store.ReadSection(kApp, "default");
    std::sort(section.begin(), section.end());
    ASSERT_EQ(section.size(), 2);
    EXPECT_EQ(section[0], qMakePair(QString("HdrLn1D"), QString("x")));
    EXPECT_EQ(section[1], qMakePair(QString("LMrgnD"), QString("0.5")));
}

TEST(SettingsStore, EveryWriteReachesTheFileAtOnce) {
    TempDir dir;
    SettingsStore writer(dir.file("s.ini"));
    writer.WriteSetting(kApp, "StartUp", "AutoUpdat", "False");
    SettingsStore reader(dir.file("s.ini"));
    EXPECT_EQ(reader.ReadSetting(kApp, "StartUp", "AutoUpdat", "True"), "False");
}

// A damaged file is read for what it holds, its lines that are not understood are named, and a write
// adds its own key without dropping or changing any of them.
TEST(SettingsStore, ADamagedFileKeepsEveryLineWhenAKeyIsWritten) {
    TempDir dir;
    const QByteArray broken("[Printer\nHdrLn1=kept\n=\n[StartUp]\r\nAutoUpdat=False\r\nnot a setting\r\n");
    const QString path = dir.write("s.ini", broken);
    SettingsStore store(path);
    EXPECT_TRUE(store.readable());
    EXPECT_EQ(store.badLines(), QList<int>({1, 3, 6}));
    EXPECT_EQ(store.ReadSetting(kApp, "StartUp", "AutoUpdat", "?"), "False");
    ASSERT_TRUE(store.WriteSetting(kApp, "StartUp", "PrntContinuous", "True"));
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn2", "new"));
    EXPECT_EQ(dir.read("s.ini"), QByteArray("[Printer\nHdrLn1=kept\n=\n[StartUp]\r\nAutoUpdat=False\r\n"
                                            "PrntContinuous=True\r\nnot a setting\r\n\r\n[Printer]\r\nHdrLn2=new\r\n"));
    // Writing a key again changes its line alone.
    ASSERT_TRUE(store.WriteSetting(kApp, "startup", "autoupdat", "True"));
    EXPECT_TRUE(dir.read("s.ini").contains("[StartUp]\r\nAutoUpdat=True\r\nPrntContinuous=True\r\nnot a setting"));
}

TEST(SettingsStore, StrayBinaryBytesDoNotLoseTheOtherKeys) {
    TempDir dir;
    QByteArray garbage("[Printer]\nHdrLn1=kept\n");
    garbage += QByteArray("\x00\xff\xfe[\x01=\x02\n", 8);
    const QString path = dir.write("s.ini", garbage);
    SettingsStore store(path);
    ASSERT_TRUE(store.readable());
    EXPECT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn2", "new"));
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.ReadSetting(kApp, "Printer", "HdrLn1", ""), "kept");
    EXPECT_EQ(reopened.ReadSetting(kApp, "Printer", "HdrLn2", ""), "new");
}

TEST(SettingsStore, AFolderInPlaceOfTheFileIsRefusedWithoutACrash) {
    TempDir dir;
    dir.write("s.ini/inner", "x");
    SettingsStore store(dir.file("s.ini"));
    EXPECT_FALSE(store.readable());
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn1", "x"));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "d"), "d");
}

// Another program (an editor, a second copy of Varnel 32) changes the file while the store is open.
TEST(SettingsStore, ReloadSeesWhatAnotherProgramWrote) {
    enum class How { InPlace, ReplacedByRename, SameSizeLater };
    for (How how : {How::InPlace, How::ReplacedByRename, How::SameSizeLater}) {
        SCOPED_TRACE(int(how));
        TempDir dir;
        SettingsStore store(dir.file("s.ini"));
        ASSERT_TRUE(store.WriteSetting(kApp, "StartUp", "AutoUpdat", "True"));
        ASSERT_EQ(store.ReadSetting(kApp, "StartUp", "AutoUpdat", "?"), "True");

        switch (how) {
        case How::InPlace: dir.write("s.ini", "[StartUp]\nAutoUpdat=False\n"); break;
        case How::ReplacedByRename:
            dir.write("s.ini.new", "[StartUp]\nAutoUpdat=False\n");
            ASSERT_TRUE(QFile::remove(dir.file("s.ini")));
            ASSERT_TRUE(QFile::rename(dir.file("s.ini.new"), dir.file("s.ini")));
            break;
        case How::SameSizeLater: {
            // Same length as what the store wrote; only the file's time tells that it changed.
            const QByteArray before = dir.read("s.ini");
            QByteArray after = before;
            after.replace("AutoUpdat=True", "AutoUpdat=true");
            ASSERT_EQ(after.size(), before.size());
            dir.write("s.ini", after);
            QFile f(dir.file("s.ini"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
            break;
        }
        }
        store.Reload();
        const QString expected = how == How::SameSizeLater ? "true" : "False";
        EXPECT_EQ(store.ReadSetting(kApp, "StartUp", "AutoUpdat", "?"), expected);
        // A write afterwards keeps the other program's keys.
        ASSERT_TRUE(store.WriteSetting(kApp, "StartUp", "PrntContinuous", "True"));
        SettingsStore reopened(dir.file("s.ini"));
        EXPECT_EQ(reopened.ReadSetting(kApp, "StartUp", "AutoUpdat", "?"), expected);
    }
}

TEST(SettingsStore, AFileDamagedByAnotherProgramKeepsItsLinesAfterReload) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn1", "mine"));
    const QByteArray broken("[Printer]\nHdrLn1=edited by hand\n=\n");
    dir.write("s.ini", broken);
    store.Reload();
    EXPECT_EQ(store.badLines(), QList<int>({3}));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "?"), "edited by hand");
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn2", "new"));
    EXPECT_EQ(dir.read("s.ini"), QByteArray("[Printer]\nHdrLn1=edited by hand\nHdrLn2=new\n=\n"));
}

TEST(SettingsStore, DefaultPathFollowsTheEnvironment) {
    const QByteArray old = qgetenv("VARNEL32_SETTINGS");
    qputenv("VARNEL32_SETTINGS", "/tmp/elsewhere.ini");
    EXPECT_EQ(SettingsStore::DefaultPath(), "/tmp/elsewhere.ini");
    qunsetenv("VARNEL32_SETTINGS");
    EXPECT_TRUE(SettingsStore::DefaultPath().endsWith("/Varnel32/Varnel32.ini"));
    if (!old.isEmpty()) qputenv("VARNEL32_SETTINGS", old);
}

// A write that fails is not read back as if it had been kept, and does not spoil the writes after
// it once the file can be written again. (A file in place of the folder stops the write even for
// root, which a read-only file would not.)
TEST(SettingsStore, AFailedWriteLeavesThePreviousValueAndLaterWritesStandAlone) {
    TempDir dir;
    const QString path = dir.file("conf/s.ini");
    SettingsStore store(path);
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn1", "kept"));

    ASSERT_TRUE(QDir().rename(dir.file("conf"), dir.file("conf.away")));
    dir.write("conf", "not a folder");
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn1", "lost"));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "d"), "kept");
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn2", "lost too"));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn2", "d"), "d");

    ASSERT_TRUE(QFile::remove(dir.file("conf")));
    ASSERT_TRUE(QDir().rename(dir.file("conf.away"), dir.file("conf")));
    EXPECT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn2", "x"));
    EXPECT_EQ(store.ReadSetting(kApp, "Printer", "HdrLn1", "d"), "kept");
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.ReadSetting(kApp, "Printer", "HdrLn1", "d"), "kept");
    EXPECT_EQ(reopened.ReadSetting(kApp, "Printer", "HdrLn2", "d"), "x");
}

namespace {
// QSettings gives a text with an unquoted comma back as a list.
QString qsettingsText(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(", ");
    return v.toString();
}
}  // namespace

// The file keeps the format earlier versions wrote through QSettings: each reads what the other
// wrote, whatever the text.
TEST(SettingsStore, FilesReadTheSameAsQSettingsReadsThem) {
    const QStringList texts{"Module A, page 1", " leading blank", "trailing ", "quote \"x\" and ; semicolon",
                            "ÄÖü € \U0001F600", "a=b", "@at", "@@two", "tab\there", "C:\\VB\\", "", "1\x01" "2",
                            "new\nline", "#hash", "[bracket]", "%25 percent"};
    TempDir dir;
    {
        QSettings theirs(dir.file("theirs.ini"), QSettings::IniFormat);
        for (int i = 0; i < texts.size(); ++i) theirs.setValue(QStringLiteral("Printer/K%1").arg(i), texts[i]);
    }
    SettingsStore ours(dir.file("theirs.ini"));
    EXPECT_TRUE(ours.badLines().isEmpty());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(ours.ReadSetting(kApp, "Printer", QStringLiteral("K%1").arg(i), "?"), texts[i]) << i;
        ASSERT_TRUE(ours.WriteSetting(kApp, "StartUp", QStringLiteral("K%1").arg(i), texts[i]));
    }
    QSettings theirs(dir.file("theirs.ini"), QSettings::IniFormat);
    EXPECT_EQ(theirs.status(), QSettings::NoError);
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(qsettingsText(theirs.value(QStringLiteral("StartUp/K%1").arg(i))), texts[i]) << i;
}

// A value that cannot be what its key holds is read as absent, for every reader alike; the file
// keeps it, and other keys and other programs' keys are read as they are.
TEST(SettingsStore, ValuesThatCannotBeTheirKindReadAsTheDefault) {
    TempDir dir;
    const QString path = dir.write("s.ini", "[Printer]\nHeaderSz=abc\nCodeSz=0.4\nCmntSz=12.5\nCodeBld=maybe\n"
                                            "LMrgn=abc\nHdrLn1=abc\nFrmModHdr=2\n[PrntColor]\nCd=&HFF\n"
                                            "[StartUp]\nAutoUpdat=no\n[Window]\nWidth=abc\n");
    SettingsStore store(path);
    const struct {
        const char* section;
        const char* key;
        const char* read;
    } cases[] = {{"Printer", "HeaderSz", "dflt"}, {"Printer", "CodeSz", "dflt"},   {"Printer", "CmntSz", "12.5"},
                 {"Printer", "CodeBld", "dflt"},  {"Printer", "LMrgn", "abc"},     {"Printer", "HdrLn1", "abc"},
                 {"Printer", "FrmModHdr", "2"},   {"PrntColor", "Cd", "dflt"},     {"StartUp", "AutoUpdat", "dflt"},
                 {"Window", "Width", "abc"}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.ReadSetting(kApp, c.section, c.key, "dflt"), c.read) << c.key;
        EXPECT_TRUE(store.Value(c.section, c.key).has_value()) << c.key;
    }
}

// A named pipe in place of the file is not read (it would wait for a writer for ever) and not
// written over.
TEST(SettingsStore, APipeInPlaceOfTheFileIsNeitherReadNorWritten) {
    TempDir dir;
    const QString path = dir.file("s.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    SettingsStore store(path);
    EXPECT_FALSE(store.readable());
    EXPECT_EQ(store.readError(), "it is not a regular file");
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn1", "x"));
}

// A section header that cannot be read (no closing bracket, a name that is not text, a control
// character) belongs to no section: a key written is added under its own section's header, never
// below the broken one, and reads back, also in a fresh store; the broken lines stay where they are,
// and writing again changes the key's line instead of adding one.
TEST(SettingsStore, AKeyWrittenReadsBackWhateverHeaderTheFileHolds) {
    const struct {
        const char* name;
        QByteArray broken;
    } cases[] = {
        {"no closing bracket", "[Bad"},
        {"Latin-1 name", "[Z\xab]"},
        {"control character", "[A\x01]"},
    };
    for (const auto& c : cases) {
        for (const char* section : {"Printer", "Project"}) {
            SCOPED_TRACE(std::string(c.name) + " / " + section);
            TempDir dir;
            const QByteArray before = "[Printer]\nHdrLn2=two\n" + c.broken + "\na=1\n";
            dir.write("s.ini", before);
            for (const char* text : {"first", "second"}) {
                SettingsStore store(dir.file("s.ini"));
                ASSERT_TRUE(store.WriteSetting(kApp, section, "HdrLn1", text));
                EXPECT_EQ(SettingsStore(dir.file("s.ini")).Value(section, "HdrLn1"), text);
            }
            const QByteArray after = dir.read("s.ini");
            // Every line of the file before is there, in its order, the broken header and the key
            // below it included; one line more for the key (and a header and a blank for a new section).
            QList<QByteArray> kept = after.split('\n');
            for (const QByteArray& line : before.split('\n')) {
                const qsizetype at = kept.indexOf(line);
                ASSERT_GE(at, 0) << line.constData();
                kept = kept.mid(at + 1);
            }
            EXPECT_EQ(after.count('\n'), before.count('\n') + (QLatin1String(section) == QLatin1String("Printer") ? 1 : 3));
            // Under its own header: above the broken one for Printer, below a new [Project] at the end.
            if (QLatin1String(section) == QLatin1String("Printer")) {
                EXPECT_LT(after.indexOf("HdrLn1="), after.indexOf(c.broken));
            } else {
                EXPECT_TRUE(after.endsWith("\n[Project]\nHdrLn1=second\n")) << after.constData();
            }
            EXPECT_EQ(SettingsStore(dir.file("s.ini")).Value("Printer", "HdrLn2"), "two");
        }
    }
}

// A save of several keys replaces the file once: a kill or a full disk can leave it old or new,
// never half saved. Counted by the renames into the folder.
TEST(SettingsStore, SeveralKeysAreOneReplacementOfTheFile) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn1", "old"));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_MOVED_TO), 0);
    QList<SettingsStore::Write> writes;
    for (int i = 0; i < 19; ++i) writes.append({"PrntColor", QStringLiteral("K%1").arg(i), QString::number(i)});
    writes.append({"StartUp", "ClrPrt", "1"});
    ASSERT_TRUE(store.WriteSettings(kApp, writes));
    char events[4096];
    const ssize_t n = ::read(watch, events, sizeof events);
    ::close(watch);
    int renames = 0;
    for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(events + at);
        ++renames;
        at += ssize_t(sizeof(inotify_event) + e->len);
    }
    EXPECT_EQ(renames, 1);
    const SettingsStore reread(dir.file("s.ini"));
    EXPECT_EQ(reread.ReadSection(kApp, "PrntColor").size(), 19);
    EXPECT_EQ(reread.Value("StartUp", "ClrPrt"), "1");
    EXPECT_EQ(reread.Value("Printer", "HdrLn1"), "old");
}

// A settings file the user made read-only is left as it is, also by a program that could replace it
// (root, or the owner of its folder); the write says why it failed.
TEST(SettingsStore, AReadOnlyFileIsLeftAlone) {
    TempDir dir;
    dir.write("s.ini", "[Printer]\nHdrLn1=kept\n");
    ASSERT_TRUE(QFile::setPermissions(dir.file("s.ini"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    SettingsStore store(dir.file("s.ini"));
    EXPECT_FALSE(store.WriteSettings(kApp, {{"Printer", "HdrLn1", "new"}, {"Project", "LastProj1", "/p.vbp"}}));
    EXPECT_EQ(store.writeError(), "it is read-only");
    EXPECT_EQ(dir.read("s.ini"), "[Printer]\nHdrLn1=kept\n");
    EXPECT_EQ(store.Value("Printer", "HdrLn1"), "kept");
    EXPECT_FALSE(store.Value("Project", "LastProj1"));
}
