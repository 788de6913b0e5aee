// Opening projects from the desktop: the desktop entry hands the program one file, and the MIME
// types it names are ours, installable with shared-mime-info and recognised as the file managers
// recognise them, without taking makefiles that merely end in ".mak".
#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "TestSupport.h"

using v32test::TempDir;

namespace {

QString resource(const QString& name) {
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../resources/") + name;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry() {
    QMap<QString, QString> keys;
    const QList<QByteArray> lines = readAll(resource("varnel32.desktop")).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0) keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return keys;
}

QStringList typesDefinedInOurMimeFile() {
    QStringList types;
    QXmlStreamReader xml(readAll(resource("varnel32-mime.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("mime-type"))
            types << xml.attributes().value(QLatin1String("type")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return types;
}

TEST(DesktopEntry, OpensOneFileOfOurProjectTypes) {
    const QMap<QString, QString> entry = desktopEntry();
    EXPECT_EQ(entry.value("Exec"), QStringLiteral("varnel32 %f"));
    EXPECT_EQ(entry.value("Type"), QStringLiteral("Application"));
    QStringList named = entry.value("MimeType").split(';', Qt::SkipEmptyParts);
    QStringList defined = typesDefinedInOurMimeFile();
    named.sort();
    defined.sort();
    EXPECT_EQ(named, defined);
    EXPECT_EQ(defined.size(), 2);
}

constexpr char kProbeVariable[] = "VARNEL32_MIME_PROBE";

// Run only as the child of MimeTypes.RecognisedOnceInstalled, in an environment whose shared MIME
// database is the one that test built: prints the type of each file it is given.
TEST(MimeTypes, DISABLED_Probe) {
    const QStringList files = qEnvironmentVariable(kProbeVariable).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(files.isEmpty());
    const QMimeDatabase db;
    for (const QString& file : files)
        std::printf("%s %s\n", qPrintable(QFileInfo(file).fileName()), qPrintable(db.mimeTypeForFile(file).name()));
}

TEST(MimeTypes, RecognisedOnceInstalled) {
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("mime/packages/freedesktop.org.xml"));
    ASSERT_FALSE(system.isEmpty()) << "shared-mime-info is not installed";

    // A data folder holding the system's types and ours, as a package install leaves them.
    TempDir share;
    share.write("mime/packages/freedesktop.org.xml", readAll(system));
    share.write("mime/packages/varnel32.xml", readAll(resource("varnel32-mime.xml")));
    QProcess update;
    update.start(QStringLiteral("update-mime-database"), {share.file("mime")});
    ASSERT_TRUE(update.waitForFinished(60000)) << "update-mime-database did not run";
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    EXPECT_FALSE(update.readAllStandardError().contains("varnel32"));

    TempDir files;
    struct Case {
        const char* name;
        const char* content;
        const char* type;
    };
    const Case cases[] = {
        {"Shop.vbp", "Type=Exe\r\nForm=frmMain.frm\r\nModule=modA; modA.bas\r\n", "application/x-vbp"},
        {"OLDSHOP.MAK", "GLOBAL.BAS\r\nFORM1.FRM\r\nProjWinSize=152,402,248,215\r\nProjWinShow=2\r\n",
         "application/x-vb-mak"},
        {"shop16.mak", "Form=FORM1.FRM\r\nModule=Module1; MODULE1.BAS\r\nProjWinSize=1,2,3,4\r\n",
         "application/x-vb-mak"},
        {"build.mak", "CC = gcc\nall: main.o\n\t$(CC) -o app main.o\n", "text/x-makefile"},
    };
    QStringList paths;
    for (const Case& c : cases) paths << files.write(QString::fromLatin1(c.name), c.content);

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_DIRS"), share.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), share.file("no-user-data"));
    env.insert(QString::fromLatin1(kProbeVariable), paths.join('\n'));
    v32test::StartChildCase(probe, QStringLiteral("MimeTypes.DISABLED_Probe"), env);
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    for (const Case& c : cases)
        EXPECT_TRUE(output.contains(QStringLiteral("%1 %2\n").arg(QLatin1String(c.name), QLatin1String(c.type))))
            << c.name << " should be " << c.type << "; the probe said:\n" << output.toStdString();
}

}  // namespace
