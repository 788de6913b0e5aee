// The help module and the help engine under it, with its windows: set-up, contents, topics by context
// number in the main, secondary and pop-up windows, search, macros, placement, missing pages and
// quitting.
#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/HelpModule.h"
#include "app/HelpWindow.h"

using namespace v32;
using v32test::TempDir;

namespace {

// Nothing is escaped, so the arguments must be valid HTML already. Starting with a QByteArray
// makes each "+" a concatenation; two bare C strings could not be added.
QByteArray page(const char* title, const char* keywords, const char* body) {
    return QByteArray("<html><head><title>") + title + "</title><meta name=\"keywords\" content=\"" + keywords +
           "\"></head><body>" + body + "</body></html>";
}

// An installed program: prefix/bin, with its help pages in prefix/share/varnel32/help.
struct HelpFixture : ::testing::Test {
    // The pages differ so that tests can tell them apart by text. "project file" is a keyword of
    // two pages, which forces a result list, and tabs.html is not written, which the missing page
    // case relies on. Setting the bare file name after HelpInit replaces the full path that
    // HelpInit stored.
    HelpFixture() {
        const QString help = QStringLiteral("prefix/share/varnel32/help/");
        dir.write(help + "index.html", page("Contents", "contents", "<p>Fixture contents.</p>"
                                                                    "<a href=\"opening.html\">Opening</a>"));
        dir.write(help + "opening.html", page("Opening", "opening a project; project file", "<p>Fixture opening.</p>"));
        dir.write(help + "printing.html", page("Printing", "printing; print code; project file",
                                               "<p>Fixture printing.</p><a name=\"cancel\"></a><p>Cancel.</p>"));
        dir.write(help + "usinghelp.html", page("Using help", "help", "<p>Fixture help.</p>"));
        dir.write("prefix/bin/.keep", "");
        help_.HelpInit(&owner);
        help_.SetHelpFile(kHelpFileName);
    }
    QString bin() const { return dir.file("prefix/bin"); }
    // Null until something opens the main window, and again after it has been closed by a macro or
    // by quitting.
    HelpWindow* main() { return help_.engine().window(); }
    // The engine's calls, on the help file the module names.
    void context(int number, const QString& window = {}) {
        // A window name is appended after ">", the form in which the engine takes its target.
        // Without one, the topic goes to the main window.
        help_.engine().Context(&owner, window.isEmpty() ? help_.helpFile() : help_.helpFile() + '>' + window, number);
    }
    void popup(int number) { help_.engine().ContextPopup(&owner, help_.helpFile(), number); }
    void search(const QString& key) { help_.engine().PartialKey(&owner, help_.helpFile(), key); }
    void macro(const QString& macros) { help_.engine().Command(&owner, help_.helpFile(), macros); }
    void place(int x, int y, int dx, int dy) {
        HelpWinInfo info;
        info.x = x;
        info.y = y;
        info.dx = dx;
        info.dy = dy;
        help_.engine().SetWinPos(&owner, help_.helpFile(), info);
    }
    // A window that never opened gives an empty text, so the expectation fails instead of the test
    // crashing.
    QString shownText(HelpWindow* w) { return w ? w->browser()->toPlainText() : QString(); }

    // The order of these members matters: help_ is built from a path in dir, so dir must come
    // first. Destruction runs in reverse, so help_ goes while the owner widget it was given still
    // exists.
    TempDir dir;
    QWidget owner;
    HelpModule help_{dir.file("prefix/bin"), QString()};
};

using HelpWindowTest = HelpFixture;

TEST_F(HelpWindowTest, HelpInitNamesTheFileAfterTheProgramsFolder) {
    // A fresh module is needed because the fixture has already replaced the name that HelpInit
    // sets.
    HelpModule m(bin(), {});
    m.HelpInit(&owner);
    EXPECT_EQ(m.helpFile(), bin() + "/VARNEL32.HLP");
    EXPECT_EQ(m.owner(), &owner);
    // The full name finds the pages as well as the bare one.
    m.HelpContents();
    EXPECT_EQ(m.engine().window()->currentPage(), "index.html");
}

TEST_F(HelpWindowTest, ContentsOpensOneWindowAtTheContents) {
    help_.HelpContents();
    HelpWindow* w = main();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Varnel 32 Help");
    EXPECT_EQ(w->currentPage(), "index.html");
    EXPECT_TRUE(shownText(w).contains("Fixture contents."));
    // Moving to another topic first makes the second contents call do real work: it has to bring
    // back index.html in the same window, not open another.
    context(10);
    help_.HelpContents();
    EXPECT_EQ(main(), w);
    EXPECT_EQ(w->currentPage(), "index.html");
}

TEST_F(HelpWindowTest, TopicsByContextNumber) {
    const struct {
        int context;
        const char* page;  // "" for a topic the help file does not have
        const char* text;
    } cases[] = {
        {10, "opening.html", "Fixture opening."},
        {47, "printing.html#cancel", "Fixture printing."},
        {kFixedTopic, "usinghelp.html", "Fixture help."},
        {12345, "", "no topic with the context number 12345"},
        {20, "", "The help page tabs.html is missing"},  // a topic whose page was not installed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // The first row opens the main window and the others reuse it. A topic that cannot be
        // shown leaves the current page empty and puts the reason in the window's text, while one
        // inside a page keeps its anchor in the page name.
        context(c.context);
        EXPECT_EQ(main()->currentPage(), QLatin1String(c.page));
        EXPECT_TRUE(shownText(main()).contains(QLatin1String(c.text)));
    }
    EXPECT_TRUE(main()->backAction()->isEnabled());
}

TEST_F(HelpWindowTest, SecondaryWindowsAndThePopUp) {
    context(10, "HlpWnd02");
    HelpWindow* two = help_.engine().window("HlpWnd02");
    ASSERT_NE(two, nullptr);
    // A topic sent to a secondary window must not open the main one as a side effect. The same
    // holds for the pop-up below.
    EXPECT_EQ(main(), nullptr);
    EXPECT_EQ(two->currentPage(), "opening.html");
    context(47, "HlpWnd03");
    // Windows are looked up by name without regard to case: this finds the one opened as
    // "HlpWnd03".
    HelpWindow* three = help_.engine().window("hlpwnd03");
    ASSERT_NE(three, nullptr);
    EXPECT_NE(three, two);
    EXPECT_EQ(three->currentPage(), "printing.html#cancel");

    popup(10);
    QTextBrowser* shown = help_.engine().popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(shown->toPlainText().contains("Fixture opening."));
    EXPECT_EQ(main(), nullptr);
}

TEST_F(HelpWindowTest, SearchByKey) {
    // Only one page has a keyword beginning like this, so the search jumps straight to it and
    // shows no list.
    search("OPENING a project");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->currentPage(), "opening.html");

    // A keyword on two pages, and a partial key, list the matches.
    search("project file");
    // A list of results is not a page of the help folder, hence the empty page name.
    EXPECT_EQ(main()->currentPage(), "");
    EXPECT_TRUE(shownText(main()).contains("project file — Opening"));
    EXPECT_TRUE(shownText(main()).contains("project file — Printing"));
    // "pr" begins "print code", "printing" and "project file" but not "help", so the last page
    // stays out of the list.
    search("pr");
    EXPECT_TRUE(shownText(main()).contains("print code — Printing"));
    EXPECT_FALSE(shownText(main()).contains("help — Using help"));

    // The search with no key lists every keyword.
    search({});
    EXPECT_TRUE(main()->searchBox()->text().isEmpty());
    EXPECT_TRUE(shownText(main()).contains("Every keyword"));
    EXPECT_TRUE(shownText(main()).contains("help — Using help"));

    // Contents after a list shows the contents again, also when it was on show before the list.
    help_.HelpContents();
    search("pr");
    help_.HelpContents();
    EXPECT_EQ(main()->currentPage(), "index.html");
    EXPECT_TRUE(shownText(main()).contains("Fixture contents."));

    // Typing into the window's own search box.
    main()->searchBox()->setText("printing");
    // Setting the text does not start a search; the signal stands in for the Enter key. "printing"
    // leads to a single page, which opens directly.
    emit main()->searchBox()->returnPressed();
    EXPECT_EQ(main()->currentPage(), "printing.html");
}

TEST_F(HelpWindowTest, Macros) {
    macro("JumpContext(`Varnel32.HLP', 10)");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->currentPage(), "opening.html");
    // An unknown macro is passed over and does not undo the one before it: the contents are still
    // shown.
    macro("Contents(); NoSuchMacro(1)");
    EXPECT_EQ(main()->currentPage(), "index.html");
    // Back follows the history that the two earlier macros left, from index.html to opening.html.
    macro("Back()");
    EXPECT_EQ(main()->currentPage(), "opening.html");
    macro("Exit()");
    EXPECT_EQ(main(), nullptr);
}

TEST_F(HelpWindowTest, PlacingTheWindowIn1024thsOfTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Each value is scaled by the screen's size over 1024. Here x is 256 * 2048 / 1024 = 512 and
    // the width 512 * 2048 / 1024 = 1024, while the height of 1024 leaves y and dy unchanged.
    EXPECT_EQ(HelpEngine::ScreenRect(QRect(0, 0, 2048, 1024), 256, 512, 512, 256), QRect(512, 512, 1024, 256));
    // The screen's own origin is added, so 0, 0 on a screen that starts at 100, 50 lands there and
    // not at the desktop's corner.
    EXPECT_EQ(HelpEngine::ScreenRect(QRect(100, 50, 1024, 768), 0, 0, 1024, 1024), QRect(100, 50, 1024, 768));

    // Placed before it opens: it opens there.
    place(0, 0, 512, 1024);
    help_.HelpContents();
    QRect want = HelpEngine::ScreenRect(available, 0, 0, 512, 1024);
    // The position is compared with the frame's corner but the size with the window's inside, so a
    // window frame would come on top of the requested size.
    EXPECT_EQ(main()->frameGeometry().topLeft(), want.topLeft());
    EXPECT_EQ(main()->size(), want.size());
    // Placed while open: it moves.
    place(512, 256, 256, 512);
    // The new place starts halfway across and a quarter of the way down, a quarter of the screen
    // wide and half of it high.
    want = HelpEngine::ScreenRect(available, 512, 256, 256, 512);
    EXPECT_EQ(main()->frameGeometry().topLeft(), want.topLeft());
    EXPECT_EQ(main()->size(), want.size());
}

TEST_F(HelpWindowTest, MissingPagesAreReportedInTheWindow) {
    TempDir empty;
    // Neither folder is created, so the search comes up empty and the engine has only its message
    // to show.
    HelpModule m(empty.file("bin"), empty.file("nowhere"));
    m.HelpInit(&owner);
    m.SetHelpFile(kHelpFileName);
    m.HelpContents();
    ASSERT_NE(m.engine().window(), nullptr);
    const QString text = m.engine().window()->browser()->toPlainText();
    EXPECT_TRUE(text.contains("Help file not found"));
    EXPECT_TRUE(text.contains(empty.file("nowhere")));
    // Topic, search and pop-up calls must also cope without any pages. The pop-up carries the same
    // message in its own browser.
    m.engine().Context(&owner, m.helpFile(), 10);
    m.engine().PartialKey(&owner, m.helpFile(), "x");
    m.engine().ContextPopup(&owner, m.helpFile(), 10);
    EXPECT_TRUE(m.engine().popup()->toPlainText().contains("Help file not found"));

    m.SetHelpFile("Other.HLP");
    m.HelpContents();
    // A foreign file name is reported differently from missing pages, and the window already open
    // takes over the new message.
    EXPECT_TRUE(m.engine().window()->browser()->toPlainText().contains("Other.HLP is not a help file of Varnel 32"));
}

TEST_F(HelpWindowTest, QuitClosesEveryHelpWindow) {
    help_.HelpContents();
    context(10, "HlpWnd02");
    popup(10);
    QPointer<HelpWindow> w = main();
    help_.HelpQuit();
    // The guarded pointer turns null only when the window is destroyed. No event loop runs in
    // between, so quitting has to delete it at once; hiding it or deferring the deletion would
    // fail here.
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(main(), nullptr);
    EXPECT_EQ(help_.engine().window("HlpWnd02"), nullptr);
    EXPECT_EQ(help_.engine().popup(), nullptr);
    // Help opens again after a quit.
    help_.HelpContents();
    EXPECT_NE(main(), nullptr);
}

}  // namespace
