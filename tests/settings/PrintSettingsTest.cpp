/*
 * Checks how stored setting texts become the values a print job uses. The loader tests write texts
 * into a store on a temporary folder, run LoadPrintSettings and compare the filled struct. The
 * schema tests call the conversion functions directly, then look through the table of settings
 * that holds the default texts. Printing and the dialogs each have a default there, and the two
 * must agree, or a dialog would show something other than what prints.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

namespace {
const QString kApp = QStringLiteral("Varnel32");
}

TEST(LoadPrintSettings, EmptyStoreGivesTheDefaults) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    PrintSettings ps;
    // Both fields are set away from their defaults before loading, so the checks below can tell a
    // field the loader overwrites (HdrLn1) from one it leaves alone (PrntContinuous).
    ps.PrntContinuous = true;
    ps.HdrLn1 = "stale";
    LoadPrintSettings(store, ps);

    EXPECT_EQ(ps.HeaderFnt, "Arial");    EXPECT_EQ(ps.HeaderSz, 10);   EXPECT_TRUE(ps.HeaderBld);    EXPECT_FALSE(ps.HeaderItal);
    EXPECT_EQ(ps.FooterFnt, "Arial");    EXPECT_EQ(ps.FooterSz, 9);    EXPECT_TRUE(ps.FooterBld);    EXPECT_FALSE(ps.FooterItal);
    EXPECT_EQ(ps.ProcedureFnt, "Arial"); EXPECT_EQ(ps.ProcedureSz, 9); EXPECT_TRUE(ps.ProcedureBld); EXPECT_FALSE(ps.ProcedureItal);
    EXPECT_EQ(ps.CodeFnt, "Arial");      EXPECT_EQ(ps.CodeSz, 8);      EXPECT_FALSE(ps.CodeBld);     EXPECT_FALSE(ps.CodeItal);
    EXPECT_EQ(ps.CmntFnt, "Courier New"); EXPECT_EQ(ps.CmntSz, 8);     EXPECT_FALSE(ps.CmntBld);     EXPECT_TRUE(ps.CmntItal);
    EXPECT_EQ(ps.FrmModHdr, 1); EXPECT_EQ(ps.SubFuncHdr, 1); EXPECT_EQ(ps.DatTimFtr, 1); EXPECT_EQ(ps.PgNumFtr, 0);
    EXPECT_EQ(ps.HdrLn1, ""); EXPECT_EQ(ps.HdrLn2, ""); EXPECT_EQ(ps.FtrLn1, ""); EXPECT_EQ(ps.FtrLn2, "");
    // Margins are held in twips, 1440 to the inch: the default text 0.8 gives 0.8 * 1440 = 1152.
    EXPECT_EQ(ps.LMrgn, 1152); EXPECT_EQ(ps.TMrgn, 0); EXPECT_EQ(ps.RMrgn, 0); EXPECT_EQ(ps.BMrgn, 0);
    EXPECT_EQ(ps.ClrPrt, 0);
    for (int c : {ps.Hdr1, ps.ProcN, ps.Cmnts, ps.Cd, ps.Ftr1, ps.IdxHdr, ps.IdxProj, ps.IdxFM, ps.IdxSF, ps.IdxFtr,
                  ps.ObjHdr, ps.ObjF, ps.Objs, ps.ObjFtr, ps.PrjHdr, ps.PrjF, ps.PrjL, ps.PrjFtr})
        EXPECT_EQ(c, 0);
    EXPECT_TRUE(ps.PrntContinuous) << "the loader never touches PrntContinuous";
}

TEST(LoadPrintSettings, StoredTextsAreConverted) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    // The key objHdr is spelled unlike the field ObjHdr on purpose: keys match whatever their
    // case, so 255 must still arrive.
    struct { const char* section; const char* key; const char* text; } writes[] = {
        {"Printer", "HeaderSz", "10.5"}, {"Printer", "FooterSz", "11.5"}, {"Printer", "CodeSz", "12.4"},
        {"Printer", "HeaderBld", "false"}, {"Printer", "CmntItal", "0"}, {"Printer", "CodeBld", "-1"},
        {"Printer", "CodeItal", "TRUE"}, {"Printer", "HdrLn1", "My project"}, {"Printer", "FtrLn2", ""},
        {"Printer", "LMrgn", "0.25"}, {"Printer", "TMrgn", "1"}, {"Printer", "RMrgn", "abc"}, {"Printer", "BMrgn", ""},
        {"Printer", "SubFuncHdr", "0"}, {"StartUp", "ClrPrt", "1"}, {"PrntColor", "objHdr", "255"},
        {"PrntColor", "PrjFtr", "16711680"}, {"Printer", "CodeFnt", "Courier New"},
    };
    for (const auto& w : writes) store.WriteSetting(kApp, w.section, w.key, w.text);
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    // Halves round to the even neighbour: 10.5 gives 10 but 11.5 gives 12. Plain rounding up would
    // turn the first into 11. 12.4 is no half and goes to the nearest, 12.
    EXPECT_EQ(ps.HeaderSz, 10);
    EXPECT_EQ(ps.FooterSz, 12);
    EXPECT_EQ(ps.CodeSz, 12);
    EXPECT_FALSE(ps.HeaderBld);
    EXPECT_FALSE(ps.CmntItal);
    // Any number other than 0 counts as true, so -1 does, and the word is accepted in any case.
    EXPECT_TRUE(ps.CodeBld);
    EXPECT_TRUE(ps.CodeItal);
    EXPECT_EQ(ps.HdrLn1, "My project");
    EXPECT_EQ(ps.FtrLn2, "");
    // A quarter inch: 0.25 * 1440 = 360.
    EXPECT_EQ(ps.LMrgn, 360);
    EXPECT_EQ(ps.TMrgn, 1440);
    EXPECT_EQ(ps.RMrgn, 0) << "a margin that is not a number reads as 0";
    EXPECT_EQ(ps.BMrgn, 0);
    EXPECT_EQ(ps.SubFuncHdr, 0);
    EXPECT_EQ(ps.ClrPrt, 1);
    EXPECT_EQ(ps.ObjHdr, 255);
    EXPECT_EQ(ps.PrjFtr, 16711680);
    EXPECT_EQ(ps.CodeFnt, "Courier New");
}

TEST(SettingsSchema, ConversionsOfStoredTexts) {
    // Each text goes through all three conversions, since they differ on the same input. "0.75
    // inch" is 0 as an integer and false as a boolean, yet as a margin its leading number counts:
    // 0.75 * 1440 = 1080. "True" is true as a boolean but 0 as an integer.
    struct { const char* text; int integer; bool boolean; double twips; } cases[] = {
        {"10.5", 10, true, 15120}, {"11.5", 12, true, 16560}, {"0.5", 0, true, 720}, {"1.5", 2, true, 2160},
        {"-2.5", -2, true, 0}, {"0", 0, false, 0}, {"True", 0, true, 0}, {"false", 0, false, 0},
        {"", 0, false, 0}, {"x1", 0, false, 0}, {" 3 ", 3, true, 4320}, {"0.75 inch", 0, false, 1080},
    };
    // A margin below 0 would start the lines off the paper: it reads as 0.
    for (const auto& c : cases) {
        EXPECT_EQ(ToInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(ToBoolean(c.text), c.boolean) << c.text;
        EXPECT_DOUBLE_EQ(MarginToTwips(c.text), c.twips) << c.text;
    }
}

// A dialog shows what prints: wherever a key has both defaults, they are the same.
TEST(SettingsSchema, DialogsDefaultToWhatPrints) {
    int both = 0;
    for (const SettingDef& d : SettingsSchema()) {
        // A key may lack either default, which is then a null pointer; comparing it with a text
        // would fail, so such keys are passed over.
        if (!d.printDefault || !d.dialogDefault) continue;
        ++both;
        EXPECT_STREQ(d.dialogDefault, d.printDefault) << d.section << "/" << d.key;
    }
    // Without this the loop would also pass if no key had both defaults.
    EXPECT_GT(both, 0);
    struct { const char* section; const char* key; const char* print; } cases[] = {
        {"Printer", "SubFuncHdr", "1"}, {"Printer", "LMrgn", "0.8"}, {"StartUp", "ClrPrt", "0"},
        {"startup", "autoupdat", "True"}, {"PrntColor", "ObjHdr", "0"},
    };
    for (const auto& c : cases) {
        const SettingDef* d = FindSettingDef(c.section, c.key);
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(d, nullptr) << c.key;
        EXPECT_STREQ(d->printDefault, c.print) << c.key;
    }
    const SettingDef* saved = FindSettingDef("Default", "objHdrD");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->printDefault, nullptr) << "saved defaults have no default value";
    // An unknown key gives null, so callers must test the result before using it.
    EXPECT_EQ(FindSettingDef("Printer", "NoSuchKey"), nullptr);
}
