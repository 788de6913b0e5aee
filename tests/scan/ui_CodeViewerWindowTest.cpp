// The Code Viewer window: layout on resize, read-only text, and refilling from the current entry.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/ui/WindowHelpers.h"
#include "session/Browsing.h"
#include "scan/ui/CodeViewerWindow.h"

using v32::CodeViewerWindow;

namespace {

// A code module with a declarations section and a five-line procedure, listed as the selected
// file of the first kind page.
struct ViewerFixture {
    // Declared before ws, which refers into it: members are initialised in order of declaration.
    v32test::TestWorkspace tw;
    v32test::TempDir dir;
    v32::Workspace& ws = tw.ws;

    // The file on disk keeps its capitals while the list item is in lower case, as a project's
    // files are listed here. The entry list must be filled before choose is called, because choose
    // looks the entry up by its text.
    ViewerFixture() {
        dir.write("Module1.bas", v32test::crlf({"Attribute VB_Name = \"Module1\"",
                                                "Option Explicit",
                                                "Sub Hello ()",
                                                "    Dim n As Integer",
                                                "    n = 1",
                                                "    MsgBox n",
                                                "End Sub",
                                                "Function Twice (x)",
                                                "    Twice = 2 * x",
                                                "End Function"}));
        ws.curDir = dir.path();
        ws.project.ProjectFileList << "Module1.bas";
        v32::ListState& files = ws.pages[0].lstFrmBasCls;
        files.SelectOnly(files.Add("module1.bas"));
        v32::ListState& procs = ws.pages[0].lstProcFunc;
        procs.AddMany({"(declarations)", "Function Twice (x)", "Sub Hello ()"});
        ws.CurList = 0;
        choose("Sub Hello ()");
    }
    // An entry that is not in the list gives -1, which leaves no current entry, so the text must
    // match an item exactly.
    void choose(const QString& entry) { ws.pages[0].lstProcFunc.current = ws.pages[0].lstProcFunc.items.indexOf(entry); }
    // What the viewer shows, as the main window gives it.
    std::function<v32::CodeView()> current() {
        // The function reads the session anew whenever it is called, so a later choose is seen by
        // a window that is already open. It holds a pointer to the fixture, which must therefore
        // outlive the window; the tests declare the fixture first.
        return [this] { return v32::ViewCode(tw.session); };
    }
};

// Sizes are given in twips and converted for the window itself, so the expected rectangle follows
// the screen's resolution instead of fixed pixels.
TEST(CodeViewerWindow, ResizePlacesTheTextBox) {
    ViewerFixture f;
    CodeViewerWindow win(f.current(), nullptr);
    win.show();
    win.resize(v32::TwipsX(&win, 3000), v32::TwipsY(&win, 2000));
    EXPECT_EQ(win.Text1()->geometry(), v32::TwipsRect(&win, 20, 20, 2980, 1650));
    EXPECT_EQ(win.windowTitle(), "Code Viewer");
    EXPECT_TRUE(win.Text1()->isReadOnly());
    EXPECT_EQ(win.Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The status bar sits below the text box.
    EXPECT_GE(win.StatusBar1()->geometry().top(), win.Text1()->geometry().bottom());
}

// Calls refill without showing the window, so the text cannot have come from a show event.
TEST(CodeViewerWindow, RefillShowsTheCurrentProcedure) {
    ViewerFixture f;
    CodeViewerWindow win(f.current(), nullptr);
    win.refill();
    EXPECT_EQ(win.Text1()->toPlainText(),
              "Sub Hello ()\n    Dim n As Integer\n    n = 1\n    MsgBox n\nEnd Sub");
    // A block is one line of the document, so this agrees with the count in the second panel.
    EXPECT_EQ(win.Text1()->document()->blockCount(), 5);
    EXPECT_EQ(win.Panel1()->text(), "Sub Hello ()");
    EXPECT_EQ(win.Panel2()->text(), "Lines:  5");
}

// Back from the main window with another entry chosen, activation shows that entry.
TEST(CodeViewerWindow, ActivationShowsTheNewEntry) {
    // The first refill puts the procedure in the window; without it the test could not tell a
    // change of entry from a first filling.
    ViewerFixture f;
    CodeViewerWindow win(f.current(), nullptr);
    win.refill();
    f.choose("(declarations)");
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the event before it returns, so the text can be checked at once without
    // running the event loop.
    QApplication::sendEvent(&win, &activate);
    EXPECT_EQ(win.Text1()->toPlainText(), "(Declarations)\nAttribute VB_Name = \"Module1\"\nOption Explicit");
    EXPECT_EQ(win.Panel1()->text(), "(declarations)");
    // The "(Declarations)" heading takes a line in the text but is not counted: three lines are
    // shown and the panel says 2.
    EXPECT_EQ(win.Panel2()->text(), "Lines:  2");
}

// No call to refill here: showing the window has to fill it.
TEST(CodeViewerWindow, ShowingFillsTheViewer) {
    ViewerFixture f;
    CodeViewerWindow win(f.current(), nullptr);
    win.show();
    EXPECT_EQ(win.Panel1()->text(), "Sub Hello ()");
    EXPECT_EQ(win.Panel2()->text(), "Lines:  5");
}

// The main window is declared first and so is destroyed after the viewer that was given it as
// parent.
TEST(CodeViewerWindow, LoadsCentredOverTheMainWindow) {
    ViewerFixture f;
    QWidget main;
    main.setGeometry(100, 80, 900, 700);
    CodeViewerWindow win(f.current(), &main);
    EXPECT_EQ(win.size(), QSize(v32::TwipsX(&win, 7080), v32::TwipsY(&win, 3960)));
    const QPoint offset = win.frameGeometry().center() - main.frameGeometry().center();
    // Halving odd sizes can shift a centre by a pixel in either direction, so a total of two
    // pixels is allowed.
    EXPECT_LE(offset.manhattanLength(), 2);
}

}  // namespace
