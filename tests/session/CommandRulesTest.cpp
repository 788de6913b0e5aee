// The command rules and the switches, on a session without any window.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "session/Browsing.h"
#include "session/CommandRules.h"
#include "session/Session.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::EnabledButtons;

TEST(ApplyButtonMask, EveryMaskTheProgramUses) {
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
        v32test::TestWorkspace t;
        for (int b = 3; b <= 15; ++b) t.session.commands.buttons[size_t(b - 3)] = c.before[b - 3] == '1';
        ApplyButtonMask(t.session.commands, c.mask);
        EXPECT_EQ(EnabledButtons(t.session), QString(c.after)) << c.mask;
        EXPECT_TRUE(CommandEnabled(t.session, Command::OpenProject, Place::Toolbar) &&
                    CommandEnabled(t.session, Command::Exit, Place::Toolbar))
            << "2 and 17 are never governed";
    }
}

TEST(ApplyButtonMask, ZeroReleasesProjectAndObjectsButNotIndex) {
    v32test::TestWorkspace index;
    ChooseJobKind(index.session, JobKind::Index);
    ApplyButtonMask(index.session.commands, "1xxxxx0x0xxxx");
    EXPECT_FALSE(CommandEnabled(index.session, Command::KindIndex, Place::Toolbar));
    EXPECT_TRUE(CommandChecked(index.session, Command::KindIndex)) << "Index stays down";

    v32test::TestWorkspace project;
    ChooseJobKind(project.session, JobKind::Project);
    ApplyButtonMask(project.session.commands, "1xxxxx0x0xxxx");
    EXPECT_FALSE(CommandEnabled(project.session, Command::KindProject, Place::Toolbar));
    EXPECT_FALSE(CommandChecked(project.session, Command::KindProject));
}

TEST(ApplyButtonMask, ShortAndPaddedMasks) {
    v32test::TestWorkspace t;
    ApplyButtonMask(t.session.commands, "  00  ");
    EXPECT_EQ(EnabledButtons(t.session), "0011111111111");
    ApplyButtonMask(t.session.commands, "");
    EXPECT_EQ(EnabledButtons(t.session), "0011111111111");
}

TEST(MainWindowActivation, NoProjectMaskAndMenus) {
    v32test::TestWorkspace t;
    LoadMainWindow(t.session);
    ActivateMainWindow(t.session);
    EXPECT_EQ(EnabledButtons(t.session), "0100000000111");
    for (Command settings : {Command::Font, Command::Margins, Command::HdrFtr, Command::PrintColors})
        EXPECT_TRUE(CommandEnabled(t.session, settings)) << int(settings);
    EXPECT_FALSE(CommandEnabled(t.session, Command::Print));
    EXPECT_FALSE(CommandEnabled(t.session, Command::UpdateCmpFiles));

    // With a project open, activation leaves the toolbar as it was.
    t.ws.lblProject = "/tmp/p.vbp";
    t.session.commands.buttons.fill(true);
    ActivateMainWindow(t.session);
    EXPECT_EQ(EnabledButtons(t.session), "1111111111111");
}

TEST(MainWindowActivation, RecentItemsAndSwitchesFromTheStore) {
    v32test::TestWorkspace t;
    ActivateMainWindow(t.session);
    EXPECT_TRUE(CommandChecked(t.session, Command::AutoUpdate)) << "no AutoUpdat key: ticked";
    EXPECT_FALSE(CommandChecked(t.session, Command::PrntContinuous)) << "no PrntContinuous key: unticked";
    for (const QString& item : t.session.recent) EXPECT_TRUE(item.isEmpty());

    t.store.WriteSetting(kAppName, "project", "lastproj1", "/a/one.vbp");
    t.store.WriteSetting(kAppName, "Project", "LastProj2", "");
    t.store.WriteSetting(kAppName, "Project", "LastProj4", "/a/four.vbp");
    t.store.WriteSetting(kAppName, "StartUp", "AutoUpdat", "False");
    t.store.WriteSetting(kAppName, "StartUp", "PrntContinuous", "True");
    ActivateMainWindow(t.session);
    EXPECT_EQ(t.session.recent[0], "/a/one.vbp");
    EXPECT_EQ(t.session.recent[1], "");
    EXPECT_EQ(t.session.recent[2], "");
    EXPECT_EQ(t.session.recent[3], "/a/four.vbp");
    EXPECT_FALSE(CommandChecked(t.session, Command::AutoUpdate));
    EXPECT_TRUE(CommandChecked(t.session, Command::PrntContinuous));
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
}

TEST(MainWindowActivation, ReadsTheStoreAgainWhenAnotherProgramChangedIt) {
    v32test::TestWorkspace t;
    ASSERT_TRUE(t.store.WriteSetting(kAppName, "StartUp", "AutoUpdat", "True"));
    ActivateMainWindow(t.session);
    ASSERT_TRUE(CommandChecked(t.session, Command::AutoUpdate));

    t.settingsDir.write("settings.ini", "[StartUp]\nAutoUpdat=False\nPrntContinuous=True\n"
                                        "[Project]\nLastProj1=/elsewhere/other.vbp\n");
    ActivateMainWindow(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::AutoUpdate));
    EXPECT_TRUE(CommandChecked(t.session, Command::PrntContinuous));
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.session.recent[0], "/elsewhere/other.vbp");
}

TEST(ShellCommands, SwitchesToggleAndAreStored) {
    v32test::TestWorkspace t;
    ActivateMainWindow(t.session);
    TogglePrntContinuous(t.session);
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "True");
    TogglePrntContinuous(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::PrntContinuous));
    EXPECT_FALSE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "False");

    ToggleAutoUpdate(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::AutoUpdate));
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "AutoUpdat", ""), "False");
}

TEST(ShellCommands, ClearAllSelectAllAndGroupButtons) {
    v32test::TestWorkspace t;
    auto printEnabled = [&](Place place) { return CommandEnabled(t.session, Command::Print, place); };
    t.ws.CurTab = 3;
    ListState& procs = t.ws.pages[1].lstProcFunc;
    procs.AddMany({"Sub A ()", "Sub B ()", "Function C ()"});
    SelectAll(t.session);
    EXPECT_EQ(procs.SelectedItems().size(), 3);
    EXPECT_TRUE(printEnabled(Place::Toolbar) && printEnabled(Place::Menu));
    ClearAll(t.session);
    EXPECT_FALSE(procs.AnySelected());
    EXPECT_FALSE(printEnabled(Place::Toolbar) || printEnabled(Place::Menu));

    // An empty list: Clear All only disables Print; Project enables it with nothing selected.
    t.ws.CurTab = 2;
    ClearAll(t.session);
    EXPECT_FALSE(printEnabled(Place::Toolbar));
    ChooseJobKind(t.session, JobKind::Project);
    EXPECT_TRUE(printEnabled(Place::Toolbar));
    ChooseJobKind(t.session, JobKind::Objects);
    EXPECT_TRUE(CommandChecked(t.session, Command::KindObjects));
    EXPECT_FALSE(CommandChecked(t.session, Command::KindProject));
    ClearGroupButtons(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::KindObjects));
    EXPECT_FALSE(printEnabled(Place::Toolbar));
    EXPECT_EQ(t.session.commands.lastChosen, JobKind::Objects) << "the last group button stays recorded";
}

// Print Changes works on the whole project: open and no job running is all it asks, whatever the
// lists, the group buttons and Print say.
TEST(ShellCommands, PrintChangesNeedsAProjectAndNoJob) {
    v32test::TestWorkspace t;
    LoadMainWindow(t.session);
    ActivateMainWindow(t.session);
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));

    t.ws.lblProject = "/tmp/p.vbp";
    ScanStarted(t.session.commands);  // Print and Scan off
    ASSERT_FALSE(CommandEnabled(t.session, Command::Print));
    EXPECT_TRUE(CommandEnabled(t.session, Command::PrintChanges));
    GroupButtonClicked(t.session.commands, JobKind::Index);
    EXPECT_TRUE(CommandEnabled(t.session, Command::PrintChanges));

    t.ws.jobRunning = true;
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));
    t.ws.jobRunning = false;
    ProjectClosed(t.session.commands);
    t.ws.lblProject.clear();
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));
}
