// The main window: its make-up, what it restores at activation, the command dispatch and a real
// project opened, browsed and selected through its widgets.
#include <optional>

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/ListViews.h"
#include "app/StatusPanel.h"
#include "scan/ui/CodeViewerWindow.h"
#include "common/ui/WindowHelpers.h"
#include "settings/SettingsStore.h"

using v32::Command;
using v32::MainWindow;
using v32test::TempDir;
using v32test::crlf;

namespace {

// Captions of a menu's entries, "-" for a separator; hidden entries are left out when asked.
QStringList captions(const QMenu* menu, bool visibleOnly = false) {
    // A separator is reported as "-" whatever text it holds, and the "&" of a mnemonic stays in
    // the caption, so expected lists must spell both. A hidden separator is dropped like a hidden
    // entry when visibleOnly is set.
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (visibleOnly && !a->isVisible()) continue;
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return out;
}

// The toolbar buttons of the commands the steps turn on and off that are enabled, by name.
QString enabledButtons(const MainWindow& w) {
    // The names come out in the order of kStepCommands.commands(), joined by single blanks, so the
    // tests compare one whole string and both a wrong state and a changed order fail. Open Project
    // and Exit do not appear in those strings and are checked separately.
    QStringList names;
    for (Command command : v32::kStepCommands.commands())
        if (w.controls().button(command)->isEnabled()) names << v32::CommandName(command);
    return names.join(' ');
}

// GoogleTest builds a new fixture for each test, so each one starts with its own settings folder
// and nothing stored by one test reaches the next.
class MainWindowTest : public ::testing::Test {
protected:
    // The window under test and the stores that prepare or check it take this same path, which is
    // how a test sees what the window wrote and the window what the test wrote.
    QString settingsPath() const { return settingsDir.file("Varnel32.ini"); }
    // Writes a setting through a short-lived store of its own. Call it before the window does the
    // reading the test is about, at the latest before OnActivate, or the value comes too late.
    void store(const char* section, const char* key, const QString& value) {
        v32::SettingsStore s(settingsPath());
        s.WriteSetting(v32::kAppName, QLatin1String(section), QLatin1String(key), value);
    }
    // As a member it outlives the windows, which are locals of the test bodies, so the folder is
    // still there when a window writes its settings while closing.
    TempDir settingsDir;
};

TEST_F(MainWindowTest, TitleIconAndDesignedSize) {
    MainWindow w(settingsPath());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Varnel 32"));
    EXPECT_FALSE(w.windowIcon().isNull());
    // It opens at its designed size, the least it can be made.
    EXPECT_EQ(w.size(), w.minimumSize());
    // The design is given in twips, 1440 to the inch, and converted for this window, so no pixel
    // count is tied to one screen. At 96 dpi a pixel is 15 twips, and 5805 twips come to 387
    // pixels.
    EXPECT_EQ(w.width(), v32::TwipsX(&w, 5805));
    // In a QMainWindow the menu bar takes part of the window's height, while the 4995 twips cover
    // only what lies below it. The size hint is used because the window has not been shown, so the
    // bar may not have its final geometry yet.
    EXPECT_EQ(w.height() - w.menuBar()->sizeHint().height(), v32::TwipsY(&w, 4995));
    EXPECT_EQ(w.controls().toolbar->height(), v32::TwipsY(&w, 390));
    EXPECT_EQ(w.controls().projectLabel->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.controls().projectLabel->alignment(), Qt::AlignCenter);
}

TEST_F(MainWindowTest, ToolbarHasSeventeenEntriesWithTheirTips) {
    MainWindow w(settingsPath());
    const QList<QAction*> entries = w.controls().toolbar->actions();
    // This has to stop the test on a mismatch, because the loop below indexes entries 0 to 16
    // without looking at the size again.
    ASSERT_EQ(entries.size(), 17);
    // Each entry's command and tip; no command for a line.
    const struct {
        // An empty optional marks a separator. Its null tip is not read, because the loop moves on
        // to the next entry before it compares tips.
        std::optional<Command> command;
        const char* tip;
    } expected[] = {
        {{}, nullptr},
        {Command::OpenProject, "Open Project File"},
        {Command::UpdateCompareFiles, "Update Compare Files"},
        {Command::Help, "Help"},
        {Command::ClearAll, "Clear All"},
        {Command::SelectAll, "Select All"},
        {Command::Scan, "Scan"},
        {Command::ViewCode, "View Code"},
        {Command::KindProject, "Project"},
        {Command::KindObjects, "Objects"},
        {Command::KindIndex, "Index"},
        {Command::Print, "Print"},
        {Command::PrintColors, "Set Print Colors"},
        {Command::SetMargins, "Set Margins"},
        {Command::SetHdrFtr, "Set Header/Footer"},
        {{}, nullptr},
        {Command::Exit, "Exit"},
    };
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i + 1);
        QAction* a = entries[i];
        if (!expected[i].command) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        // The pointers are compared, not the captions: button() must hand out the very action on
        // the toolbar, since the other tests enable, check and trigger buttons through it.
        EXPECT_EQ(a, w.controls().button(*expected[i].command));
        EXPECT_EQ(a->toolTip(), QString::fromLatin1(expected[i].tip));
        // The pictures are compiled in; a missing one would render as nothing.
        EXPECT_FALSE(a->icon().pixmap(16, 16).isNull());
        // Counted from 1, entries 9 to 11 are Project, Objects and Index, the three that form the
        // exclusive group below. The other buttons must not be checkable, or they would stay down
        // after a click.
        EXPECT_EQ(a->isCheckable(), i + 1 >= 9 && i + 1 <= 11);
    }
    const QActionGroup* group = w.controls().groupButtons;
    EXPECT_EQ(group->actions().size(), 3);
    // With plain Exclusive, a click on the pressed button does not release it, unlike
    // ExclusiveOptional. That is why releasing all three takes a command of its own, Clear Group
    // Buttons.
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
}

TEST_F(MainWindowTest, MenusCaptionsAndSeparators) {
    MainWindow w(settingsPath());
    const auto& c = w.controls();
    QStringList bar;
    for (const QAction* a : w.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&View", "&Options", "&Help"}));

    // Only the first ten entries have fixed captions. The tenth is the separator in front of the
    // recent projects, whose texts come from the settings and are checked in
    // RecentItemsFollowTheStore.
    EXPECT_EQ(captions(c.menu(v32::Menu::File)).mid(0, 10),
              (QStringList{"&Open Project", "-", "&Print", "Print Project &Book...", "Print &Changes",
                           "Print Se&tup...", "Print Pre&view...", "-", "&Exit", "-"}));
    EXPECT_EQ(captions(c.menu(v32::Menu::File)).size(), 14);  // and the four recent items
    EXPECT_EQ(captions(c.menu(v32::Menu::View)), (QStringList{"&Clear All", "Select &All", "-", "&Scan", "&View Code",
                                                              "-", "&Project", "&Objects", "&Index"}));
    EXPECT_EQ(captions(c.menu(v32::Menu::Options)),
              (QStringList{"&Fonts", "&Header/Footer", "&Margins", "&Text Print Colors", "-", "&UpDate Compare Files",
                           "&Automatic Update Notice", "-", "&Print continuous code.", "Print &Line Numbers",
                           "Print &Keywords Bold", "-", "&Clear Group Buttons"}));
    EXPECT_TRUE(c.item(v32::Command::PrintLineNumbers)->isCheckable());
    EXPECT_TRUE(c.item(v32::Command::PrintBoldKeywords)->isCheckable());
    EXPECT_EQ(captions(c.menu(v32::Menu::Fonts)), (QStringList{"&Header", "&Footer", "&Procedure", "&Code", "C&omments"}));
    EXPECT_EQ(captions(c.menu(v32::Menu::Help)), (QStringList{"&Context", "&About"}));
    EXPECT_TRUE(c.item(v32::Command::AutoUpdate)->isCheckable());
    EXPECT_TRUE(c.item(v32::Command::PrintContinuous)->isCheckable());

    // The standard keys resolve to the platform's own bindings, so these comparisons hold on each
    // system. Exit is the exception, with a spelled-out Ctrl+Q.
    EXPECT_EQ(c.item(v32::Command::OpenProject)->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(c.item(v32::Command::Print)->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(c.item(v32::Command::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(c.item(v32::Command::Help)->shortcut(), QKeySequence(QKeySequence::HelpContents));

    // Load disables Print and Update Compare Files and hides the Project list behind the artwork.
    EXPECT_FALSE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::UpdateCompareFiles)->isEnabled());
    // The window is not shown here, so isVisible() would be false for any child. isHidden() tells
    // whether the list itself was hidden.
    EXPECT_TRUE(c.projectLines->isHidden());
    EXPECT_EQ(c.pages->currentIndex(), 0);
    // Until a project is read the strip holds just this tab; the tabs for forms, modules, classes
    // and controls come with OpenProjectFile.
    ASSERT_EQ(c.tabs->count(), 1);
    EXPECT_EQ(c.tabs->tabText(0), QStringLiteral("Project"));
}

TEST_F(MainWindowTest, ActivationWithoutProjectTurnsTheProjectsCommandsOff) {
    MainWindow w(settingsPath());
    // Start: every button enabled until the first activation.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode KindProject KindObjects KindIndex Print PrintColors SetMargins SetHdrFtr"));
    // The Project button is marked as down in the session beforehand, so that activation has
    // something to release. Without it the isChecked() test below would pass even if activation
    // left the button alone.
    w.session().commands.down = v32::JobKind::Project;
    w.OnActivate();
    EXPECT_EQ(enabledButtons(w), QStringLiteral("Help PrintColors SetMargins SetHdrFtr"));
    EXPECT_TRUE(w.controls().button(Command::OpenProject)->isEnabled());
    EXPECT_TRUE(w.controls().button(Command::Exit)->isEnabled());
    EXPECT_FALSE(w.controls().button(Command::KindProject)->isChecked());
    // The same step with Index gives the other result: activation without a project disables the
    // button but leaves it pressed. Only the Project button is brought up.
    w.session().commands.down = v32::JobKind::Index;
    w.OnActivate();
    EXPECT_TRUE(w.controls().button(Command::KindIndex)->isChecked());  // turned off, Index stays down
    EXPECT_TRUE(w.controls().menu(v32::Menu::Fonts)->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, ShowingTheWindowIsItsFirstActivation) {
    MainWindow w(settingsPath());
    // OnActivate is not called here. The reduced set of buttons below can therefore only come from
    // the window's own handling of being shown, which the other tests replace by a direct call.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(enabledButtons(w), QStringLiteral("Help PrintColors SetMargins SetHdrFtr"));
    // No AutoUpdat key has been stored, so this tick is the default that activation applies.
    EXPECT_TRUE(w.controls().item(v32::Command::AutoUpdate)->isChecked());
}

TEST_F(MainWindowTest, RecentItemsFollowTheStore) {
    store("Project", "LastProj1", QStringLiteral("c:\\vb\\k&l.vbp"));
    // The empty second entry makes a gap between two filled ones. The third project must stay in
    // the third item instead of moving up, so each item keeps the number of its key.
    store("Project", "LastProj2", QString());
    store("Project", "LastProj3", QStringLiteral("c:\\vb\\m.vbp"));
    MainWindow w(settingsPath());
    w.OnActivate();
    const QAction* items[4];
    // The second argument picks the recent item, counted from 0, so item 0 goes with LastProj1.
    // LastProj4 is not stored at all, and its item must be hidden just like the one with an empty
    // value.
    for (int i = 0; i < 4; ++i) items[i] = w.controls().item(v32::Command::RecentProject, i);
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_EQ(items[0]->text(), QStringLiteral("c:\\vb\\k&&l.vbp"));  // '&' shown, not a mnemonic
    EXPECT_FALSE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isVisible());
    EXPECT_EQ(items[2]->text(), QStringLiteral("c:\\vb\\m.vbp"));
    EXPECT_FALSE(items[3]->isVisible());
    EXPECT_EQ(captions(w.controls().menu(v32::Menu::File), true).last(), QStringLiteral("c:\\vb\\m.vbp"));
}

TEST_F(MainWindowTest, AllRecentItemsEmptyLeaveTheSeparatorAlone) {
    MainWindow w(settingsPath());
    w.OnActivate();
    // Of the fourteen entries the four recent items are hidden and ten remain. The list still ends
    // in "-", as the separator is not hidden along with the items it introduces.
    EXPECT_EQ(captions(w.controls().menu(v32::Menu::File), true),
              (QStringList{"&Open Project", "-", "&Print", "Print Project &Book...", "Print &Changes",
                           "Print Se&tup...", "Print Pre&view...", "-", "&Exit", "-"}));
}

TEST_F(MainWindowTest, SwitchesRestoredAtActivation) {
    struct Case {
        const char* autoUpdat;  // nullptr: no key stored
        const char* prntContinuous;
        bool autoTicked;
        bool contTicked;
    };
    // The first row fixes the defaults, which differ: the update notice is on and continuous
    // printing off. The other two rows store opposite values, so exchanging the two keys would
    // fail.
    const Case cases[] = {
        {nullptr, nullptr, true, false},
        {"False", "True", false, true},
        {"True", "False", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.autoUpdat ? k.autoUpdat : "(none)");
        // Each case has a folder of its own, not the fixture's, so a key stored by one case cannot
        // turn up in another and the first case really finds none.
        TempDir dir;
        const QString path = dir.file("s.ini");
        {
            // The block ends the life of this store before the window opens the same file, so the
            // values are written by the time they are read.
            v32::SettingsStore s(path);
            if (k.autoUpdat) s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", k.autoUpdat);
            if (k.prntContinuous) s.WriteSetting(v32::kAppName, "StartUp", "PrntContinuous", k.prntContinuous);
        }
        MainWindow w(path);
        w.OnActivate();
        EXPECT_EQ(w.controls().item(v32::Command::AutoUpdate)->isChecked(), k.autoTicked);
        EXPECT_EQ(w.controls().item(v32::Command::PrintContinuous)->isChecked(), k.contTicked);
        // The tick alone is not enough: printSettings must take the same value, or the menu would
        // show one thing and the session hold another.
        EXPECT_EQ(w.session().printSettings.PrntContinuous, k.contTicked);
    }
}

TEST_F(MainWindowTest, SwitchesToggleAndStoreThroughTheMenu) {
    MainWindow w(settingsPath());
    w.OnActivate();
    // Triggering a checkable action flips it before its handler runs. The update notice starts
    // ticked and continuous printing unticked, so the two triggers cover switching off and
    // switching on.
    w.controls().item(v32::Command::AutoUpdate)->trigger();
    w.controls().item(v32::Command::PrintContinuous)->trigger();
    EXPECT_FALSE(w.controls().item(v32::Command::AutoUpdate)->isChecked());
    EXPECT_TRUE(w.controls().item(v32::Command::PrintContinuous)->isChecked());
    v32::SettingsStore s(settingsPath());
    // The default "?" is neither of the stored words, so a key that was not written shows up as a
    // failure and is not mistaken for False.
    EXPECT_EQ(s.ReadSetting(v32::kAppName, "StartUp", "AutoUpdat", "?"), QStringLiteral("False"));
    EXPECT_EQ(s.ReadSetting(v32::kAppName, "StartUp", "PrntContinuous", "?"), QStringLiteral("True"));
    // The next activation reads back what was stored.
    w.OnActivate();
    EXPECT_FALSE(w.controls().item(v32::Command::AutoUpdate)->isChecked());
    EXPECT_TRUE(w.controls().item(v32::Command::PrintContinuous)->isChecked());
}

// With a settings file that cannot be written, ticking a switch says so as the dialogs do, and the
// tick stays as the file holds it.
TEST_F(MainWindowTest, SwitchThatCannotBeStoredIsReportedAndShownAsStored) {
    const struct {
        const char* key;
        // The box is titled with the menu caption less its "&" and final full stop: "&Print
        // continuous code." becomes "Print continuous code".
        const char* title;
        v32::Command command;
    } cases[] = {
        {"AutoUpdat", "Automatic Update Notice", v32::Command::AutoUpdate},
        {"PrntContinuous", "Print continuous code", v32::Command::PrintContinuous},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        TempDir dir;
        // The settings file sits one folder down so that its folder can be swapped for a plain
        // file later, while the temporary folder itself stays usable.
        const QString path = dir.file("conf/Varnel32.ini");
        {
            v32::SettingsStore s(path);
            // Both keys are stored as False. Left out, the update notice would start ticked by
            // default, the precondition below would fail, and the trigger would switch it off
            // instead of on.
            s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");
            s.WriteSetting(v32::kAppName, "StartUp", "PrntContinuous", "False");
        }
        MainWindow w(path);
        w.OnActivate();
        QAction* item = w.controls().item(k.command);
        ASSERT_FALSE(item->isChecked());
        // A plain file where the settings folder was stops every write, root's too.
        QDir().rename(dir.file("conf"), dir.file("conf.away"));
        dir.write("conf", "in the way");

        QString title, text;
        // trigger() does not return until the message box is closed, so the code that answers the
        // box must be queued first. The zero timer fires inside the box's own event loop, copies
        // its texts and presses OK. An ASSERT in here leaves only the lambda; a box that did not
        // appear then shows as an empty title below.
        QTimer::singleShot(0, &w, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        item->trigger();
        EXPECT_EQ(title, QLatin1String(k.title));
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("cannot be written"))) << text.toStdString();
        // trigger() has already flipped the tick by the time the write fails, so the window has to
        // put it back. The file still says False, and the tick must agree with it.
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(w.session().printSettings.PrntContinuous);
    }
}

// The window can be made larger: the label, the tab strip and its lists grow with it, the toolbar
// and the status bar stay where they are, and the next start opens at the size it was left at.
TEST_F(MainWindowTest, ResizedWindowGrowsItsListsAndKeepsItsSize) {
    // Width and height grow by different amounts, so a growth applied in the wrong direction
    // cannot pass by accident.
    const QSize grow(240, 180);
    // Declared outside the block because the size is needed after the first window is gone, to
    // check both the stored value and the second window.
    QSize left;
    {
        MainWindow w(settingsPath());
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const auto& c = w.controls();
        // A snapshot of the geometry, taken by value, so that the state before the resize can be
        // compared with the one after it.
        struct Place {
            QRect label, project, files, procs, toolbar;
            int statusBottom = 0;
        };
        // Index 1 is the second kind page, which is not on show, and the Project list is hidden as
        // no project is open. The resize must therefore place hidden widgets too, or a page would
        // appear in its old size when its tab is chosen.
        auto placeOf = [&] {
            return Place{c.projectLabel->geometry(), c.projectLines->geometry(), c.fileLists[1]->geometry(),
                         c.procLists[1]->geometry(), c.toolbar->geometry(),
                         c.panel1->parentWidget()->geometry().bottom()};
        };
        const Place before = placeOf();
        w.resize(w.size() + grow);
        // The new size of a shown window may reach its children only through later events. Polling
        // the label's width avoids measuring too early, and the assertion ends the test if nothing
        // moves.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.projectLabel->width() != before.label.width(); }));
        const Place after = placeOf();
        EXPECT_EQ(after.label.width(), before.label.width() + grow.width());
        EXPECT_EQ(after.project.size(), before.project.size() + grow);
        EXPECT_EQ(after.files.width(), before.files.width() + grow.width());
        EXPECT_EQ(after.procs.width(), before.procs.width() + grow.width());
        // The two lists of a kind page share the height, one below the other.
        EXPECT_EQ(after.files.height() + after.procs.height(), before.files.height() + before.procs.height() + grow.height());
        // The sum above would also hold if one list took all 180 pixels, so each list is checked
        // for a share of its own, and the next line checks that they do not overlap.
        EXPECT_GT(after.files.height(), before.files.height());
        EXPECT_GT(after.procs.height(), before.procs.height());
        EXPECT_GT(after.procs.top(), after.files.bottom());
        EXPECT_EQ(after.toolbar.top(), before.toolbar.top());
        EXPECT_EQ(after.toolbar.height(), before.toolbar.height());
        // QRect::bottom() is top + height - 1, so a bar flush with the lower edge of a window 500
        // pixels high ends at 499.
        EXPECT_EQ(after.statusBottom, w.height() - 1);
        left = w.size();
        // The size must be stored by closing the window at the latest, since the store is read and
        // the second window built right after this block.
        w.close();
    }
    v32::SettingsStore s(settingsPath());
    // The width is kept in twips, so the pixels are converted before comparing. There is no window
    // left to convert for, hence the null widget. A missing key gives "?", which toInt() turns
    // into 0, and the check fails.
    EXPECT_EQ(s.ReadSetting(v32::kAppName, "Window", "Width", "?").toInt(), v32::PixelsToTwipsX(nullptr, left.width()));
    MainWindow again(settingsPath());
    // The stored size is already in place after construction, before the window is shown.
    EXPECT_EQ(again.size(), left);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    // The list is 5250 twips wide by design. The extra 240 pixels show that the contents are laid
    // out for the restored size, not just the frame.
    EXPECT_EQ(again.controls().projectLines->width(), v32::TwipsX(&again, 5250) + grow.width());
}

TEST_F(MainWindowTest, GroupButtonsAndClearGroupButtons) {
    MainWindow w(settingsPath());
    auto b = [&w](Command command) { return w.controls().button(command); };
    // A click on a group button: Qt presses it, the dispatch records it and enables Print.
    b(Command::KindObjects)->trigger();
    EXPECT_TRUE(b(Command::KindObjects)->isChecked());
    // The session's record is checked next to the button, because Qt presses the button by itself
    // and that alone would not prove that the dispatch ran.
    EXPECT_EQ(w.session().commands.lastChosen, v32::JobKind::Objects);
    EXPECT_TRUE(b(Command::Print)->isEnabled());
    EXPECT_TRUE(w.controls().item(v32::Command::Print)->isEnabled());
    b(Command::KindIndex)->trigger();
    EXPECT_TRUE(b(Command::KindIndex)->isChecked());
    EXPECT_FALSE(b(Command::KindObjects)->isChecked());
    // Clicking the pressed button keeps it down.
    b(Command::KindIndex)->trigger();
    EXPECT_TRUE(b(Command::KindIndex)->isChecked());

    // Releases all three buttons, which clicks cannot do in an exclusive group. With no kind
    // pressed and no procedure selected, Print goes off in the toolbar and in the menu.
    w.controls().item(v32::Command::ClearGroupButtons)->trigger();
    EXPECT_FALSE(b(Command::KindProject)->isChecked());
    EXPECT_FALSE(b(Command::KindObjects)->isChecked());
    EXPECT_FALSE(b(Command::KindIndex)->isChecked());
    EXPECT_FALSE(b(Command::Print)->isEnabled());
    EXPECT_FALSE(w.controls().item(v32::Command::Print)->isEnabled());
    EXPECT_EQ(w.session().commands.lastChosen, v32::JobKind::Index);  // stays recorded
}

TEST_F(MainWindowTest, CommandsThatWouldDisturbAJobAreDisabledWhileItRuns) {
    MainWindow w(settingsPath());
    const auto& c = w.controls();
    // All step commands and both menu flags are switched on by hand, without opening a project, so
    // whatever is disabled below is disabled by the running job alone.
    w.session().commands.on = v32::kStepCommands;
    w.session().commands.printMenu = w.session().commands.updateMenu = true;
    w.workspace().jobRunning = true;
    // Setting the fields changes no widget. Sync carries the state over to the toolbar, menus,
    // tabs and lists, so it is needed after each such change.
    w.Sync();
    for (QAction* button : c.toolbar->actions()) {
        if (button->isSeparator()) continue;
        const QString tip = button->toolTip();
        // The comparison works both ways: the five tips listed must be enabled and all the other
        // buttons disabled. A button added to the toolbar has to be placed on one side or the
        // other.
        EXPECT_EQ(button->isEnabled(), QStringList({"Help", "Set Print Colors", "Set Margins", "Set Header/Footer", "Exit"})
                                           .contains(tip)) << tip.toStdString();
    }
    EXPECT_FALSE(c.item(v32::Command::OpenProject)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::UpdateCompareFiles)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::ClearGroupButtons)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::Exit)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::Margins)->isEnabled());
    EXPECT_FALSE(c.tabs->isEnabled());
    EXPECT_FALSE(c.fileLists[0]->isEnabled());
    EXPECT_FALSE(c.procLists[2]->isEnabled());
    // A command reached anyway (a shortcut, a direct call) is refused.
    w.Dispatch(Command::KindProject, 0, v32::Place::Toolbar);
    // Code is the value the session has held since the window was made. Had the command been
    // carried out, Project would be recorded here instead.
    EXPECT_EQ(w.session().commands.lastChosen, v32::JobKind::Code);

    w.workspace().jobRunning = false;
    w.Sync();
    // The same commands return once the flag is cleared, so the job must hold them back without
    // erasing commands.on. Otherwise the window would come out of a job with its buttons off.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("UpdateCompareFiles Help ClearAll SelectAll Scan ViewCode KindProject KindObjects KindIndex Print PrintColors SetMargins SetHdrFtr"));
    EXPECT_TRUE(c.item(v32::Command::OpenProject)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_TRUE(c.tabs->isEnabled());
    EXPECT_TRUE(c.procLists[2]->isEnabled());
}

TEST_F(MainWindowTest, PressOnTheBareToolbarClearsTheMessagePanel) {
    MainWindow w(settingsPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.ShowStatus(1, QStringLiteral("3 Files have changed."));
    w.Sync();
    EXPECT_EQ(w.controls().panel1->text(), QStringLiteral("3 Files have changed."));

    QToolBar* tb = w.controls().toolbar;
    // A point three pixels in from the right edge at half height, beyond the last button. The
    // assertion after it confirms that no child widget is there, since a button would take the
    // click itself.
    const QPoint bare(tb->width() - 3, tb->height() / 2);
    ASSERT_EQ(tb->childAt(bare), nullptr);
    QTest::mouseClick(tb, Qt::LeftButton, {}, bare);
    // Both the recorded text and the label are checked, and no Sync is called here: the click has
    // to bring the label up to date itself.
    EXPECT_TRUE(w.StatusText(1).isEmpty());
    EXPECT_TRUE(w.controls().panel1->text().isEmpty());
}

TEST_F(MainWindowTest, QuestionsShowAsMessageBoxes) {
    MainWindow w(settingsPath());
    QString title, text;
    // The starting values differ from what is expected at the end, so a box that was never
    // examined fails the checks instead of passing them.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noIsDefault = false;
    QTimer::singleShot(0, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // The default button is read while the box is up, because Ask does not hand out the box
        // and returns nothing but the answer.
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        // Yes is pressed although No is the default, so the result of Ask must come from the click
        // and not from defaultAnswer.
        box->button(QMessageBox::Yes)->click();
    });
    v32::Message m;
    // The text separates its lines with a lone carriage return, which the box must show as a line
    // feed, as the expected text below has it.
    m.text = QStringLiteral("First line.\rSecond line.");
    m.title = QStringLiteral("Compare File");
    m.buttons = v32::Buttons::YesNo;
    m.icon = v32::Icon::Question;
    m.defaultAnswer = v32::Answer::No;
    EXPECT_EQ(w.Ask(m), v32::Answer::Yes);
    EXPECT_EQ(title, QStringLiteral("Compare File"));
    EXPECT_EQ(text, QStringLiteral("First line.\nSecond line."));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(noIsDefault);
}

TEST_F(MainWindowTest, OpenProjectDialogSetUp) {
    MainWindow w(settingsPath());
    // The dialog is only built, not run, so its settings can be examined without an event loop.
    // The caller owns it.
    std::unique_ptr<QFileDialog> dlg = w.MakeOpenProjectDialog();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Open Project"));
    EXPECT_EQ(dlg->nameFilters(), (QStringList{"Project Files(*.vbp)", "Project Files(*.mak)"}));
    EXPECT_EQ(dlg->selectedNameFilter(), QStringLiteral("Project Files(*.vbp)"));
    EXPECT_EQ(dlg->defaultSuffix(), QStringLiteral("vbp"));
    EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dlg->fileMode(), QFileDialog::AnyFile);  // a typed name need not exist yet
}

TEST_F(MainWindowTest, OpenProjectDialogRefusesANameInAFolderThatDoesNotExist) {
    MainWindow w(settingsPath());
    TempDir dir;
    std::unique_ptr<QFileDialog> dlg = w.MakeOpenProjectDialog();
    dlg->setDirectory(dir.path());
    dlg->selectFile(QStringLiteral("nowhere/demo.vbp"));
    // Confirms that the typed name was resolved against the dialog's folder. Otherwise the refusal
    // below could have another cause than the folder that does not exist.
    ASSERT_EQ(dlg->selectedFiles().value(0), dir.file("nowhere/demo.vbp"));
    QString warning;
    QTimer::singleShot(0, dlg.get(), [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // QFileDialog declares accept() protected while QDialog has it public. The call is virtual, so
    // going through the base class still runs the file dialog's own checks, as pressing Open
    // would.
    static_cast<QDialog*>(dlg.get())->accept();
    EXPECT_TRUE(warning.contains(QStringLiteral("Path does not exist.")));
    // The warning must leave the dialog unaccepted, so that the same dialog can take the second
    // name below.
    EXPECT_NE(dlg->result(), QDialog::Accepted);

    // A name that is not there yet, in a folder that is, is taken.
    dlg->selectFile(QStringLiteral("new"));
    static_cast<QDialog*>(dlg.get())->accept();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The typed "new" has no extension, and the default suffix set in MakeOpenProjectDialog makes
    // it "new.vbp".
    EXPECT_EQ(dlg->selectedFiles().value(0), dir.file("new.vbp"));
}

// A form, a code module and a class module, written as Windows saves them.
class ProjectWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // No compare question: the fixture has no compare files.
        store("StartUp", "AutoUpdat", QStringLiteral("False"));
        projectPath = project.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=modUtil; modUtil.bas",
                                                       "Class=clsData; clsData.cls", "Startup=\"frmMain\""}));
        // The form holds one Sub, one Function and one Property Get, deliberately not in
        // alphabetical order. With the entry for the declarations that makes the four rows and the
        // counts of one that the tests below expect.
        project.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption         =   \"Main\"",
                                           "End", "Attribute VB_Name = \"frmMain\"", "Option Explicit",
                                           "Private Sub Form_Load()", "    x = 1", "End Sub",
                                           "Private Function Twice(n As Integer) As Integer", "    Twice = n * 2",
                                           "End Function", "Public Property Get Title() As String",
                                           "End Property"}));
        project.write("modUtil.bas", crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()", "End Sub"}));
        project.write("clsData.cls", crlf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"clsData\"",
                                           "Public Sub Load()", "End Sub"}));
    }
    // Kept apart from settingsDir, so the project's files and the settings file do not mix. Tests
    // may overwrite files in it before or after opening the project.
    TempDir project;
    QString projectPath;
};

TEST_F(ProjectWindowTest, OpenBrowseSelectAndView) {
    MainWindow w(settingsPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto& c = w.controls();

    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    EXPECT_EQ(c.projectLabel->toolTip(), projectPath);
    EXPECT_FALSE(c.projectLines->isHidden());
    // The list shows the project file line by line, so the Type and Startup lines count as well as
    // the three that name files.
    EXPECT_EQ(c.projectLines->count(), 5);
    EXPECT_EQ(c.projectLines->item(1)->text(), QStringLiteral("Form=frmMain.frm"));
    EXPECT_TRUE(c.item(v32::Command::RecentProject, 0)->isVisible());
    EXPECT_EQ(c.item(v32::Command::RecentProject, 0)->text(), projectPath);
    ASSERT_EQ(c.tabs->count(), 4);
    EXPECT_EQ(c.tabs->tabText(1), QStringLiteral("Forms"));
    EXPECT_EQ(c.tabs->tabText(2), QStringLiteral("Procedure Modules"));
    EXPECT_EQ(c.tabs->tabText(3), QStringLiteral("Class Modules"));
    // All four captions fit the strip whole.
    for (int i = 0; i < 4; ++i) {
        const QRect tab = c.tabs->tabRect(i);
        EXPECT_LE(tab.right(), c.tabs->width()) << i;
        EXPECT_GE(tab.width(), c.tabs->fontMetrics().horizontalAdvance(c.tabs->tabText(i))) << i;
    }
    // The arrays for the kind pages count from 0 without the Project page: 0 is forms, 1 modules,
    // 2 classes. The index is therefore one less than that of the tab, and the modules on tab 2
    // are found at 1.
    EXPECT_EQ(c.kindLabel[1]->text(), QStringLiteral("Bas"));
    EXPECT_EQ(c.fileCount[1]->text(), QStringLiteral("1"));

    // Tab "Forms", then the form in its file list.
    c.tabs->setCurrentIndex(1);
    // CurTab counts from 1 while the tab strip counts from 0, so strip index 1 is stored as 2.
    EXPECT_EQ(w.workspace().CurTab, 2);
    EXPECT_EQ(c.pages->currentIndex(), 1);
    EXPECT_EQ(c.kindLabel[0]->text(), QStringLiteral("Frm"));
    ASSERT_EQ(c.fileLists[0]->count(), 1);
    // The list shows the name in lower case, although the project file writes frmMain.frm.
    EXPECT_EQ(c.fileLists[0]->item(0)->text(), QStringLiteral("frmmain.frm"));
    c.fileLists[0]->setCurrentRow(0);

    QListWidget* procs = c.procLists[0];
    // The rows follow the text of the declarations and not the source: Twice is written after
    // Form_Load, but "Private Function" sorts before "Private Sub".
    ASSERT_EQ(procs->count(), 4);
    EXPECT_EQ(procs->item(0)->text(), QStringLiteral("(declarations)"));
    EXPECT_EQ(procs->item(1)->text(), QStringLiteral("Private Function Twice(n As Integer) As Integer"));
    EXPECT_EQ(procs->item(2)->text(), QStringLiteral("Private Sub Form_Load()"));
    EXPECT_EQ(procs->item(3)->text(), QStringLiteral("Public Property Get Title() As String"));
    EXPECT_EQ(c.subCount[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(c.functionCount[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(c.propertyCount[0]->text(), QStringLiteral("1"));
    // A chosen file is enough for Scan. View Code and Print also wait for a selected procedure,
    // which is why both come on further down.
    EXPECT_TRUE(c.button(v32::Command::Scan)->isEnabled());
    EXPECT_FALSE(c.button(v32::Command::ViewCode)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::Print)->isEnabled());

    // Each click in the procedure list toggles one entry.
    procs->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    procs->item(2)->setSelected(true);
    EXPECT_TRUE(w.workspace().pages[0].lstProcFunc.selected[2]);
    EXPECT_EQ(w.workspace().pages[0].lstProcFunc.current, 2);
    EXPECT_TRUE(c.button(v32::Command::ViewCode)->isEnabled());
    EXPECT_TRUE(c.button(v32::Command::Print)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::Print)->isEnabled());

    // View Code shows the current procedure in the code viewer.
    c.button(v32::Command::ViewCode)->trigger();
    ASSERT_NE(w.codeViewer(), nullptr);
    EXPECT_TRUE(w.codeViewer()->isVisible());
    // The source has CRLF line ends, while toPlainText() returns plain line feeds, so the expected
    // text uses "\n".
    EXPECT_TRUE(w.codeViewer()->Text1()->toPlainText().startsWith(QStringLiteral("Private Sub Form_Load()\n    x = 1")));

    // Select All and Clear All work on the procedure list of the tab on show.
    c.button(v32::Command::SelectAll)->trigger();
    EXPECT_EQ(procs->selectedItems().size(), 4);
    EXPECT_TRUE(c.item(v32::Command::Print)->isEnabled());
    c.button(v32::Command::ClearAll)->trigger();
    EXPECT_TRUE(procs->selectedItems().isEmpty());
    EXPECT_FALSE(c.item(v32::Command::Print)->isEnabled());
    // The workspace keeps its own copy of the selection. It has to be empty too, or later commands
    // would work on rows that the list no longer shows as selected.
    EXPECT_FALSE(w.workspace().pages[0].lstProcFunc.AnySelected());

    // Exit closes the main window and the code viewer with it.
    c.button(v32::Command::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
    // After Exit the viewer is hidden but still exists, so the pointer can be used here. It is
    // owned elsewhere and must not be deleted by the test.
    EXPECT_FALSE(w.codeViewer()->isVisible());
}

TEST_F(ProjectWindowTest, ClickOnTheSelectedFileListsItAgain) {
    MainWindow w(settingsPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    const auto& c = w.controls();
    c.tabs->setCurrentIndex(1);
    QListWidget* files = c.fileLists[0];
    // The rectangle is in viewport coordinates, and the viewport is what receives the mouse in an
    // item view, so the clicks are sent there. The point serves for both clicks, as the file stays
    // in row 0.
    const QPoint onFile = files->visualItemRect(files->item(0)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onFile);
    EXPECT_EQ(c.procLists[0]->count(), 4);

    // The file changes on disk; a click on it, though it is selected already, shows the change.
    project.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "End", "Attribute VB_Name = \"frmMain\"",
                                       "Private Sub Form_Load()", "End Sub", "Public Sub Extra()", "End Sub"}));
    // Row 0 is already current and selected, so this click raises no change of the current row.
    // Listing the file again must therefore hang on the click itself.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onFile);
    // The declarations, Form_Load and Extra make three rows, and the two Subs make the count of 2.
    // The old listing would still show four rows.
    ASSERT_EQ(c.procLists[0]->count(), 3);
    EXPECT_EQ(c.procLists[0]->item(2)->text(), QStringLiteral("Public Sub Extra()"));
    EXPECT_EQ(c.subCount[0]->text(), QStringLiteral("2"));
}

// The Project list marks the lines of missing files with a picture and colour; a click selects or
// drops a line for the user and changes no mark, present or missing.
TEST_F(ProjectWindowTest, MissingFilesAreMarkedAndClicksLeaveTheMarks) {
    // Replaces the project file from SetUp with one that names Gone.bas, which is not written
    // anywhere, so exactly one of its four lines points to a file that does not exist.
    project.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=Gone; Gone.bas", "Class=clsData; clsData.cls"}));
    MainWindow w(settingsPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    QListWidget* lines = w.controls().projectLines;
    ASSERT_EQ(lines->count(), 4);
    auto marks = [&] {
        QList<bool> out;
        for (int i = 0; i < lines->count(); ++i) {
            const QListWidgetItem* item = lines->item(i);
            const bool marked = item->data(v32::ListViews::MissingRole).toBool();
            // The picture and the colour go with the mark.
            EXPECT_EQ(!item->icon().isNull(), marked) << i;
            // An item without a colour of its own has a brush of style NoBrush, so any other style
            // means that a colour was set.
            EXPECT_EQ(item->foreground().style() != Qt::NoBrush, marked) << i;
            out << marked;
        }
        return out;
    };
    // One flag for each line of the project file. The third, at index 2, is the Module line for
    // Gone.bas.
    const QList<bool> missing{false, false, true, false};
    EXPECT_EQ(marks(), missing);
    EXPECT_TRUE(lines->selectedItems().isEmpty());

    // Each click flips one row. After 1 and 2 both are selected, the second click on 2 drops it,
    // and the click on 3 leaves 1 and 3. Row 2 is the marked one, so it is tried both ways.
    for (int row : {1, 2, 2, 3}) {
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(row)).center());
        EXPECT_EQ(marks(), missing) << row;
        // For this list the workspace's selected flags hold the missing marks and not the user's
        // selection. A click that wrote its selection back here would spoil the marks at the next
        // refresh.
        EXPECT_EQ(w.workspace().lstProject.selected, missing) << row;
    }
    // The user's selection: line 1 and 3 clicked once, line 2 twice.
    EXPECT_TRUE(lines->item(1)->isSelected());
    EXPECT_FALSE(lines->item(2)->isSelected());
    EXPECT_TRUE(lines->item(3)->isSelected());
    // A later refresh of the window keeps both.
    w.OnActivate();
    EXPECT_EQ(marks(), missing);
    EXPECT_TRUE(lines->item(1)->isSelected());
}

// A user control makes a fifth tab, after Class Modules, browsed as the others are.
TEST_F(ProjectWindowTest, ControlsTabAfterClassModules) {
    project.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=modUtil; modUtil.bas",
                                    "Class=clsData; clsData.cls", "UserControl=Dial.ctl", "UserControl=Gone.ctl"}));
    // The file has Object lines ahead of the description and a nested Begin and End inside it. The
    // description ends at the outer End, so stopping at the first one would leave a stray line in
    // the declarations.
    project.write("Dial.ctl", crlf({"VERSION 5.00", "Object = \"{A}#1.0#0\"; \"A.OCX\"", "Object = \"{B}#1.0#0\"; \"B.OCX\"",
                                    "Begin VB.UserControl Dial", "   Begin VB.Label L", "   End", "End",
                                    "Attribute VB_Name = \"Dial\"", "Private mTurns As Long", "Public Sub Turn()",
                                    "    mTurns = mTurns + 1", "End Sub"}));
    MainWindow w(settingsPath());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    const auto& c = w.controls();
    // The missing control's line is marked, not selected.
    EXPECT_TRUE(c.projectLines->item(5)->data(v32::ListViews::MissingRole).toBool());
    EXPECT_FALSE(c.projectLines->item(5)->isSelected());
    // Both UserControl lines belong to the same kind, so they add one tab and not two.
    ASSERT_EQ(c.tabs->count(), 5);
    EXPECT_EQ(c.tabs->tabText(3), QStringLiteral("Class Modules"));
    EXPECT_EQ(c.tabs->tabText(4), QStringLiteral("Controls"));
    // All five captions fit the strip whole.
    for (int i = 0; i < 5; ++i) {
        const QRect tab = c.tabs->tabRect(i);
        EXPECT_LE(tab.right(), c.tabs->width()) << i;
        EXPECT_GE(tab.width(), c.tabs->fontMetrics().horizontalAdvance(c.tabs->tabText(i))) << i;
    }

    c.tabs->setCurrentIndex(4);
    EXPECT_EQ(w.workspace().CurTab, 5);
    EXPECT_EQ(c.pages->currentIndex(), 4);
    EXPECT_EQ(c.kindLabel[3]->text(), QStringLiteral("Ctl"));
    // Two controls are named in the project, but Gone.ctl does not exist, so the count and the
    // list hold Dial.ctl alone.
    EXPECT_EQ(c.fileCount[3]->text(), QStringLiteral("1"));
    ASSERT_EQ(c.fileLists[3]->count(), 1);
    EXPECT_EQ(c.fileLists[3]->item(0)->text(), QStringLiteral("dial.ctl"));
    c.fileLists[3]->setCurrentRow(0);
    QListWidget* procs = c.procLists[3];
    // The declarations and the Sub Turn. The nested Label in the description adds no row.
    ASSERT_EQ(procs->count(), 2);
    EXPECT_EQ(c.subCount[3]->text(), QStringLiteral("1"));
    EXPECT_TRUE(c.button(v32::Command::KindObjects)->isEnabled());

    // The declarations begin after the description, Object lines and all.
    procs->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    procs->item(0)->setSelected(true);
    c.button(v32::Command::ViewCode)->trigger();
    ASSERT_NE(w.codeViewer(), nullptr);
    // The whole text is compared: the version, the Object lines and the Begin to End block must be
    // left out, the Attribute line stays, and the text stops before Turn.
    EXPECT_EQ(w.codeViewer()->Text1()->toPlainText(),
              QStringLiteral("(Declarations)\nAttribute VB_Name = \"Dial\"\nPrivate mTurns As Long"));
}

TEST_F(ProjectWindowTest, RecentItemReopensTheProject) {
    MainWindow w(settingsPath());
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    // Moves away from the Project page first, so the return to page 0 below is the work of
    // reopening and not simply the starting state.
    w.controls().tabs->setCurrentIndex(2);
    w.controls().item(v32::Command::RecentProject, 0)->trigger();
    // Reading brings the Project page to the front again with the project's tabs.
    EXPECT_EQ(w.controls().pages->currentIndex(), 0);
    EXPECT_EQ(w.controls().tabs->currentIndex(), 0);
    // Still four tabs: reading the project again replaces the tabs of the earlier reading instead
    // of adding three more.
    EXPECT_EQ(w.controls().tabs->count(), 4);
    EXPECT_EQ(w.workspace().lblProject, projectPath);
}

TEST_F(ProjectWindowTest, ProjectThatCannotBeFoundLeavesNoProjectOpen) {
    MainWindow w(settingsPath());
    QString text;
    // The message about the file blocks OpenProjectFile, so the answer is queued before the call.
    // The call can return false only after OK has been pressed.
    QTimer::singleShot(0, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(w.OpenProjectFile(project.file("Gone.vbp")));
    EXPECT_EQ(text, QStringLiteral("The selected file could not be found."));
    EXPECT_TRUE(w.controls().projectLabel->text().isEmpty());
    // The window is never shown in this test, so activation is called directly. It must find no
    // project open and leave the same four step buttons on as in a window that has had none.
    w.OnActivate();
    EXPECT_EQ(enabledButtons(w), QStringLiteral("Help PrintColors SetMargins SetHdrFtr"));
}

}  // namespace
