/*
 * Checks the text, line count and two panel strings the code viewer yields for the declarations or
 * one procedure of small source files built in memory. Where a list entry matters, a test adds a
 * file, calls makeCurrent to list it and pick the entry, then calls ActivateCodeViewer; others
 * call ShowDecl or ShowProc directly and need no current entry. Expected text is joined line by
 * line, so the heading above declarations is spelled out in each expectation. LineCount leaves
 * that heading out and is 0 when a notice stands in place of code.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "ScanFixture.h"
#include "scan/CodeView.h"
#include "scan/ProcLists.h"

using namespace v32;
using namespace v32test;

namespace {
QString joined(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// Lists the file and makes the entry with the given text current, as a click in the list does.
void makeCurrent(ScanFixture& f, const QString& entry) {
    // The listing has to run first, because the search below looks through the items it fills in.
    // Changing the file afterwards leaves the entry current, which the test of changed files
    // relies on.
    ListProcs(f.ws, f.io, f.ws.CurList);
    ListState& procs = f.ws.pages[f.ws.CurList].lstProcFunc;
    // The text must match a listed entry exactly. An absent one gives -1, which the assertion
    // reports; it then leaves only this helper, not the calling test.
    procs.current = int(procs.items.indexOf(entry));
    ASSERT_GE(procs.current, 0) << entry.toStdString();
}

// Covers several edges at once: three lines before the first header, an empty line inside a body,
// an End line followed by a comment, and a header on the last line with nothing to close it.
const QByteArray kModule = crlf({"Attribute VB_Name = \"Module1\"", "Option Explicit", "Dim x As Integer",
                                 "Sub SetProperty ()", "    x = 1", "", "    x = 2", "End Sub ' done", "",
                                 "Function Last () As Long"});
}  // namespace

TEST(CodeView, DeclarationsOfACodeModule) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Module1.bas"), kModule);
    makeCurrent(f, QStringLiteral("(declarations)"));
    const CodeView v = ActivateCodeViewer(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"(Declarations)", "Attribute VB_Name = \"Module1\"", "Option Explicit",
                              "Dim x As Integer"}));
    // Four lines are shown but three counted, since "(Declarations)" is a heading and not a line
    // of the file. Showing stops before the first Sub header.
    EXPECT_EQ(v.LineCount, 3);
    EXPECT_EQ(v.panel1, QStringLiteral("(declarations)"));
    EXPECT_EQ(v.panel2, QStringLiteral("Lines:  3"));
}

TEST(CodeView, ProcedureFromHeaderToItsEndLine) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Module1.bas"), kModule);
    makeCurrent(f, QStringLiteral("Sub SetProperty ()"));
    const CodeView v = ActivateCodeViewer(f.ws, f.io);
    // The comment after End Sub does not keep that line from closing the procedure. The count is
    // 5: the header, three body lines including the empty one, and the End line.
    EXPECT_EQ(v.text, joined({"Sub SetProperty ()", "    x = 1", "", "    x = 2", "End Sub ' done"}));
    EXPECT_EQ(v.LineCount, 5);
    EXPECT_EQ(v.panel1, QStringLiteral("Sub SetProperty ()"));
    EXPECT_EQ(v.panel2, QStringLiteral("Lines:  5"));
}

TEST(CodeView, HeaderOnTheLastLineStopsAtTheEnd) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Module1.bas"), kModule);
    // ShowProc takes the header text itself, so no entry is made current. No End Function follows,
    // and the end of the file closes the procedure after one line.
    const CodeView v = ShowProc(f.ws, QStringLiteral("Function Last () As Long"));
    EXPECT_EQ(v.text, QStringLiteral("Function Last () As Long"));
    EXPECT_EQ(v.LineCount, 1);
    EXPECT_EQ(v.panel2, QStringLiteral("Lines:  1"));
}

TEST(CodeView, DeclarationsOfAFormAndAClass) {
    struct Case {
        const char* entry;
        QByteArray bytes;
        QStringList shown;
    };
    // The form's five description lines are skipped up to the outer End, while the class module
    // keeps its BEGIN block as part of the declarations. In both, the first procedure header ends
    // the text.
    const Case cases[] = {
        {"Form1.frm",
         crlf({"VERSION 4.00", "Begin VB.Form Form1", "   Begin VB.Label L", "   End", "End",
               "Attribute VB_Name = \"Form1\"", "Dim n As Long", "Private Sub Form_Load ()", "End Sub"}),
         {"(Declarations)", "Attribute VB_Name = \"Form1\"", "Dim n As Long"}},
        // A form that ends with its description shows nothing after it (the End line is not repeated).
        {"Bare.frm", crlf({"VERSION 4.00", "Begin VB.Form Bare", "End"}), {"(Declarations)"}},
        {"Class1.cls",
         crlf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END", "Attribute VB_Name = \"Class1\"",
               "Public Sub Go ()", "End Sub"}),
         {"(Declarations)", "VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END", "Attribute VB_Name = \"Class1\""}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps messages and list entries of one file from reaching
        // the next.
        ScanFixture f;
        f.addFile(0, QString::fromLatin1(c.entry), c.bytes);
        const CodeView v = ShowDecl(f.ws, f.io);
        EXPECT_EQ(v.text, joined(c.shown)) << c.entry;
        // One less than the lines shown, for the heading. The bare form therefore gives 0 without
        // any notice.
        EXPECT_EQ(v.LineCount, c.shown.size() - 1) << c.entry;
        EXPECT_TRUE(f.io.messages.isEmpty()) << c.entry;
    }
}

TEST(CodeView, DeeplyNestedDescription) {
    QByteArray bytes = "VERSION 4.00\r\n";
    // 40000 levels exceed 32767, the largest signed 16-bit value. Every Begin has its End, so the
    // description must close exactly at the last End and leave only the Dim line to show.
    for (int i = 0; i < 40000; ++i) bytes += "Begin X\r\n";
    for (int i = 0; i < 40000; ++i) bytes += "End\r\n";
    bytes += crlf({"Dim n As Long", "Sub A ()", "End Sub"});
    ScanFixture f;
    f.addFile(0, QStringLiteral("Deep.frm"), bytes);
    const CodeView v = ShowDecl(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"(Declarations)", "Dim n As Long"}));
}

TEST(CodeView, ChangedOrMissingFileShowsANotice) {
    ScanFixture f;
    f.addFile(0, QStringLiteral("Module1.bas"), kModule);
    makeCurrent(f, QStringLiteral("Sub SetProperty ()"));

    // The file changes after it was listed, so the current entry names a header that is gone. The
    // viewer still shows the entry as first line, then the notice, and counts no lines.
    f.dir.write(QStringLiteral("Module1.bas"), crlf({"Sub Renamed ()", "End Sub"}));
    CodeView v = ActivateCodeViewer(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"Sub SetProperty ()", "This procedure is no longer in the file. Click the file in "
                                                    "its list to list its procedures again."}));
    EXPECT_EQ(v.LineCount, 0);
    EXPECT_EQ(v.panel2, QStringLiteral("Lines:  0"));

    // The old listing and its current entry remain, so the same call now meets a missing file.
    // ShowDecl gives the same notice under its own heading.
    QFile::remove(f.dir.file(QStringLiteral("Module1.bas")));
    v = ActivateCodeViewer(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"Sub SetProperty ()", "File could not be found."}));
    EXPECT_EQ(v.LineCount, 0);
    v = ShowDecl(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"(Declarations)", "File could not be found."}));
}

// The viewer shows what the printed page shows for characters no font shows: the escape of their byte.
TEST(CodeView, CharactersNoFontShowsAppearAsTheirEscapes) {
    ScanFixture f;
    // The raw bytes 1B, 7F and 81 should come out as two upper-case hex digits in angle brackets.
    // Chr$(27) is ordinary source text and must stay as it is.
    f.addFile(0, QStringLiteral("Ansi.bas"),
              crlf({"Attribute VB_Name = \"Ansi\"", "Const Reset = \"\x1b[0m\"", "Function Bold () As String",
                    "    Bold = Chr$(27) & \"\x1b[1m\" ' \x7f\x81", "End Function"}));
    makeCurrent(f, QStringLiteral("(declarations)"));
    EXPECT_EQ(ActivateCodeViewer(f.ws, f.io).text,
              joined({"(Declarations)", "Attribute VB_Name = \"Ansi\"", "Const Reset = \"<1B>[0m\""}));
    makeCurrent(f, QStringLiteral("Function Bold () As String"));
    const CodeView v = ActivateCodeViewer(f.ws, f.io);
    EXPECT_EQ(v.text, joined({"Function Bold () As String", "    Bold = Chr$(27) & \"<1B>[1m\" ' <7F><81>", "End Function"}));
    EXPECT_EQ(v.LineCount, 3);
}

// The viewer shows a procedure from its own header: a commented-out copy of the header or a comment
// that names it, earlier in the file, is not the procedure. Friend and Static procedures are
// procedures of their own, not lines of the one above them.
TEST(CodeView, ProcedureFoundByItsHeaderLine) {
    const QByteArray control = crlf({"Option Explicit", "'Public Property Get BackColor() As OLE_COLOR",
                                     "'    BackColor = 0", "'End Property", "' see Sub D() below",
                                     "Public Property Get BackColor() As OLE_COLOR", "    BackColor = m_Back",
                                     "End Property", "Friend Function Size() As Long", "    Size = 1",
                                     "End Function", "Private Static Sub D()", "    n = n + 1", "End Sub"});
    const std::pair<const char*, QStringList> cases[] = {
        {"Public Property Get BackColor() As OLE_COLOR",
         {"Public Property Get BackColor() As OLE_COLOR", "    BackColor = m_Back", "End Property"}},
        {"Friend Function Size() As Long", {"Friend Function Size() As Long", "    Size = 1", "End Function"}},
        {"Private Static Sub D()", {"Private Static Sub D()", "    n = n + 1", "End Sub"}},
    };
    for (const auto& [entry, shown] : cases) {
        ScanFixture f;
        f.addFile(0, QStringLiteral("Ctl.cls"), control);
        makeCurrent(f, QString::fromLatin1(entry));
        const CodeView v = ActivateCodeViewer(f.ws, f.io);
        EXPECT_EQ(v.text, joined(shown)) << entry;
        // No heading is added above a procedure, so the count equals the full number of lines
        // shown.
        EXPECT_EQ(v.LineCount, shown.size()) << entry;
    }
}
