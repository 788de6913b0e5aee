// Settings a hand-edited file may hold that no page can print: margins and font sizes that leave no
// room for a line of text are printed at their defaults and named once; lines and values that are
// not understood give way to defaults and are named once too.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "session/Session.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

namespace {

const PrintArea kLetter{11520, 15120};  // Letter paper less a quarter inch a side

struct FileCase {
    const char* name;
    QByteArray file;                 // the settings file as a user left it
    QStringList warnings;            // what is said about it ("%1" stands for the file's path)
    std::function<void(const PrintSettings&)> prints;  // what a job then prints with
};

class HandEditedSettings : public ::testing::TestWithParam<FileCase> {};

TEST_P(HandEditedSettings, PrintAtDefaultsAndSayWhy) {
    const FileCase& c = GetParam();
    TempDir dir;
    const QString path = dir.write("s.ini", c.file);
    SettingsStore store(path);
    QStringList expected;
    for (const QString& w : c.warnings) expected << QString(w).replace("%1", path);
    EXPECT_EQ(SettingsWarnings(store, kLetter), expected);

    PrintSettings ps;
    LoadPrintSettings(store, ps);
    FitToPage(ps, kLetter);
    EXPECT_TRUE(LeavesRoom(ps, kLetter));
    c.prints(ps);
    // Nothing of it is written back: the file stays as the user left it.
    EXPECT_EQ(dir.read("s.ini"), c.file);
}

const char* const kNoRoom1 = "The setting %2 leaves no room on the page for a line of text: its default is used.";

QString noRoom(const char* item) { return QString(kNoRoom1).replace("%2", item); }

INSTANTIATE_TEST_SUITE_P(
    Files, HandEditedSettings,
    ::testing::Values(
        FileCase{"NegativeMarginsReadAsNone",
                 "[Printer]\nLMrgn=-5\nTMrgn=-5\nRMrgn=-0.5\nBMrgn=-5\n", {},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.LMrgn, 0);
                     EXPECT_EQ(ps.TMrgn, 0);
                     EXPECT_EQ(ps.RMrgn, 0);
                     EXPECT_EQ(ps.BMrgn, 0);
                 }},
        FileCase{"HugeMargin", "[Printer]\nLMrgn=1e300\n", {noRoom("LMrgn=1e300")},
                 [](const PrintSettings& ps) { EXPECT_EQ(ps.LMrgn, 1152); }},
        FileCase{"HexadecimalMargin", "[Printer]\nTMrgn=&HFFFFFFFF\nBMrgn=0.5\n", {noRoom("TMrgn=&HFFFFFFFF")},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.TMrgn, 0);
                     EXPECT_EQ(ps.BMrgn, 720) << "a margin that leaves room stays";
                 }},
        FileCase{"MarginBeyondAnyNumber", "[Printer]\nBMrgn=1e999\n", {noRoom("BMrgn=1e999")},
                 [](const PrintSettings& ps) { EXPECT_EQ(ps.BMrgn, 0); }},
        FileCase{"HugeFont", "[Printer]\nCodeSz=3000\nHeaderSz=12\n", {noRoom("CodeSz=3000")},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.CodeSz, 8);
                     EXPECT_EQ(ps.HeaderSz, 12);
                 }},
        // Six and five inches: the larger share beyond its default goes first, and one is enough.
        FileCase{"TwoMarginsTogether", "[Printer]\nLMrgn=6\nRMrgn=5\n", {noRoom("LMrgn=6")},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.LMrgn, 1152);
                     EXPECT_EQ(ps.RMrgn, 7200);
                 }},
        FileCase{"MarginsAndFontsTogether", "[Printer]\nTMrgn=10\nBMrgn=10\nFooterSz=400\n",
                 {"The settings FooterSz=400, TMrgn=10 and BMrgn=10 leave no room on the page for a line of "
                  "text: their defaults are used."},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.FooterSz, 9);
                     EXPECT_EQ(ps.TMrgn + ps.BMrgn, 0);
                 }},
        FileCase{"ValuesNotUnderstood",
                 "[Printer]\nHeaderSz=abc\nCodeBld=maybe\nFrmModHdr=x\nLMrgn=abc\n[PrntColor]\nCd=red\n",
                 {"The settings file %1 has lines that were not understood (lines 2, 3, 4 and 7): defaults "
                  "are used instead."},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.HeaderSz, 10);
                     EXPECT_FALSE(ps.CodeBld);
                     EXPECT_EQ(ps.FrmModHdr, 1);
                     EXPECT_EQ(ps.LMrgn, 0) << "a margin is read as the margins dialog reads it";
                     EXPECT_EQ(ps.Cd, 0);
                 }},
        FileCase{"LinesNotUnderstood", "garbage\n[Printer\nHdrLn1=unreachable\n[Printer]\nCodeSz=0\nFtrLn1=ok\n",
                 {"The settings file %1 has lines that were not understood (lines 1, 2 and 5): defaults are used "
                  "instead."},
                 [](const PrintSettings& ps) {
                     EXPECT_EQ(ps.HdrLn1, "");
                     EXPECT_EQ(ps.CodeSz, 8);
                     EXPECT_EQ(ps.FtrLn1, "ok");
                 }},
        // A page that goes on with a block holds its mark and the empty line under it in the procedure
        // font before any line of text: 200 points leave no room for one, 48 do.
        FileCase{"ProcedureFontThatLeavesNoRoomUnderAMark", "[Printer]\nProcedureSz=200\n", {noRoom("ProcedureSz=200")},
                 [](const PrintSettings& ps) { EXPECT_EQ(ps.ProcedureSz, 9); }},
        FileCase{"LargeProcedureFontThatLeavesRoom", "[Printer]\nProcedureSz=48\n", {},
                 [](const PrintSettings& ps) { EXPECT_EQ(ps.ProcedureSz, 48); }},
        FileCase{"KeysOfOtherVersionsAreNoDamage", "[Window]\nWidth=abc\n[Printer]\nNewKey=?\n", {},
                 [](const PrintSettings&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWarnings, AFileThatCannotBeReadUsesTheDefaults) {
    TempDir dir;
    dir.write("s.ini/inner", "x");
    SettingsStore store(dir.file("s.ini"));
    EXPECT_EQ(SettingsWarnings(store, kLetter),
              QStringList({"The settings file " + dir.file("s.ini") +
                           " cannot be read (it is a folder): the defaults are used, and nothing is saved."}));
}

// Status panel 1 says it once: again only when the file says something else.
TEST(SettingsWarnings, SaidOnceInStatusPanelOne) {
    v32test::TestWorkspace tw;
    const QString path = tw.store.path();
    ASSERT_TRUE(tw.store.WriteSetting(kAppName, "Printer", "CodeSz", "3000"));
    EXPECT_EQ(ReportSettingsWarnings(tw.session, kLetter), QStringList({noRoom("CodeSz=3000")}));
    EXPECT_EQ(tw.io.panel1, noRoom("CodeSz=3000"));
    tw.io.panel1 = "Printed to somewhere";
    EXPECT_TRUE(ReportSettingsWarnings(tw.session, kLetter).isEmpty());
    EXPECT_EQ(tw.io.panel1, "Printed to somewhere");

    ASSERT_TRUE(tw.store.WriteSetting(kAppName, "Printer", "CodeSz", "9"));
    EXPECT_TRUE(ReportSettingsWarnings(tw.session, kLetter).isEmpty());
    ASSERT_TRUE(tw.store.WriteSetting(kAppName, "Printer", "CodeSz", "3000"));
    EXPECT_EQ(ReportSettingsWarnings(tw.session, kLetter).size(), 1) << "a fault that comes back is said again";
}

}  // namespace
