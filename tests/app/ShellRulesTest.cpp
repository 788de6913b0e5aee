// The shell's enabling rules and switches, on the workspace without any window.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Shell.h"
#include "settings/SettingsStore.h"

using namespace v32;

namespace {
// Enabled state of buttons 3..15 as a 13-character text of '1'/'0', for compact expectations.
QString enabledText(const Workspace& ws) {
    // The character at index b - 3 stands for button b, so "0100000000111" reads as buttons 4, 13,
    // 14 and 15 enabled and the rest of 3..15 disabled.
    QString s;
    for (int b = 3; b <= 15; ++b) s += ws.toolbar.enabled[b] ? '1' : '0';
    return s;
}
}  // namespace

// In a mask, 1 enables the button at that place, 0 disables it and x leaves it as it was.
TEST(ApplyButtonMask, EveryMaskTheProgramUses) {
    // Worked row: "xx1110xxxxxxx" over "0000011111111" turns buttons 5, 6 and 7 on and button 8
    // off. The x places keep the two leading zeros and the seven trailing ones, which gives
    // "0011101111111".
    struct { const char* mask; const char* before; const char* after; } cases[] = {
        {"0x00000000111", "1111111111111", "0100000000111"},
        {"0x0000101xxxx", "1111111111111", "0100001011111"},
        {"xxxxxx000xxxx", "1111111111111", "1111110001111"},
        {"0x0000xxxxxxx", "1111111111111", "0100001111111"},
        {"1x111xxxxxxxx", "0000000000000", "1011100000000"},
        {"xx1110xxxxxxx", "0000011111111", "0011101111111"},
        {"0xxx00xxxxxxx", "1111111111111", "0111001111111"},
        {"1xxxxx0x0xxxx", "0000000000000", "1000000000000"},
    };
    for (const auto& c : cases) {
        // Each row gets a new workspace, so no state left by an earlier mask can make a row pass.
        v32test::TestWorkspace t;
        // This writes only buttons 3..15. Buttons 2 and 17 keep the state a new workspace gives
        // them, and the last expectation of the loop relies on that state being enabled.
        for (int b = 3; b <= 15; ++b) t.ws.toolbar.enabled[b] = c.before[b - 3] == '1';
        ApplyButtonMask(t.ws, c.mask);
        EXPECT_EQ(enabledText(t.ws), QString(c.after)) << c.mask;
        EXPECT_TRUE(t.ws.toolbar.enabled[2] && t.ws.toolbar.enabled[17]) << "2 and 17 are never governed";
    }
}

// The zeros of this mask stand at indexes 6 and 8, which are buttons 9 and 11. A zero takes away
// the enabled state of both buttons tested here, but whether the button also comes up depends on
// which one it is.
TEST(ApplyButtonMask, ZeroReleasesProjectAndObjectsButNotIndex) {
    v32test::TestWorkspace index;
    PressGroupButton(index.ws, BtnIndex);
    ApplyButtonMask(index.ws, "1xxxxx0x0xxxx");
    EXPECT_FALSE(index.ws.toolbar.enabled[BtnIndex]);
    EXPECT_TRUE(index.ws.toolbar.pressed[BtnIndex]) << "Index stays down";

    v32test::TestWorkspace project;
    PressGroupButton(project.ws, BtnProject);
    ApplyButtonMask(project.ws, "1xxxxx0x0xxxx");
    EXPECT_FALSE(project.ws.toolbar.enabled[BtnProject]);
    EXPECT_FALSE(project.ws.toolbar.pressed[BtnProject]);
}

TEST(ApplyButtonMask, ShortAndPaddedMasks) {
    v32test::TestWorkspace t;
    // The padding is dropped before places are counted: the two zeros land on buttons 3 and 4, not
    // on 5 and 6. Buttons beyond the end of a short mask keep their state.
    ApplyButtonMask(t.ws, "  00  ");
    EXPECT_EQ(enabledText(t.ws), "0011111111111");
    // An empty mask changes nothing, so the two buttons disabled by the previous call stay
    // disabled. It is not a reset.
    ApplyButtonMask(t.ws, "");
    EXPECT_EQ(enabledText(t.ws), "0011111111111");
}

TEST(MainWindowActivation, NoProjectMaskAndMenus) {
    v32test::TestWorkspace t;
    LoadMainWindow(t.ws);
    // Both menus are switched off first, so finding them on afterwards proves that activation did
    // it and not the starting state.
    t.ws.menu.mnuFnts = t.ws.menu.mnuMrgn = false;
    ActivateMainWindow(t.ws);
    // With no project open the result equals the first row of the mask table, "0x00000000111"
    // applied to enabled buttons.
    EXPECT_EQ(enabledText(t.ws), "0100000000111");
    EXPECT_TRUE(t.ws.menu.mnuFnts && t.ws.menu.mnuMrgn && t.ws.menu.mnuHdrFtr && t.ws.menu.mnuPrtColor);
    EXPECT_FALSE(t.ws.menu.mnuPrnt);
    EXPECT_FALSE(t.ws.menu.mnuUpDtFiles);

    // With a project open, activation leaves the toolbar as it was.
    t.ws.lblProject = "/tmp/p.vbp";
    // Starting from all enabled makes a wrongly applied mask visible: the no-project mask would
    // turn this into "0100000000111".
    t.ws.toolbar.enabled.fill(true);
    ActivateMainWindow(t.ws);
    EXPECT_EQ(enabledText(t.ws), "1111111111111");
}

TEST(MainWindowActivation, RecentItemsAndSwitchesFromTheStore) {
    v32test::TestWorkspace t;
    // The store is still empty here, so this shows the defaults, which differ between the two
    // switches.
    ActivateMainWindow(t.ws);
    EXPECT_TRUE(t.ws.menu.mnuAutoUpDt) << "no AutoUpdat key: ticked";
    EXPECT_FALSE(t.ws.menu.mnuPrntCont) << "no PrntContinuous key: unticked";
    for (const QString& item : t.ws.menu.mnuFileArray) EXPECT_TRUE(item.isEmpty());

    // Section and key are written in lower case on purpose: activation must find the entry
    // whatever its case.
    t.store.WriteSetting(kAppName, "project", "lastproj1", "/a/one.vbp");
    // An empty value and the absent LastProj3 both give an empty item. The list is not closed up,
    // so LastProj4 stays at index 3.
    t.store.WriteSetting(kAppName, "Project", "LastProj2", "");
    t.store.WriteSetting(kAppName, "Project", "LastProj4", "/a/four.vbp");
    t.store.WriteSetting(kAppName, "StartUp", "AutoUpdat", "False");
    t.store.WriteSetting(kAppName, "StartUp", "PrntContinuous", "True");
    ActivateMainWindow(t.ws);
    EXPECT_EQ(t.ws.menu.mnuFileArray[0], "/a/one.vbp");
    EXPECT_EQ(t.ws.menu.mnuFileArray[1], "");
    EXPECT_EQ(t.ws.menu.mnuFileArray[2], "");
    EXPECT_EQ(t.ws.menu.mnuFileArray[3], "/a/four.vbp");
    EXPECT_FALSE(t.ws.menu.mnuAutoUpDt);
    EXPECT_TRUE(t.ws.menu.mnuPrntCont);
    // The switch lives in two places, the menu tick and the print settings, and activation has to
    // set both.
    EXPECT_TRUE(t.ws.printSettings.PrntContinuous);
}

TEST(MainWindowActivation, ReadsTheStoreAgainWhenAnotherProgramChangedIt) {
    v32test::TestWorkspace t;
    // Writing through the store first means it already knows AutoUpdat as True. If activation
    // relied on remembered values, the tick would survive the change below.
    ASSERT_TRUE(t.store.WriteSetting(kAppName, "StartUp", "AutoUpdat", "True"));
    ActivateMainWindow(t.ws);
    ASSERT_TRUE(t.ws.menu.mnuAutoUpDt);

    // The file is replaced directly, past the store object, as another program would do it.
    t.settingsDir.write("settings.ini", "[StartUp]\nAutoUpdat=False\nPrntContinuous=True\n"
                                        "[Project]\nLastProj1=/elsewhere/other.vbp\n");
    ActivateMainWindow(t.ws);
    EXPECT_FALSE(t.ws.menu.mnuAutoUpDt);
    EXPECT_TRUE(t.ws.menu.mnuPrntCont);
    EXPECT_TRUE(t.ws.printSettings.PrntContinuous);
    EXPECT_EQ(t.ws.menu.mnuFileArray[0], "/elsewhere/other.vbp");
}

TEST(ShellCommands, SwitchesToggleAndAreStored) {
    v32test::TestWorkspace t;
    // Activation on an empty store fixes the starting point, continuous printing off and automatic
    // update on, so each toggle below has a known direction.
    ActivateMainWindow(t.ws);
    TogglePrntContinuous(t.ws);
    EXPECT_TRUE(t.ws.printSettings.PrntContinuous);
    // The empty default tells a missing key from a stored "False".
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "True");
    TogglePrntContinuous(t.ws);
    EXPECT_FALSE(t.ws.menu.mnuPrntCont);
    EXPECT_FALSE(t.ws.printSettings.PrntContinuous);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "False");

    ToggleAutoUpdate(t.ws);
    EXPECT_FALSE(t.ws.menu.mnuAutoUpDt);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "AutoUpdat", ""), "False");
}

TEST(ShellCommands, ClearAllSelectAllAndGroupButtons) {
    v32test::TestWorkspace t;
    // Tab 3 goes with pages[1], so the list filled below is the one that SelectAll and ClearAll
    // act on.
    t.ws.CurTab = 3;
    ListState& procs = t.ws.pages[1].lstProcFunc;
    procs.AddMany({"Sub A ()", "Sub B ()", "Function C ()"});
    SelectAll(t.ws);
    EXPECT_EQ(procs.SelectedItems().size(), 3);
    // Print has a toolbar button and a menu item, and the two must change together.
    EXPECT_TRUE(t.ws.toolbar.enabled[BtnPrint] && t.ws.menu.mnuPrnt);
    ClearAll(t.ws);
    EXPECT_FALSE(procs.AnySelected());
    EXPECT_FALSE(t.ws.toolbar.enabled[BtnPrint] || t.ws.menu.mnuPrnt);

    // An empty list: Clear All only disables Print; Project enables it with nothing selected.
    t.ws.CurTab = 2;
    ClearAll(t.ws);
    EXPECT_FALSE(t.ws.toolbar.enabled[BtnPrint]);
    PressGroupButton(t.ws, BtnProject);
    EXPECT_TRUE(t.ws.toolbar.enabled[BtnPrint]);
    // The group buttons exclude each other: pressing Objects releases Project.
    PressGroupButton(t.ws, BtnObjects);
    EXPECT_TRUE(t.ws.toolbar.pressed[BtnObjects]);
    EXPECT_FALSE(t.ws.toolbar.pressed[BtnProject]);
    ClearGroupButtons(t.ws);
    EXPECT_FALSE(t.ws.toolbar.pressed[BtnObjects]);
    EXPECT_FALSE(t.ws.toolbar.enabled[BtnPrint]);
    EXPECT_EQ(t.ws.groupButton, int(BtnObjects)) << "the last group button stays recorded";
}
