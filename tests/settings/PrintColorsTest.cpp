// The print colours dialog's rules: the element and swatch tables, what opening, the switch, a drop,
// Save, Reset and Get/Set Defaults change and store, and the close question.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "ColorsFixture.h"
#include "TestSupport.h"
#include "print/PrintConfirmation.h"
#include "settings/PrintColors.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"

using namespace v32;
using v32test::TempDir;
using v32test::TestWorkspace;
using v32test::blockWrites;
using v32test::labelOf;

namespace {

// Checks the rules behind the print colours dialog without showing it. OpenPrintColors turns the
// store into a PrintColorsState, and the other functions change that state, the store, the
// session's print settings or several of these; much of the testing is about which of them a step
// leaves alone. A drop changes the state and the print settings, and Save carries the state's
// colours to the store. ChangesSaved links drops, Save and Reset to the question asked on closing.
// Each test builds its own workspace, with messages and answers going through a scripted io
// object.
const QString kApp = kAppName;

// An absent key comes back as a visible marker, so a test can tell "never written" from a stored
// empty text or a stored "0".
QString stored(const SettingsStore& store, const char* section, const QString& key) {
    return store.Value(QLatin1String(section), key).value_or(QStringLiteral("<absent>"));
}

TEST(PrintColors, ElementsCoverEveryLabelAndUseTheSchemaKeys) {
    const auto elements = ColorElements();
    ASSERT_EQ(elements.size(), 18u);
    // Counts the elements per label, starting from zero. The range checks in the loop use ASSERT
    // so that a bad label ends the test before it indexes this array.
    std::array<int, kColorLabelCount> seen{};
    QStringList defaultKeys;
    for (const ColorElement& e : elements) {
        SCOPED_TRACE(e.key);
        ASSERT_GE(e.label, 0);
        ASSERT_LT(e.label, kColorLabelCount);
        ++seen[e.label];
        EXPECT_NE(FindSettingDef(QStringLiteral("PrntColor"), QLatin1String(e.key)), nullptr);
        // Compares addresses, not contents: the lookup must return the table's own entry, so a
        // version that hands out a copy fails here.
        EXPECT_EQ(&ColorElementOfLabel(e.label), &e);
        defaultKeys << ColorDefaultKey(e);
    }
    // Exactly one element per label. As there are eighteen elements, this also means that there
    // are eighteen labels: a label without an element would leave a 0, a shared one a 2.
    for (int n : seen) EXPECT_EQ(n, 1);
    // The order Set Defaults writes, spelled as the schema spells the Default keys.
    EXPECT_EQ(defaultKeys, (QStringList{"Hdr1D", "ProcND", "CmntsD", "CdD", "Ftr1D", "IdxHdrD", "IdxProjD", "IdxFMD",
                                        "IdxSFD", "IdxFtrD", "objHdrD", "objFD", "objsD", "objFtrD", "prjHdrD", "prjFD",
                                        "prjLD", "prjFtrD"}));
    // The vertical lines follow Cd, IdxSF, PrjL and Objs.
    EXPECT_EQ(ColorElementOfLabel(labelOf("Cd")).line, 0);
    // The line number is an index into lineColor, so changing this order means changing the checks
    // on lineColor in the tests below as well.
    EXPECT_EQ(ColorElementOfLabel(labelOf("IdxSF")).line, 1);
    EXPECT_EQ(ColorElementOfLabel(labelOf("PrjL")).line, 2);
    EXPECT_EQ(ColorElementOfLabel(labelOf("Objs")).line, 3);
}

// A colour value keeps red in its lowest byte, then green, then blue, the reverse of the usual
// RRGGBB. Swatch 4, pure red, is therefore 255, and swatch 0, pure blue, is 16711680, written as
// the tag &H00FF0000.
TEST(PrintColors, SwatchesHoldBlueGreenRedTags) {
    struct Case {
        int swatch;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 0, 0, 255},     {1, 0, 0, 128},   {2, 0, 255, 0},   {3, 0, 128, 0},     {4, 255, 0, 0},
        {5, 128, 0, 0},     {6, 0, 255, 255}, {7, 0, 128, 128}, {8, 255, 0, 255},   {9, 128, 0, 128},
        {10, 128, 128, 0},  {11, 0, 0, 0},    {12, 128, 128, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        EXPECT_EQ(ColorOfValue(SwatchColor(c.swatch)), QColor(c.r, c.g, c.b));
    }
    EXPECT_EQ(SwatchColor(4), 255);
    EXPECT_EQ(SwatchTag(0), "&H00FF0000");
}

// A tag needs the &H prefix, in either case, and at least one hexadecimal digit; blanks around it
// are ignored. &H00808080 gives 128 * 65536 + 128 * 256 + 128 = 8421504. Anything else gives no
// value instead of 0, which would pass for black.
TEST(PrintColors, ColourTagsAndValues) {
    struct Case {
        const char* tag;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"&H000000FF", 255}, {"&h00ff0000", 16711680}, {" &H00808080 ", 8421504}, {"&H", std::nullopt},
        {"FF", std::nullopt}, {"&Hxyz", std::nullopt},   {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(ColorTagValue(QLatin1String(c.tag)), c.value);
    }
    // Three different bytes show a swap of red and blue that a grey would hide: the lowest byte,
    // 0x99, must come out as red.
    EXPECT_EQ(ColorOfValue(0x00336699), QColor(0x99, 0x66, 0x33));
    // As 32 bits this number is 0x8000000F. The top bit marks an index into the system's colours,
    // so the low bytes are no red, green and blue to show.
    EXPECT_FALSE(ColorOfValue(-2147483633).isValid());  // a system colour
}

// Printing is black on an empty store and the Print question says so: the switch shows off, and
// applying it stores nothing, since every colour already prints black.
TEST(PrintColors, OpeningAnEmptyStoreShowsBlackWithColourOffAndStoresNothing) {
    TestWorkspace tw;
    PrintColorsState s = OpenPrintColors(tw.store);
    ApplyColorSwitch(s, tw.store);
    EXPECT_FALSE(s.colorOn);
    EXPECT_TRUE(s.ChangesSaved);
    EXPECT_FALSE(s.ShiftHeld);
    for (int c : s.labelColor) EXPECT_EQ(c, 0);
    for (int c : s.lineColor) EXPECT_EQ(c, 0);
    // Neither opening nor applying the switch may leave a key behind, so looking at the dialog
    // does not turn an empty store into one with eighteen explicit blacks.
    EXPECT_TRUE(tw.store.ReadSection(kApp, "PrntColor").isEmpty());
    EXPECT_TRUE(tw.store.ReadSection(kApp, "StartUp").isEmpty());
}

TEST(PrintColors, OpeningShowsTheStoredColoursWhateverTheKeysCase) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "cd", "255");
    tw.store.WriteSetting(kApp, "PrntColor", "objs", "65280");
    tw.store.WriteSetting(kApp, "PrntColor", "IdxHdr", "16711680");
    tw.store.WriteSetting(kApp, "StartUp", "ClrPrt", "1");
    const PrintColorsState s = OpenPrintColors(tw.store);
    EXPECT_TRUE(s.colorOn);
    EXPECT_EQ(s.labelColor[labelOf("Cd")], 255);
    EXPECT_EQ(s.labelColor[labelOf("Objs")], 65280);
    EXPECT_EQ(s.labelColor[labelOf("IdxHdr")], 16711680);
    // The lines take the colours of their labels: slot 0 follows Cd and slot 3 follows Objs. Slots
    // 1 and 2 belong to IdxSF and PrjL, which have no stored colour here, and stay black.
    EXPECT_EQ(s.lineColor, (std::array<int, 4>{255, 0, 0, 65280}));
}

TEST(PrintColors, OpeningWithColourSwitchedOffStoresBlackForAllEighteen) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "Hdr1", "255");
    tw.store.WriteSetting(kApp, "PrntColor", "PrjL", "65280");
    tw.store.WriteSetting(kApp, "StartUp", "ClrPrt", "0");
    PrintColorsState s = OpenPrintColors(tw.store);
    EXPECT_FALSE(s.colorOn);
    // This is the step that writes. Only two colours were stored, yet all eighteen keys hold "0"
    // afterwards, in contrast to the empty store above, where the same call writes nothing.
    ApplyColorSwitch(s, tw.store);
    for (const ColorElement& e : ColorElements()) {
        EXPECT_EQ(stored(tw.store, "PrntColor", QLatin1String(e.key)), "0") << e.key;
        EXPECT_EQ(s.labelColor[e.label], 0) << e.key;
    }
    for (int c : s.lineColor) EXPECT_EQ(c, 0);
}

// A stored number decides: only one reading 0 switches colour off. Without one (absent, or a text that
// is no number) the switch is what printing does: on exactly when a stored colour is not black. The
// Print question says the same.
TEST(PrintColors, TheSwitchShowsWhatPrintingDoes) {
    const struct {
        const char* text;  // nullptr: ClrPrt absent
        const char* cd;    // the Code colour stored, nullptr: absent
        // The expected switch. "0.2" reads as 0 and so switches colour off in spite of the stored
        // 255, while "on" is no number and leaves the decision to the stored colour.
        bool on;
    } cases[] = {{"0", nullptr, false}, {"0.2", "255", false}, {"1", nullptr, true}, {"2", nullptr, true},
                 {"on", nullptr, false}, {"", nullptr, false},   {"on", "255", true}, {nullptr, nullptr, false},
                 {nullptr, "255", true}, {nullptr, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "<absent>") + " / " + (c.cd ? c.cd : "<absent>"));
        // A new workspace for each row, since a ClrPrt or Cd left from the row before would decide
        // the next one.
        TestWorkspace tw;
        if (c.text) tw.store.WriteSetting(kApp, "StartUp", "ClrPrt", QLatin1String(c.text));
        if (c.cd) tw.store.WriteSetting(kApp, "PrntColor", "Cd", QLatin1String(c.cd));
        EXPECT_EQ(OpenPrintColors(tw.store).colorOn, c.on);
        // The print question is compared only where no number is stored and the colours decide.
        // The null test comes first because the row's text may be a null pointer.
        if (!c.text || !IntegerValue(QLatin1String(c.text))) {
            PrintSettings ps;
            LoadPrintSettings(tw.store, ps);
            EXPECT_EQ(PrintConfirmationText(ps).contains("\rColor print is: ON\r"), c.on);
        }
    }
}

TEST(PrintColors, SwitchingOffStoresBlackAndOnAgainRestoresNothing) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "Cmnts", "255");
    PrintColorsState s = OpenPrintColors(tw.store);
    // The switch starts on, because a colour is stored and ClrPrt is absent. Switching off
    // overwrites the stored colours, so the old 255 is gone from the store as well as from the
    // labels.
    ASSERT_TRUE(ClickColorSwitch(s, tw.store, tw.io, false));
    EXPECT_EQ(stored(tw.store, "StartUp", "ClrPrt"), "0");
    EXPECT_EQ(stored(tw.store, "PrntColor", "Cmnts"), "0");
    EXPECT_EQ(tw.store.ReadSection(kApp, "PrntColor").size(), 18);
    EXPECT_EQ(s.labelColor[labelOf("Cmnts")], 0);

    // Only the switch itself comes back. Nothing kept the earlier colours, so the labels stay
    // black until new ones are dropped or the defaults are fetched.
    ASSERT_TRUE(ClickColorSwitch(s, tw.store, tw.io, true));
    EXPECT_TRUE(s.colorOn);
    EXPECT_EQ(stored(tw.store, "StartUp", "ClrPrt"), "1");
    EXPECT_EQ(s.labelColor[labelOf("Cmnts")], 0);
    EXPECT_TRUE(tw.io.messages.isEmpty());

    // The next print is all black.
    PrintSettings ps;
    LoadPrintSettings(tw.store, ps);
    EXPECT_EQ(ps.Cmnts, 0);
    EXPECT_EQ(ps.ClrPrt, 1);
}

// A drop takes effect in the running session at once, before any Save: swatch 4 puts 255 into the
// label, its line and the print settings. The store still holds 65280, and ChangesSaved turns
// false so that closing will ask.
TEST(PrintColors, DropColoursLabelLineAndPrintSettingsButNotTheStore) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "Cd", "65280");
    PrintColorsState s = OpenPrintColors(tw.store);
    DropSwatch(s, tw.session.printSettings, labelOf("Cd"), 4);
    EXPECT_EQ(s.labelColor[labelOf("Cd")], 255);
    EXPECT_EQ(s.lineColor[0], 255);
    EXPECT_EQ(tw.session.printSettings.Cd, 255);
    EXPECT_FALSE(s.ChangesSaved);
    EXPECT_EQ(stored(tw.store, "PrntColor", "Cd"), "65280");

    // A label without a line leaves the lines alone.
    DropSwatch(s, tw.session.printSettings, labelOf("ObjHdr"), 2);
    EXPECT_EQ(tw.session.printSettings.ObjHdr, 65280);
    EXPECT_EQ(s.lineColor, (std::array<int, 4>{255, 0, 0, 0}));
}

TEST(PrintColors, SaveStoresEveryLabelAndLeavesPrintSettingsAlone) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "PrjFtr", "-2147483633");  // a system colour
    PrintColorsState s = OpenPrintColors(tw.store);
    DropSwatch(s, tw.session.printSettings, labelOf("IdxSF"), 0);
    // A value that differs from the label's shows where Save takes its colours from: 16711680 must
    // be stored, not 7, and the 7 must still be there afterwards.
    tw.session.printSettings.IdxSF = 7;  // as a print job would have loaded it since
    ASSERT_TRUE(SaveColors(s, tw.store, tw.io));
    EXPECT_TRUE(s.ChangesSaved);
    EXPECT_EQ(stored(tw.store, "PrntColor", "IdxSF"), "16711680");
    // The system colour does not survive a save: the element is written back as black, although
    // nobody touched its label.
    EXPECT_EQ(stored(tw.store, "PrntColor", "PrjFtr"), "0");
    EXPECT_EQ(stored(tw.store, "PrntColor", "Hdr1"), "0");
    EXPECT_EQ(tw.store.ReadSection(kApp, "PrntColor").size(), 18);
    EXPECT_EQ(tw.session.printSettings.IdxSF, 7);

    PrintSettings ps;
    LoadPrintSettings(tw.store, ps);
    EXPECT_EQ(ps.IdxSF, 16711680);
}

// Saved colours print in colour, and the Print question says so: the switch the dialog showed (on,
// while its key was absent and a colour stored, as earlier versions left it) is stored with them.
TEST(PrintColors, SaveStoresTheSwitchSoThePrintQuestionTellsTheTruth) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "Cmnts", "128");
    PrintColorsState s = OpenPrintColors(tw.store);
    // The 128 stored for Cmnts is what turns the switch on here. Without this precondition the
    // check on ClrPrt below would prove nothing about keeping the switch shown.
    ASSERT_TRUE(s.colorOn);
    DropSwatch(s, tw.session.printSettings, labelOf("Cd"), 4);
    ASSERT_TRUE(SaveColors(s, tw.store, tw.io));
    EXPECT_EQ(stored(tw.store, "StartUp", "ClrPrt"), "1");
    // Loading again replaces the 255 that the drop put into the print settings, so the checks
    // below see what a print job reads from the store.
    LoadPrintSettings(tw.store, tw.session.printSettings);
    EXPECT_EQ(tw.session.printSettings.Cd, 255);
    EXPECT_TRUE(PrintConfirmationText(tw.session.printSettings).contains("\rColor print is: ON\r"));
}

TEST(PrintColors, ResetPaintsBlackAndStoresNothing) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "PrntColor", "Objs", "255");
    PrintColorsState s = OpenPrintColors(tw.store);
    DropSwatch(s, tw.session.printSettings, labelOf("Hdr1"), 4);
    ResetColors(s);
    // The drop had set this to false. Reset sets it back, so closing after a Reset asks nothing,
    // even though the black labels differ from the stored 255.
    EXPECT_TRUE(s.ChangesSaved);
    for (int c : s.labelColor) EXPECT_EQ(c, 0);
    for (int c : s.lineColor) EXPECT_EQ(c, 0);
    EXPECT_EQ(stored(tw.store, "PrntColor", "Objs"), "255");
    EXPECT_EQ(stored(tw.store, "PrntColor", "Hdr1"), "<absent>");
}

TEST(PrintColors, ShiftSetsDefaultsAndAPlainClickGetsThem) {
    TestWorkspace tw;
    PrintColorsState s = OpenPrintColors(tw.store);
    DropSwatch(s, tw.session.printSettings, labelOf("ObjHdr"), 4);
    DropSwatch(s, tw.session.printSettings, labelOf("PrjL"), 2);

    // One button does two jobs, and ShiftHeld, set before the call, picks which: true writes the
    // labels' colours to the Default section, false reads them back.
    s.ShiftHeld = true;
    ColorDefaultsButton(s, tw.store, tw.io, tw.session.printSettings);
    EXPECT_EQ(tw.store.ReadSection(kApp, "Default").size(), 18);
    EXPECT_EQ(stored(tw.store, "Default", "objHdrD"), "255");
    EXPECT_EQ(stored(tw.store, "Default", "prjLD"), "65280");
    EXPECT_EQ(stored(tw.store, "Default", "CdD"), "0");
    EXPECT_TRUE(tw.store.ReadSection(kApp, "PrntColor").isEmpty());
    // The INI file spells the keys as the schema does.
    QFile ini(tw.store.path());
    // Lookups in the store ignore case, so only the raw bytes of the file can show how the keys
    // are spelled.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("objHdrD=255"));
    EXPECT_TRUE(text.contains("prjLD=65280"));

    // Clears the labels and both print settings first, so that the colours seen after the Get can
    // only have come from the Default section.
    ResetColors(s);
    tw.session.printSettings.ObjHdr = 0;
    tw.session.printSettings.PrjL = 0;
    s.ShiftHeld = false;
    ColorDefaultsButton(s, tw.store, tw.io, tw.session.printSettings);
    EXPECT_EQ(s.labelColor[labelOf("ObjHdr")], 255);
    EXPECT_EQ(s.labelColor[labelOf("PrjL")], 65280);
    EXPECT_EQ(s.lineColor[2], 65280);
    EXPECT_EQ(tw.session.printSettings.ObjHdr, 255);
    EXPECT_TRUE(s.ChangesSaved);  // Get does not count as a change
    EXPECT_TRUE(tw.store.ReadSection(kApp, "PrntColor").isEmpty());
}

TEST(PrintColors, GetWithoutColourDefaultsShowsThePrintSettingsAsTheyStand) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "Default", "LMrgnD", "0.5");  // another dialog's default
    tw.store.WriteSetting(kApp, "Default", "CdD", "not a number");
    tw.store.WriteSetting(kApp, "Default", "IDXFTRD", "128");
    tw.store.WriteSetting(kApp, "PrntColor", "Cd", "65280");
    PrintColorsState s = OpenPrintColors(tw.store);
    // Cd now has a different value in each place: 65280 in the store, 8421504 in the print
    // settings and an unreadable default. The label must end up with 8421504, which shows that a
    // default that is no number counts as absent and that the fallback is the print settings, not
    // the store.
    tw.session.printSettings.Cd = 8421504;  // loaded by an earlier print, then changed in the store
    GetColorDefaults(s, tw.store, tw.session.printSettings);
    EXPECT_EQ(s.labelColor[labelOf("Cd")], 8421504);
    EXPECT_EQ(s.lineColor[0], 8421504);
    EXPECT_EQ(tw.session.printSettings.Cd, 8421504);
    // The one usable default is applied although its key is in capitals; a missing default does
    // not stop the others.
    EXPECT_EQ(s.labelColor[labelOf("IdxFtr")], 128);
    EXPECT_EQ(s.labelColor[labelOf("Hdr1")], 0);
}

TEST(PrintColors, CloseQuestionOnlyAfterUnsavedDrops) {
    struct Case {
        bool drop;
        // No answer means that no question is expected; the message count below checks that.
        std::optional<Answer> answer;
        const char* storedCd;
    };
    const Case cases[] = {
        {false, std::nullopt, "<absent>"},
        {true, Answer::No, "<absent>"},
        {true, Answer::Yes, "255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedCd);
        TestWorkspace tw;
        PrintColorsState s = OpenPrintColors(tw.store);
        if (c.drop) DropSwatch(s, tw.session.printSettings, labelOf("Cd"), 4);
        if (c.answer) tw.io.answers.push_back(*c.answer);
        // True means that the dialog may close. No closes it too and drops the changes, so the
        // colour stays absent from the store; only Yes stores 255.
        EXPECT_TRUE(ConfirmCloseColors(s, tw.store, tw.io));
        ASSERT_EQ(tw.io.messages.size(), c.answer ? 1 : 0);
        if (c.answer) {
            const Message& m = tw.io.messages.first();
            EXPECT_EQ(m.title, "Warning");
            EXPECT_EQ(m.text, "Your color changes have not been saved.\rDo you want to save them now?");
            EXPECT_EQ(m.buttons, Buttons::YesNo);
            EXPECT_EQ(m.icon, Icon::Question);
        }
        EXPECT_EQ(stored(tw.store, "PrntColor", "Cd"), c.storedCd);
    }
}

TEST(PrintColors, AStoreThatCannotBeWrittenIsReportedAndKeepsTheChanges) {
    TestWorkspace tw;
    tw.store.WriteSetting(kApp, "StartUp", "ClrPrt", "1");
    PrintColorsState s = OpenPrintColors(tw.store);
    DropSwatch(s, tw.session.printSettings, labelOf("Cd"), 4);
    // Blocked only now, because the switch value above has to be written and read first.
    blockWrites(tw);

    EXPECT_FALSE(SaveColors(s, tw.store, tw.io));
    // A failed save must leave the changes marked as unsaved; otherwise the close question below
    // would not come and the colours would be lost silently.
    EXPECT_FALSE(s.ChangesSaved);
    EXPECT_EQ(s.labelColor[labelOf("Cd")], 255);
    ASSERT_EQ(tw.io.messages.size(), 1);
    EXPECT_EQ(tw.io.messages[0].title, "Print Colors");
    EXPECT_TRUE(tw.io.messages[0].text.startsWith("The print colors were not saved.\r"));
    EXPECT_TRUE(tw.io.messages[0].text.contains(tw.store.path()));

    // Yes to the close question: the save fails again and the dialog stays open.
    tw.io.answers.push_back(Answer::Yes);
    EXPECT_FALSE(ConfirmCloseColors(s, tw.store, tw.io));
    // One message from the first save, then the close question, then the report of the second
    // failure.
    EXPECT_EQ(tw.io.messages.size(), 3);

    s.ShiftHeld = true;
    ColorDefaultsButton(s, tw.store, tw.io, tw.session.printSettings);
    EXPECT_EQ(tw.io.messages.size(), 4);
    EXPECT_TRUE(tw.io.messages.last().text.startsWith("The default colors were not saved."));

    // The switch stays where it was.
    EXPECT_FALSE(ClickColorSwitch(s, tw.store, tw.io, false));
    EXPECT_TRUE(s.colorOn);
    EXPECT_EQ(s.labelColor[labelOf("Cd")], 255);
    EXPECT_EQ(tw.io.messages.size(), 5);
}

}  // namespace
