// What the main window's commands show: the menus and the toolbar as built, and every command's
// enabled and ticked state after each step of a user's walk through a project (opened, a file
// clicked, entries chosen, a group button pressed, a scan, jobs printed, run and cancelled). The
// widgets are found by their object names, so the walk reads what the user sees whatever builds it.
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "print/ui/CancelPrintWindow.h"
#include "settings/SettingsStore.h"

using v32::MainWindow;
using v32test::TempDir;
using v32test::crlf;

namespace {

// The command each action of the window starts, by the action's object name, in the order the
// trace lists them. A command whose toolbar button is enabled apart from its menu item has a
// second action, shown as "@toolbar".
const std::pair<const char*, const char*> kActions[] = {
    {"mnuFileOpen", "OpenProject"},
    {"mnuFileArray0", "RecentProject0"},
    {"mnuFileArray1", "RecentProject1"},
    {"mnuFileArray2", "RecentProject2"},
    {"mnuFileArray3", "RecentProject3"},
    {"mnuUpDtFiles", "UpdateCompareFiles"},
    {"Button3", "UpdateCompareFiles@toolbar"},
    {"mnuHlpCtx", "Help"},
    {"Button5", "ClearAll"},
    {"Button6", "SelectAll"},
    {"Button7", "Scan"},
    {"Button8", "ViewCode"},
    {"Button9", "KindProject"},
    {"Button10", "KindObjects"},
    {"Button11", "KindIndex"},
    {"mnuPrnt", "Print"},
    {"Button12", "Print@toolbar"},
    {"mnuPrtSetup", "PrintSetup"},
    {"mnuPrtPreview", "PrintPreview"},
    {"mnuPrtBook", "PrintBook"},
    {"mnuPrtChanges", "PrintChanges"},
    {"mnuPrtColor", "PrintColors"},
    {"Button14", "SetMargins"},
    {"Button15", "SetHdrFtr"},
    {"mnuExt", "Exit"},
    {"mnuFntInfo0", "Font0"},
    {"mnuFntInfo1", "Font1"},
    {"mnuFntInfo2", "Font2"},
    {"mnuFntInfo3", "Font3"},
    {"mnuFntInfo4", "Font4"},
    {"mnuHdrFtr", "HdrFtr"},
    {"mnuMrgn", "Margins"},
    {"mnuAutoUpDt", "AutoUpdate"},
    {"mnuPrntCont", "PrintContinuous"},
    {"mnuPrntLineNums", "PrintLineNumbers"},
    {"mnuPrntBoldKeys", "PrintBoldKeywords"},
    {"mnuClrGrpBtns", "ClearGroupButtons"},
    {"mnuAbt", "About"},
};

// Looks through the window's whole tree of children. A name that isn't found is recorded as a test
// failure but does not stop the test, so callers get null back and must check for it before using
// the action.
QAction* actionNamed(const MainWindow& w, const char* name) {
    QAction* a = w.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// The commands enabled ("on") and ticked, by name.
std::set<std::string> commandState(const MainWindow& w) {
    // Holds plain strings such as "on Scan", "ticked KindObjects" or "menu off mnuFile".
    // stateChange looks these up by exact text, so the three prefixes here and there must stay the
    // same.
    std::set<std::string> state;
    for (const auto& [object, command] : kActions) {
        const QAction* a = actionNamed(w, object);
        // actionNamed has already recorded the failure. Skipping the row lets the rest of the walk
        // still produce a trace to read.
        if (!a) continue;
        // Enabled and ticked are recorded independently, since a command can be ticked while it is
        // disabled: a running job turns KindObjects off without unticking it.
        if (a->isEnabled()) state.insert(std::string("on ") + command);
        if (a->isChecked()) state.insert(std::string("ticked ") + command);
    }
    // Menus are recorded the other way round, when they are disabled, so a window whose menus are
    // all usable adds nothing to the trace. The search goes down into submenus, so mnuFnts is
    // covered as well as the menus on the bar.
    for (const QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        if (!menu->menuAction()->isEnabled()) state.insert("menu off " + menu->objectName().toStdString());
    return state;
}

// What changed from one state to the next: for what is on, then ticked, "+" what a step turned on
// and "-" what it turned off, in the order of kActions; a menu turned off or on by its name.
std::string stateChange(const std::set<std::string>& before, const std::set<std::string>& after) {
    // Stays empty when nothing changed, which leaves a bare line such as "Project pressed:" in the
    // trace. Each section brings its own leading space and closing semicolon, so the caller can
    // append the result straight after its colon.
    std::string out;
    // Builds one section by testing each name against both sets. If "on KindProject" and "on
    // KindIndex" are in before but not in after, the section becomes " on -KindProject
    // -KindIndex;". A name found in both sets or in neither adds nothing.
    auto part = [&](const std::string& prefix, const std::vector<std::string>& names) {
        std::string changes;
        for (const std::string& name : names) {
            const std::string what = prefix + " " + name;
            if (after.count(what) && !before.count(what)) changes += " +" + name;
            if (before.count(what) && !after.count(what)) changes += " -" + name;
        }
        // The prefix is written only once a change is known, so an unchanged section leaves no
        // empty "on" or "ticked" behind.
        if (!changes.empty()) out += " " + prefix + changes + ";";
    };
    // Commands are taken from kActions and not from the sets, because a set would give them in
    // alphabetical order.
    std::vector<std::string> commands, menus;
    for (const auto& [object, command] : kActions) commands.push_back(command);
    // Menus have no table, so their names come from the two states. A menu that is off in both is
    // collected twice, which does no harm: part() sees no change in it. One that is off in a
    // single state is collected once and so is printed once. The prefix "menu off " is 9
    // characters long, hence substr(9).
    for (const auto* state : {&before, &after})
        for (const std::string& what : *state)
            if (what.rfind("menu off ", 0) == 0) menus.push_back(what.substr(9));
    part("on", commands);
    part("ticked", commands);
    // The signs read in reverse for menus: "+" means the menu was turned off, "-" that it came
    // back on.
    part("menu off", menus);
    return out;
}

// Each shortcut carries its own leading space, so the result can be appended directly and is empty
// for an action without one. Portable text keeps the spelling the same across platforms and
// languages, as the expected strings require.
std::string keys(const QAction* a) {
    std::string out;
    for (const QKeySequence& k : a->shortcuts()) out += " " + k.toString(QKeySequence::PortableText).toStdString();
    // Marks a shortcut that works whichever of the program's windows is active. Exit gives "
    // Ctrl+Q (every window)".
    if (!out.empty() && a->shortcutContext() == Qt::ApplicationShortcut) out += " (every window)";
    return out;
}

// Reduces an icon to a short fingerprint that fits on a line of expected text: rendered at 16 by
// 16, encoded as PNG in memory, hashed, and cut to the first 8 hex digits, which are 4 of the 16
// bytes of the MD5. The hash covers the encoded bytes, so a change in size or in the PNG encoding
// alters it just as a new picture does.
std::string pictureHash(const QAction* a) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    a->icon().pixmap(16, 16).toImage().save(&png, "PNG");
    return QCryptographicHash::hash(png.data(), QCryptographicHash::Md5).toHex().left(8).toStdString();
}

// Writes a menu depth first, calling itself for a submenu with two more spaces of indent. The text
// is appended to out, so one string collects the whole menu bar in display order.
void describeMenu(const QMenu* menu, const std::string& indent, std::string& out) {
    // Qt by default hides separators that lead, trail or follow one another in a menu. "lines
    // kept" marks a menu where that is turned off. In the File menu it matters for mnuSep3, which
    // has nothing but hidden entries after it until a project has been opened.
    out += indent + menu->title().toStdString() + " [" + menu->objectName().toStdString() + "]" +
           (menu->separatorsCollapsible() ? "" : " lines kept") + "\n";
    for (const QAction* a : menu->actions()) {
        // Tested first because a submenu appears in its parent as an ordinary action; without this
        // branch it would be printed as a plain entry and its contents lost.
        if (a->menu()) {
            describeMenu(a->menu(), indent + "  ", out);
        } else if (a->isSeparator()) {
            out += indent + "  - [" + a->objectName().toStdString() + "]\n";
        } else {
            // The flags are written only where an entry departs from the usual, so a plain entry
            // stays short. An entry with no caption still gets its space before the bracket, which
            // is why the recent project lines start with three spaces: two of indent and one
            // before "[mnuFileArray0]".
            out += indent + "  " + a->text().toStdString() + " [" + a->objectName().toStdString() + "]" + keys(a) +
                   (a->isCheckable() ? " checkable" : "") + (a->isVisible() ? "" : " hidden") +
                   (a->isIconVisibleInMenu() ? "" : " no picture in menu") + "\n";
        }
    }
}

// The menu bar and the toolbar as built: titles, captions, object names, shortcuts, tips, pictures.
std::string makeUp(const MainWindow& w) {
    std::string out;
    // Each entry on the bar is taken to be a menu; describeMenu reads it without a check, so a
    // plain action placed directly on the bar would break this.
    for (const QAction* a : w.menuBar()->actions()) describeMenu(a->menu(), "", out);
    const QToolBar* toolbar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    out += "toolbar [" + toolbar->objectName().toStdString() + "]\n";
    for (const QAction* a : toolbar->actions()) {
        // Toolbar separators are printed without a name, unlike those in the menus.
        if (a->isSeparator()) {
            out += "  -\n";
            continue;
        }
        // The tip is used in place of the caption because it is the text a user sees on a picture
        // button. "grouped" is written for a button that belongs to an action group.
        out += "  " + a->toolTip().toStdString() + " [" + a->objectName().toStdString() + "] picture " +
               pictureHash(a) + keys(a) + (a->isCheckable() ? " checkable" : "") +
               (a->actionGroup() ? " grouped" : "") + "\n";
    }
    return out;
}

// Answers the window's message boxes as they come: the next scripted button (with something to do
// once the answer has let the job start), else Yes where the box has it and OK otherwise. Every box
// goes into the trace by its title and the answer.
class BoxAnswerer {
public:
    // Keeps a reference to the caller's trace, which must therefore outlive this object. The timer
    // fires from whichever event loop is running, so a box that holds the test inside a trigger()
    // call still gets its answer.
    explicit BoxAnswerer(std::string& trace) : trace_(trace) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    // Call this before the action that opens the box. Answers are used up first in, first out by
    // whatever message box appears next, so an unexpected box would take the answer meant for a
    // later one and shift those that follow.
    void next(QMessageBox::StandardButton button, std::function<void()> then = {}) {
        script_.push_back({button, std::move(then)});
    }

private:
    void answer() {
        // Gives null when no modal window is open or when it is not a message box; other dialogs
        // are left alone and the timer tries again 5 ms later.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // The choice for a box nobody scripted. Updating the compare files shows both cases: its
        // first box offers Yes and gets it, the second has no Yes and gets OK.
        QMessageBox::StandardButton button = box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        std::function<void()> then;
        if (!script_.empty()) {
            button = script_.front().first;
            // Taken out of the queue before the front entry is removed, since pop_front destroys
            // the function stored there.
            then = std::move(script_.front().second);
            script_.pop_front();
        }
        // Written before the click, because the click lets the window's code go on and further
        // lines may follow. The "&" that marks a button's access key is removed to leave the plain
        // word.
        trace_ += "  box \"" + box->windowTitle().toStdString() + "\" answered " +
                  box->button(button)->text().remove('&').toStdString() + "\n";
        // A zero delay does not run the function here; it waits for an event loop to turn. The
        // click below therefore comes first, and the function finds the window in the state that
        // the answer led to.
        if (then) QTimer::singleShot(0, then);
        box->button(button)->click();
    }

    // The test's own string, shared with the step lines, so boxes and steps appear in the order
    // they happened.
    std::string& trace_;
    QTimer timer_;
    std::deque<std::pair<QMessageBox::StandardButton, std::function<void()>>> script_;
};

class CommandTraceTest : public ::testing::Test {
protected:
    // Runs before each test body, so the settings and the project are on disk before a MainWindow
    // is built on them. The project has one form, one module and one class, which gives each of
    // the three component tabs a row to click.
    void SetUp() override {
        // Writes to the same path that the tests hand to MainWindow.
        v32::SettingsStore s(settings.file("Varnel32.ini"));
        // Makes the automatic update switch start unticked. The walk relies on that: its first
        // toggle must show "+AutoUpdate" and the second "-AutoUpdate".
        s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");
        s.WriteSetting(v32::kAppName, "PrintSetup", "Destination", "PDF");  // never a real printer
        projectPath = project.write("Shop.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=modUtil; modUtil.bas",
                                                     "Class=clsData; clsData.cls"}));
        project.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"", "End",
                                           "Attribute VB_Name = \"frmMain\"", "Private Sub Form_Load()", "End Sub",
                                           "Public Function Twice(n As Integer) As Integer", "    Twice = 2 * n",
                                           "End Function"}));
        // The first version of the module. The walk overwrites this file with module("43") after
        // the compare files have been updated, so that the scan has a difference to find.
        project.write("modUtil.bas", module("42"));
        project.write("clsData.cls", crlf({"VERSION 1.0 CLASS", "BEGIN", "END", "Attribute VB_Name = \"clsData\"",
                                           "Public Sub Load()", "End Sub"}));
    }
    // Two calls with different answers give files that differ in a single line, "    Answer = 42"
    // against "    Answer = 43". The change therefore lies inside one function, and Hello stays
    // the same.
    static QByteArray module(const char* answer) {
        return crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()", "    MsgBox \"Hello\"", "End Sub", "",
                     "Public Function Answer() As Long", (QByteArray("    Answer = ") + answer).constData(),
                     "End Function"});
    }

    // Settings and project live in separate folders, and GoogleTest builds a new fixture for each
    // test, so neither test sees what the other saved.
    TempDir settings;
    TempDir project;
    QString projectPath;
};

}  // namespace

// Compares the window as constructed, before it is activated or given a project; the recent
// project entries are thus still hidden and without captions.
TEST_F(CommandTraceTest, MenusAndToolbarAsBuilt) {
    MainWindow w(settings.file("Varnel32.ini"));
    // Compared as one text, so spaces, order and line ends count too. A deliberate change to a
    // caption, shortcut, tip or icon has to be made here as well.
    const std::string expected = R"(&File [mnuFile] lines kept
  &Open Project [mnuFileOpen] Ctrl+O no picture in menu
  - [mnuSep1]
  &Print [mnuPrnt] Ctrl+P
  Print Project &Book... [mnuPrtBook]
  Print &Changes [mnuPrtChanges]
  Print Se&tup... [mnuPrtSetup]
  Print Pre&view... [mnuPrtPreview] Ctrl+Shift+P
  - [mnuSep2]
  &Exit [mnuExt] Ctrl+Q (every window) no picture in menu
  - [mnuSep3]
   [mnuFileArray0] hidden
   [mnuFileArray1] hidden
   [mnuFileArray2] hidden
   [mnuFileArray3] hidden
&View [mnuView]
  &Clear All [Button5] Ctrl+Shift+A no picture in menu
  Select &All [Button6] Ctrl+A no picture in menu
  - [mnuViewSep1]
  &Scan [Button7] F5 no picture in menu
  &View Code [Button8] F7 no picture in menu
  - [mnuViewSep2]
  &Project [Button9] Ctrl+1 checkable no picture in menu
  &Objects [Button10] Ctrl+2 checkable no picture in menu
  &Index [Button11] Ctrl+3 checkable no picture in menu
&Options [mnuOptions]
  &Fonts [mnuFnts]
    &Header [mnuFntInfo0]
    &Footer [mnuFntInfo1]
    &Procedure [mnuFntInfo2]
    &Code [mnuFntInfo3]
    C&omments [mnuFntInfo4]
  &Header/Footer [mnuHdrFtr]
  &Margins [mnuMrgn]
  &Text Print Colors [mnuPrtColor] no picture in menu
  - [mnuSep4]
  &UpDate Compare Files [mnuUpDtFiles]
  &Automatic Update Notice [mnuAutoUpDt] checkable
  - [mnuSep5]
  &Print continuous code. [mnuPrntCont] checkable
  Print &Line Numbers [mnuPrntLineNums] checkable
  Print &Keywords Bold [mnuPrntBoldKeys] checkable
  - [mnuSep6]
  &Clear Group Buttons [mnuClrGrpBtns]
&Help [mnuHelp]
  &Context [mnuHlpCtx] F1 no picture in menu
  &About [mnuAbt]
toolbar [Toolbar1]
  -
  Open Project File [mnuFileOpen] picture 9eaec156 Ctrl+O
  Update Compare Files [Button3] picture d5fdbba0
  Help [mnuHlpCtx] picture 6475ac2b F1
  Clear All [Button5] picture 094229f2 Ctrl+Shift+A
  Select All [Button6] picture 690b0a7e Ctrl+A
  Scan [Button7] picture 1ba15a7e F5
  View Code [Button8] picture 5d5e3ff6 F7
  Project [Button9] picture 388a88c0 Ctrl+1 checkable grouped
  Objects [Button10] picture e7259673 Ctrl+2 checkable grouped
  Index [Button11] picture 142e71e1 Ctrl+3 checkable grouped
  Print [Button12] picture 6d57618d
  Set Print Colors [mnuPrtColor] picture bc78b361
  Set Margins [Button14] picture aa0cd8ec
  Set Header/Footer [Button15] picture 4c6b68fc
  -
  Exit [mnuExt] picture 948d9c56 Ctrl+Q (every window)
)";
    EXPECT_EQ(makeUp(w), expected);
}

TEST_F(CommandTraceTest, EveryCommandAfterEachStepOfAWalk) {
    MainWindow w(settings.file("Varnel32.ini"));
    std::string trace;
    // Declared after trace because it holds a reference to it. Locals are destroyed in reverse
    // order, so the timer is gone before the string is.
    BoxAnswerer boxes(trace);
    std::set<std::string> shown;
    // Each step's line says what it changed; the first, what is on from the start.
    auto step = [&](const std::string& name) {
        const std::set<std::string> now = commandState(w);
        trace += name + ":" + stateChange(shown, now) + "\n";
        // Makes the next line relative to this one. A step taken inside a running job moves this
        // on too, so the "done" line lists just what came back when the job ended.
        shown = now;
    };
    auto trigger = [&](const char* object) {
        if (QAction* a = actionNamed(w, object)) a->trigger();
    };
    auto tab = [&](int index) { w.findChild<QTabBar*>(QStringLiteral("TabStrip1"))->setCurrentIndex(index); };
    // The lists are numbered from 0 while the component tabs start at 1, so the form list on tab 1
    // is lstFrmBasCls0 and the class list on tab 3 is lstFrmBasCls2.
    auto list = [&](const char* name, int k) { return w.findChild<QListWidget*>(QLatin1String(name) + QString::number(k)); };
    // A job answered Yes, its state looked at once it runs; cancelled there when asked.
    auto printJob = [&](const char* object, const std::string& name, bool cancel) {
        // Queued before the trigger below, which opens the box. The name and the cancel flag are
        // copied because the function is stored and called later from an event loop; the rest is
        // captured by reference and lives as long as the test.
        boxes.next(QMessageBox::Yes, [&, name, cancel] {
            step(name + ": running");
            if (cancel && w.cancelPrintWindow()) w.cancelPrintWindow()->Command1()->click();
        });
        trigger(object);
        // Expects the job to be over when trigger() returns: the step inside the callback has
        // already recorded the running state, and this one records the return from it.
        step(name + (cancel ? ": cancelled" : ": done"));
    };

    step("loaded");
    w.OnActivate();
    step("activated without a project");
    // Stops the test on failure, since the steps after it all build on an open project.
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    step("project opened");

    tab(1);
    step("Forms tab");
    list("lstFrmBasCls", 0)->setCurrentRow(0);
    step("form clicked");
    list("lstProcFunc", 0)->item(1)->setSelected(true);
    step("an entry selected");
    trigger("Button10");
    step("Objects pressed");
    // When this job is done, the tick on Objects is gone and both Print commands stay off,
    // although the rest of the commands come back.
    printJob("Button12", "objects printed", false);
    // Project and Index were turned off on entering the Forms tab, and the empty trace lines show
    // that triggering them there changes nothing. With no button ticked, clearing the group
    // changes nothing either.
    trigger("Button9");
    step("Project pressed");
    trigger("Button11");
    step("Index pressed");
    trigger("mnuClrGrpBtns");
    step("group buttons cleared");

    tab(2);
    step("Procedure Modules tab");
    list("lstFrmBasCls", 1)->setCurrentRow(0);
    step("module clicked");
    // Has to come before the module is rewritten, so that the compare files hold the old text. The
    // two boxes it opens are not scripted and get the default answers.
    trigger("Button3");
    step("compare files updated");
    // Changes one function on disk behind the window's back. The scan then turns itself off and
    // both Print commands on.
    project.write("modUtil.bas", module("43"));
    trigger("Button7");
    step("scanned: one entry changed");
    trigger("Button5");
    step("Clear All");
    trigger("Button6");
    step("Select All");
    // The cancelled counterpart to the finished jobs: here both Print commands come back on, where
    // a finished job leaves them off.
    printJob("Button12", "code printed", true);
    // No follow-up function is given, as no job starts. The trace shows that refusing the question
    // turns both Print commands off.
    boxes.next(QMessageBox::Cancel);
    trigger("mnuPrnt");
    step("Print question cancelled");
    // Starts while Print is off from the refused question, which shows that printing the changes
    // does not depend on it.
    printJob("mnuPrtChanges", "changes printed", false);

    tab(3);
    step("Class Modules tab");
    list("lstFrmBasCls", 2)->setCurrentRow(0);
    step("class clicked");
    tab(0);
    step("Project tab");
    trigger("Button11");
    step("Index pressed on the Project tab");
    // The same command as on the Forms tab, now with a button ticked: Index is unticked and both
    // Print commands go off with it.
    trigger("mnuClrGrpBtns");
    step("group buttons cleared on the Project tab");
    // Ticks Index once more so that the next press has a tick to move: pressing Project gives
    // "+KindProject -KindIndex" and leaves Print on.
    trigger("Button11");
    step("Index pressed again");
    trigger("Button9");
    step("Project pressed on the Project tab");
    printJob("mnuPrnt", "project file printed", false);
    // Triggering flips each switch, so running the same list again below restores them. The trace
    // shows AutoUpdate first although it is triggered last, because the order of kActions decides.
    for (const char* toggle : {"mnuPrntCont", "mnuPrntLineNums", "mnuPrntBoldKeys", "mnuAutoUpDt"}) trigger(toggle);
    step("four switches toggled");
    // Prints while the switches are on, so the job runs with all four ticks in place and the trace
    // shows that they survive it.
    printJob("mnuPrtBook", "book printed", false);
    for (const char* toggle : {"mnuPrntCont", "mnuPrntLineNums", "mnuPrntBoldKeys", "mnuAutoUpDt"}) trigger(toggle);
    step("four switches toggled back");

    // SetUp never writes this file. The failure brings up one unscripted box, answered OK, and
    // turns off the commands that need a project, while the recent project entry stays on.
    EXPECT_FALSE(w.OpenProjectFile(project.file("Missing.vbp")));
    step("a project that cannot be opened");
    w.OnActivate();
    step("activated again");

    // A box's line stands above the line of the step that opened it, since the step is recorded
    // after its action. In a job the order is the box, "running", then "done" or "cancelled".
    const std::string expected = R"(loaded: on +OpenProject +UpdateCompareFiles@toolbar +Help +ClearAll +SelectAll +Scan +ViewCode +KindProject +KindObjects +KindIndex +Print@toolbar +PrintColors +SetMargins +SetHdrFtr +Exit +Font0 +Font1 +Font2 +Font3 +Font4 +HdrFtr +Margins +AutoUpdate +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons +About;
activated without a project: on -UpdateCompareFiles@toolbar -ClearAll -SelectAll -Scan -ViewCode -KindProject -KindObjects -KindIndex -Print@toolbar;
project opened: on +RecentProject0 +KindProject +KindIndex +PrintSetup +PrintPreview +PrintBook +PrintChanges;
Forms tab: on -KindProject -KindIndex;
form clicked: on +UpdateCompareFiles +UpdateCompareFiles@toolbar +ClearAll +SelectAll +Scan +KindObjects;
an entry selected: on +ViewCode +Print +Print@toolbar;
Objects pressed: ticked +KindObjects;
  box "Your Header and Footer are set as follows:" answered Yes
objects printed: running: on -OpenProject -RecentProject0 -UpdateCompareFiles -UpdateCompareFiles@toolbar -ClearAll -SelectAll -Scan -ViewCode -KindObjects -Print -Print@toolbar -PrintSetup -PrintPreview -PrintBook -PrintChanges -PrintContinuous -PrintLineNumbers -PrintBoldKeywords -ClearGroupButtons;
objects printed: done: on +OpenProject +RecentProject0 +UpdateCompareFiles +UpdateCompareFiles@toolbar +ClearAll +SelectAll +Scan +ViewCode +KindObjects +PrintSetup +PrintPreview +PrintBook +PrintChanges +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons; ticked -KindObjects;
Project pressed:
Index pressed:
group buttons cleared:
Procedure Modules tab: on -UpdateCompareFiles@toolbar -ClearAll -SelectAll -Scan -ViewCode -KindObjects;
module clicked: on +UpdateCompareFiles@toolbar +ClearAll +SelectAll +Scan;
  box "Compare File" answered Yes
  box "Compare File" answered OK
compare files updated:
scanned: one entry changed: on -Scan +Print +Print@toolbar;
Clear All: on -Print -Print@toolbar;
Select All: on +Print +Print@toolbar;
  box "Your Header and Footer are set as follows:" answered Yes
code printed: running: on -OpenProject -RecentProject0 -UpdateCompareFiles -UpdateCompareFiles@toolbar -ClearAll -SelectAll -Print -Print@toolbar -PrintSetup -PrintPreview -PrintBook -PrintChanges -PrintContinuous -PrintLineNumbers -PrintBoldKeywords -ClearGroupButtons;
code printed: cancelled: on +OpenProject +RecentProject0 +UpdateCompareFiles +UpdateCompareFiles@toolbar +ClearAll +SelectAll +Print +Print@toolbar +PrintSetup +PrintPreview +PrintBook +PrintChanges +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons;
  box "Your Header and Footer are set as follows:" answered Cancel
Print question cancelled: on -Print -Print@toolbar;
  box "Your Header and Footer are set as follows:" answered Yes
changes printed: running: on -OpenProject -RecentProject0 -UpdateCompareFiles -UpdateCompareFiles@toolbar -ClearAll -SelectAll -PrintSetup -PrintPreview -PrintBook -PrintChanges -PrintContinuous -PrintLineNumbers -PrintBoldKeywords -ClearGroupButtons;
changes printed: done: on +OpenProject +RecentProject0 +UpdateCompareFiles +UpdateCompareFiles@toolbar +ClearAll +SelectAll +PrintSetup +PrintPreview +PrintBook +PrintChanges +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons;
Class Modules tab: on -UpdateCompareFiles@toolbar -ClearAll -SelectAll;
class clicked: on +UpdateCompareFiles@toolbar +ClearAll +SelectAll +Scan +KindObjects;
Project tab: on -UpdateCompareFiles@toolbar -ClearAll -SelectAll -Scan +KindProject -KindObjects +KindIndex;
Index pressed on the Project tab: on +Print +Print@toolbar; ticked +KindIndex;
group buttons cleared on the Project tab: on -Print -Print@toolbar; ticked -KindIndex;
Index pressed again: on +Print +Print@toolbar; ticked +KindIndex;
Project pressed on the Project tab: ticked +KindProject -KindIndex;
  box "Your Header and Footer are set as follows:" answered Yes
project file printed: running: on -OpenProject -RecentProject0 -UpdateCompareFiles -KindProject -KindIndex -Print -Print@toolbar -PrintSetup -PrintPreview -PrintBook -PrintChanges -PrintContinuous -PrintLineNumbers -PrintBoldKeywords -ClearGroupButtons;
project file printed: done: on +OpenProject +RecentProject0 +UpdateCompareFiles +KindProject +KindIndex +PrintSetup +PrintPreview +PrintBook +PrintChanges +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons; ticked -KindProject;
four switches toggled: ticked +AutoUpdate +PrintContinuous +PrintLineNumbers +PrintBoldKeywords;
  box "Your Header and Footer are set as follows:" answered Yes
book printed: running: on -OpenProject -RecentProject0 -UpdateCompareFiles -KindProject -KindIndex -PrintSetup -PrintPreview -PrintBook -PrintChanges -PrintContinuous -PrintLineNumbers -PrintBoldKeywords -ClearGroupButtons;
book printed: done: on +OpenProject +RecentProject0 +UpdateCompareFiles +KindProject +KindIndex +PrintSetup +PrintPreview +PrintBook +PrintChanges +PrintContinuous +PrintLineNumbers +PrintBoldKeywords +ClearGroupButtons;
four switches toggled back: ticked -AutoUpdate -PrintContinuous -PrintLineNumbers -PrintBoldKeywords;
  box "Varnel" answered OK
a project that cannot be opened: on -UpdateCompareFiles -KindProject -KindIndex -PrintSetup -PrintPreview -PrintBook -PrintChanges;
activated again:
)";
    EXPECT_EQ(trace, expected);
}
