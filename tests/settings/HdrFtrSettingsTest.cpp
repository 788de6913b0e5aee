// The header/footer dialog's store side: opening values, Save, and Get/Set defaults.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/HdrFtrSettings.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

namespace {

HdrFtrValues sample() {
    HdrFtrValues v;
    v.lines = {"Acme Ltd.", "Billing", "Confidential", ""};
    v.switches = {0, 1, 0, 1};
    return v;
}

}  // namespace

TEST(HdrFtrSettings, EmptyStoreOpensOnWhatPrintingUses) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    const HdrFtrValues v = ReadHdrFtr(store);
    EXPECT_EQ(v.switches, (std::array<int, 4>{1, 1, 1, 0}));
    for (const QString& line : v.lines) EXPECT_EQ(line, "");
}

// Printing treats an absent Sub/Func switch as on; the dialog shows it on, and saving it untouched
// keeps it on.
TEST(HdrFtrSettings, SavingAnUntouchedDialogKeepsSubFuncOn) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    EXPECT_EQ(ps.SubFuncHdr, 1);
    ASSERT_TRUE(SaveHdrFtr(store, ReadHdrFtr(store)));
    LoadPrintSettings(store, ps);
    EXPECT_EQ(ps.SubFuncHdr, 1);
    EXPECT_EQ(store.Value("Printer", "SubFuncHdr"), "1");
    // An empty line is stored: the key is there now and holds "".
    EXPECT_EQ(store.Value("Printer", "HdrLn1"), QString(""));
}

TEST(HdrFtrSettings, SaveWritesTheEightKeysOfPrinterOnly) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(SaveHdrFtr(store, sample()));
    SettingsStore file(dir.file("s.ini"));
    const QList<QPair<QString, QString>> expected = {
        {"FrmModHdr", "0"}, {"SubFuncHdr", "1"}, {"DatTimFtr", "0"}, {"PgNumFtr", "1"},
        {"HdrLn1", "Acme Ltd."}, {"HdrLn2", "Billing"}, {"FtrLn1", "Confidential"}, {"FtrLn2", ""}};
    for (const auto& [key, text] : expected) EXPECT_EQ(file.Value("Printer", key), text) << key.toStdString();
    EXPECT_EQ(file.ReadSection(kAppName, "Printer").size(), 8);
    EXPECT_TRUE(file.ReadSection(kAppName, "Default").isEmpty());
    EXPECT_EQ(ReadHdrFtr(file).lines, sample().lines);
    EXPECT_EQ(ReadHdrFtr(file).switches, sample().switches);
}

TEST(HdrFtrSettings, SetDefaultsWritesTheDefaultKeysOnly) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(SetHdrFtrDefaults(store, sample()));
    EXPECT_TRUE(store.ReadSection(kAppName, "Printer").isEmpty());
    EXPECT_EQ(store.Value("Default", "FrmModHdrD"), "0");
    EXPECT_EQ(store.Value("Default", "PgNumFtrD"), "1");
    EXPECT_EQ(store.Value("Default", "HdrLn1D"), "Acme Ltd.");
    EXPECT_EQ(store.Value("Default", "FtrLn2D"), QString(""));
}

TEST(HdrFtrSettings, GetDefaultsRestoresWhatSetDefaultsSaved) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(SetHdrFtrDefaults(store, sample()));
    HdrFtrValues shown;
    shown.lines = {"a", "b", "c", "d"};
    shown.switches = {1, 0, 1, 0};
    GetHdrFtrDefaults(store, shown);
    EXPECT_EQ(shown.lines, sample().lines);
    EXPECT_EQ(shown.switches, sample().switches);
}

TEST(HdrFtrSettings, GetDefaultsWithoutDefaultsOnlyEmptiesTheLines) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    // The margins' and colours' defaults share the section and are skipped.
    store.WriteSetting(kAppName, "Default", "LMrgnD", "0.5");
    store.WriteSetting(kAppName, "Default", "Hdr1D", "255");
    HdrFtrValues shown;
    shown.lines = {"a", "b", "c", "d"};
    shown.switches = {0, 1, 0, 1};
    GetHdrFtrDefaults(store, shown);
    for (const QString& line : shown.lines) EXPECT_EQ(line, "");
    EXPECT_EQ(shown.switches, (std::array<int, 4>{0, 1, 0, 1}));
}

TEST(HdrFtrSettings, GetDefaultsFindsKeysWhateverTheirCase) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    store.WriteSetting(kAppName, "default", "hdrln2d", "Second");
    store.WriteSetting(kAppName, "default", "SUBFUNCHDRD", "1");
    HdrFtrValues shown;
    GetHdrFtrDefaults(store, shown);
    EXPECT_EQ(shown.lines[1], "Second");
    EXPECT_EQ(shown.switches[1], 1);
}

// A default switch that a check box cannot hold leaves the box as it was.
TEST(HdrFtrSettings, CheckBoxValuesOfStoredTexts) {
    const struct {
        const char* text;
        int value;  // -1: none
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {" 1 ", 1}, {"1.4", 1}, {"0.5", 0}, {"1.5", 2},
                 {"3", -1}, {"-1", -1}, {"True", -1}, {"", -1}, {"abc", -1}, {"1e400", -1}};
    for (const auto& c : cases) {
        const auto v = CheckBoxValue(QString::fromLatin1(c.text));
        EXPECT_EQ(v.value_or(-1), c.value) << c.text;
    }

    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    store.WriteSetting(kAppName, "Default", "FrmModHdrD", "7");
    store.WriteSetting(kAppName, "Default", "DatTimFtrD", "2");
    HdrFtrValues shown;
    shown.switches = {1, 1, 0, 0};
    GetHdrFtrDefaults(store, shown);
    EXPECT_EQ(shown.switches, (std::array<int, 4>{1, 1, 2, 0}));
}

// A number no check box can hold opens off; a text that is no number at all is not understood, and
// the switch opens on what printing takes then ("Date" on).
TEST(HdrFtrSettings, AStoredSwitchNoCheckBoxCanHoldOpensOff) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    store.WriteSetting(kAppName, "Printer", "FrmModHdr", "5");
    store.WriteSetting(kAppName, "Printer", "DatTimFtr", "yes");
    EXPECT_EQ(ReadHdrFtr(store).switches, (std::array<int, 4>{0, 1, 1, 0}));
}

TEST(HdrFtrSettings, AStoreThatCannotBeWrittenReportsIt) {
    TempDir dir;
    dir.write("s.ini/inner", "x");
    SettingsStore store(dir.file("s.ini"));
    EXPECT_FALSE(SaveHdrFtr(store, sample()));
    EXPECT_FALSE(SetHdrFtrDefaults(store, sample()));
}
