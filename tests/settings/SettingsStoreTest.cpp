#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDateTime>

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

TEST(SettingsStore, AFileThatCannotBeParsedIsNotOverwritten) {
    TempDir dir;
    const QByteArray broken("[Printer\nHdrLn1=kept\n=\n");
    const QString path = dir.write("s.ini", broken);
    SettingsStore store(path);
    EXPECT_FALSE(store.readable());
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn2", "new"));
    EXPECT_EQ(dir.read("s.ini"), broken);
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

TEST(SettingsStore, AFileBrokenByAnotherProgramIsNotOverwrittenAfterReload) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(store.WriteSetting(kApp, "Printer", "HdrLn1", "mine"));
    const QByteArray broken("[Printer\nHdrLn1=edited by hand\n=\n");
    dir.write("s.ini", broken);
    store.Reload();
    EXPECT_FALSE(store.readable());
    EXPECT_FALSE(store.WriteSetting(kApp, "Printer", "HdrLn2", "new"));
    EXPECT_EQ(dir.read("s.ini"), broken);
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
