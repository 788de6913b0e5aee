// The command rules and the switches, on a session without any window.
#include <functional>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "session/Browsing.h"
#include "session/CommandRules.h"
#include "session/Session.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::EnabledCommands;

// The commands each step turns on and off, from every step command on and from every one off.
TEST(CommandSteps, EachStepTurnsItsCommands) {
    // The expected sets are written as text in the order in which EnabledCommands names them, so a
    // row must keep that order to match.
    const QString all = "UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode KindProject KindObjects KindIndex Print "
                        "PrintColors SetMargins SetHdrFtr";
    // A step that takes only the command state is named directly; one with further arguments is
    // wrapped in a lambda that fixes them. std::function holds both forms.
    const struct {
        const char* step;
        // Starting with all on shows what a step turns off, and starting with all off shows what
        // it turns on. Commands a step leaves alone keep their starting state, which is why Help
        // appears in the rows that start from on.
        bool allOnBefore;
        std::function<void(CommandState&)> run;
        QString after;
    } cases[] = {
        {"no project shown", true, NoProjectShown, "Help PrintColors SetMargins SetHdrFtr"},
        {"no project shown", false, NoProjectShown, "PrintColors SetMargins SetHdrFtr"},
        {"project read", false, ProjectRead, "KindProject KindIndex"},
        {"form listed", false, [](CommandState& c) { FileListed(c, true, true); },
         "UpdateCompareFiles ClearAll SelectAll Scan KindObjects"},
        {"module listed, none selected", true, [](CommandState& c) { FileListed(c, false, false); },
         "Help ClearAll SelectAll Scan KindProject KindObjects KindIndex Print PrintColors SetMargins SetHdrFtr"},
        {"project tab shown", true, [](CommandState& c) { TabShown(c, 1, true, false, false); },
         "Help KindProject KindIndex PrintColors SetMargins SetHdrFtr"},
        {"project tab shown, no project", true, [](CommandState& c) { TabShown(c, 1, false, false, false); }, all},
        {"file tab shown, a file and entries chosen", false, [](CommandState& c) { TabShown(c, 2, true, true, true); },
         "UpdateCompareFiles ClearAll SelectAll Scan Print"},
        {"file tab shown, nothing chosen", true, [](CommandState& c) { TabShown(c, 3, true, false, false); },
         "Help PrintColors SetMargins SetHdrFtr"},
        {"entries clicked", false, [](CommandState& c) { ProcsClicked(c, true); }, "ViewCode Print"},
        {"entries cleared", true, [](CommandState& c) { ProcsClicked(c, false); },
         "UpdateCompareFiles Help ClearAll SelectAll Scan KindProject KindObjects KindIndex PrintColors SetMargins SetHdrFtr"},
        {"scan started", true, ScanStarted,
         "Help ClearAll SelectAll KindProject KindObjects KindIndex PrintColors SetMargins SetHdrFtr"},
        {"module scanned, nothing changed", true, [](CommandState& c) { ScanEnded(c, false, 0); },
         "UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode PrintColors SetMargins SetHdrFtr"},
        {"form scanned, two changed", false, [](CommandState& c) { ScanEnded(c, true, 2); },
         "UpdateCompareFiles KindObjects Print"},
    };
    for (const auto& c : cases) {
        // A new workspace for each row keeps one step's result out of the next.
        v32test::TestWorkspace t;
        // Sets the state directly instead of reaching it by other steps, so that a failure points
        // to the step under test.
        t.session.commands.on = c.allOnBefore ? kStepCommands : CommandSet{};
        c.run(t.session.commands);
        EXPECT_EQ(EnabledCommands(t.session), c.after) << c.step << (c.allOnBefore ? ", from all on" : ", from all off");
        // These two are checked apart from the text comparison, because the expected lists do not
        // name them.
        EXPECT_TRUE(CommandEnabled(t.session, Command::OpenProject, Place::Toolbar) &&
                    CommandEnabled(t.session, Command::Exit, Place::Toolbar))
            << "Open Project and Exit are never turned off";
    }
    v32test::TestWorkspace t;
    EXPECT_EQ(EnabledCommands(t.session), all) << "all on before the first step";
}

// Enabled and checked are separate states. Turning off Project or Objects also releases the
// button, while Index keeps its check although it can no longer be clicked.
TEST(CommandSteps, TurningOffReleasesProjectAndObjectsButNotIndex) {
    v32test::TestWorkspace index;
    ChooseJobKind(index.session, JobKind::Index);
    TurnOff(index.session.commands, {Command::KindProject, Command::KindIndex});
    EXPECT_FALSE(CommandEnabled(index.session, Command::KindIndex, Place::Toolbar));
    EXPECT_TRUE(CommandChecked(index.session, Command::KindIndex)) << "Index stays down";

    // Each button is chosen first, since releasing one that was not down would show nothing.
    for (Command button : {Command::KindProject, Command::KindObjects}) {
        v32test::TestWorkspace t;
        ChooseJobKind(t.session, button == Command::KindProject ? JobKind::Project : JobKind::Objects);
        TurnOff(t.session.commands, {button});
        EXPECT_FALSE(CommandEnabled(t.session, button, Place::Toolbar)) << CommandName(button).toStdString();
        EXPECT_FALSE(CommandChecked(t.session, button)) << CommandName(button).toStdString();
    }
}

// Without a project, activation turns off whatever needs one. The settings commands stay on, as
// they do not depend on a project.
TEST(MainWindowActivation, NoProjectCommandsAndMenus) {
    v32test::TestWorkspace t;
    LoadMainWindow(t.session);
    ActivateMainWindow(t.session);
    EXPECT_EQ(EnabledCommands(t.session), "Help PrintColors SetMargins SetHdrFtr");
    for (Command settings : {Command::Font, Command::Margins, Command::HdrFtr, Command::PrintColors})
        EXPECT_TRUE(CommandEnabled(t.session, settings)) << CommandName(settings).toStdString();
    EXPECT_FALSE(CommandEnabled(t.session, Command::Print));
    EXPECT_FALSE(CommandEnabled(t.session, Command::UpdateCompareFiles));

    // With a project open, activation leaves the toolbar as it was.
    t.ws.lblProject = "/tmp/p.vbp";
    // Turns every step command on, so that a single one switched off by the activation would show
    // in the comparison.
    t.session.commands.on = v32::kStepCommands;
    ActivateMainWindow(t.session);
    EXPECT_EQ(EnabledCommands(t.session), "UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode KindProject "
                                          "KindObjects KindIndex Print PrintColors SetMargins SetHdrFtr");
}

// The first part covers an empty store, where the two switches have opposite defaults; the second
// covers stored values, read by a further activation.
TEST(MainWindowActivation, RecentItemsAndSwitchesFromTheStore) {
    v32test::TestWorkspace t;
    ActivateMainWindow(t.session);
    EXPECT_TRUE(CommandChecked(t.session, Command::AutoUpdate)) << "no AutoUpdat key: ticked";
    EXPECT_FALSE(CommandChecked(t.session, Command::PrintContinuous)) << "no PrntContinuous key: unticked";
    for (const QString& item : t.session.recent) EXPECT_TRUE(item.isEmpty());

    // Section and key are in lower case here and in mixed case below, so finding them must not
    // depend on case.
    t.store.WriteSetting(kAppName, "project", "lastproj1", "/a/one.vbp");
    // An empty value and the missing third key both give an empty item, and the fourth keeps its
    // own place instead of moving up.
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
    EXPECT_TRUE(CommandChecked(t.session, Command::PrintContinuous));
    // The switch exists twice, as the menu's check and as the setting that printing uses, so both
    // are tested.
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
}

// Covers a settings file changed from outside after the store has already used it; values held
// from the first reading would be wrong.
TEST(MainWindowActivation, ReadsTheStoreAgainWhenAnotherProgramChangedIt) {
    v32test::TestWorkspace t;
    ASSERT_TRUE(t.store.WriteSetting(kAppName, "StartUp", "AutoUpdat", "True"));
    ActivateMainWindow(t.session);
    ASSERT_TRUE(CommandChecked(t.session, Command::AutoUpdate));

    // Replaces the file directly instead of going through the store, which therefore gets no
    // notice of the new contents.
    t.settingsDir.write("settings.ini", "[StartUp]\nAutoUpdat=False\nPrntContinuous=True\n"
                                        "[Project]\nLastProj1=/elsewhere/other.vbp\n");
    ActivateMainWindow(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::AutoUpdate));
    EXPECT_TRUE(CommandChecked(t.session, Command::PrintContinuous));
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.session.recent[0], "/elsewhere/other.vbp");
}

// A toggle must reach the command's check, the print setting and the store together. The store
// holds the words True and False, the same form that activation reads back.
TEST(ShellCommands, SwitchesToggleAndAreStored) {
    v32test::TestWorkspace t;
    ActivateMainWindow(t.session);
    TogglePrntContinuous(t.session);
    EXPECT_TRUE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "True");
    TogglePrntContinuous(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::PrintContinuous));
    EXPECT_FALSE(t.session.printSettings.PrntContinuous);
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "PrntContinuous", ""), "False");

    // Starts from the ticked default, so a single toggle turns it off and stores False.
    ToggleAutoUpdate(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::AutoUpdate));
    EXPECT_EQ(t.store.ReadSetting(kAppName, "StartUp", "AutoUpdat", ""), "False");
}

// Print follows the selection when entries are selected or cleared, but a group button enables it
// without any selection.
TEST(ShellCommands, ClearAllSelectAllAndGroupButtons) {
    v32test::TestWorkspace t;
    // Asks for the toolbar and the menu separately, because both places must give the same answer.
    auto printEnabled = [&](Place place) { return CommandEnabled(t.session, Command::Print, place); };
    // Tab 3 shows the page at index 1, since the tabs of the kind pages are numbered two above
    // their index.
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
    // Shows that Print can be enabled by the job kind alone, as the list on show is empty.
    ChooseJobKind(t.session, JobKind::Project);
    EXPECT_TRUE(printEnabled(Place::Toolbar));
    // The group buttons exclude each other: choosing Objects has to release Project.
    ChooseJobKind(t.session, JobKind::Objects);
    EXPECT_TRUE(CommandChecked(t.session, Command::KindObjects));
    EXPECT_FALSE(CommandChecked(t.session, Command::KindProject));
    // Releases the button and disables Print, but leaves lastChosen as it was; code that needs the
    // current choice should look at the check instead.
    ClearGroupButtons(t.session);
    EXPECT_FALSE(CommandChecked(t.session, Command::KindObjects));
    EXPECT_FALSE(printEnabled(Place::Toolbar));
    EXPECT_EQ(t.session.commands.lastChosen, JobKind::Objects) << "the last group button stays recorded";
}

// Print Changes works on the whole project: open and no job running is all it asks, whatever the
// lists, the group buttons and Print say.
TEST(ShellCommands, PrintChangesNeedsAProjectAndNoJob) {
    // With no project's path in the label, the command is off even though no job is running.
    v32test::TestWorkspace t;
    LoadMainWindow(t.session);
    ActivateMainWindow(t.session);
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));

    // The label holding the path is what marks a project as open here, so setting it is enough and
    // no file is read.
    t.ws.lblProject = "/tmp/p.vbp";
    ScanStarted(t.session.commands);  // Print and Scan off
    ASSERT_FALSE(CommandEnabled(t.session, Command::Print));
    EXPECT_TRUE(CommandEnabled(t.session, Command::PrintChanges));
    // Choosing Index changes the button state, and Print Changes must take no notice of it.
    GroupButtonClicked(t.session.commands, JobKind::Index);
    EXPECT_TRUE(CommandEnabled(t.session, Command::PrintChanges));

    // A running job blocks the command even with a project open, which keeps a second packet from
    // starting during the first.
    t.ws.jobRunning = true;
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));
    t.ws.jobRunning = false;
    // The step changes the command state and not the label, so the label is cleared separately to
    // complete the closing.
    ProjectClosed(t.session.commands);
    t.ws.lblProject.clear();
    EXPECT_FALSE(CommandEnabled(t.session, Command::PrintChanges));
}
