// Reading a Visual Basic line: where its comment begins and where its keywords stand.
#include <gtest/gtest.h>

#include <QStringList>

#include "scan/VbLexer.h"

using namespace v32;

// Positions count from 1, which leaves 0 free to mean no comment. In "x = 1 ' note" the apostrophe
// is the seventh character and the blank before it the sixth, hence 6. A tab is not taken in the
// same way, so that row gives 7. Rem reports its own column: four blanks in front give 5.
TEST(CmntStart, FindsTheCommentAsTheLanguageDoes) {
    // The first apostrophe outside a string literal (with the blank before it), or Rem as a statement.
    struct Case {
        const char* line;
        int expected;
    } cases[] = {
        {"x = 1 ' note", 6},
        {"'starts with the mark", 1},
        {"x = 1 '", 6},
        {"Call Show(\"a ' b\")", 0},                      // inside the literal
        {"Call Show(\"a ' b\") ' real", 19},
        {"x = f(\"a\") ' one ' two", 11},                 // the first one outside a literal
        {"    ' MsgBox \"Error \" & n & \")\"", 4},      // a quoted closing parenthesis inside the comment
        {"s = \"it\"\"s ' here\" ' there", 19},           // a doubled quote stays inside the literal
        {"x = 1\t' after a tab", 7},
        {"    Rem old style", 5},
        {"REM upper case", 1},
        {"Rem", 1},
        {"x = 1: Rem after a colon", 8},
        {"Start: Rem after a label", 8},
        {"10 Rem after a line number", 4},
        {"If x Then Rem after Then", 11},
        {"s = \"Rem inside\"", 0},
        {"strRem = 1", 0},
        {"Remark = 1", 0},
        {"x = Rem", 0},                                    // not where a statement begins
        {"no comment here", 0},
        {"", 0},
    };
    // The line is printed on failure because the expected numbers repeat between rows.
    for (const Case& c : cases) EXPECT_EQ(CmntStart(QString::fromLatin1(c.line)), c.expected) << c.line;
}

// A word after a dot is a member, so Type and Next stay plain. A doubled quote keeps the literal
// open, which hides Dim, and Dim2 or endif do not match as part of a longer word.
TEST(CodeSwitches, KeywordSpansLeaveStringsAndMembersAlone) {
    struct Case {
        const char* code;
        QStringList keywords;
    } cases[] = {
        {"If a Then b = \"If Then\" Else c", {"If", "Then", "Else"}},
        {"Me.Type = x.Next", {"Me"}},
        {"Private Function f(ByVal s As String) As Integer", {"Private", "Function", "ByVal", "As", "String", "As", "Integer"}},
        {"s = \"a \"\"Dim\"\" b\" & Dim2", {}},
        {"endif = 1: End", {"End"}},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        QStringList found;
        // The second offset lies just past the keyword, so the difference of the two is its
        // length.
        for (const auto& [from, to] : KeywordSpans(code)) found << code.mid(from, to - from);
        EXPECT_EQ(found, c.keywords) << c.code;
    }
}

// These words count by position and context. A colon, a label, a line number, Then and Else begin
// a statement, but a semicolon does not, so Put is skipped and Get after the colon is found. Print
// needs a file number after it, Line needs Input, and Error is marked after On but not as a
// statement of its own.
TEST(CodeSwitches, KeywordsOfStatementsBoldWhereTheStatementBegins) {
    struct Case {
        const char* code;
        QStringList keywords;
    } cases[] = {
        {"On Error GoTo Fail", {"On", "Error", "GoTo"}},
        {"On Error Resume Next", {"On", "Error", "Resume", "Next"}},
        {"Err.Raise 5: Error 5", {}},
        {"Open \"C:\\a.txt\" For Input As #1", {"Open", "For", "As"}},
        {"Line Input #1, s: Close #1", {"Line", "Input", "Close"}},
        {"Print #1, s; Put #2, , r: Get #2, , r", {"Print", "Get"}},
        {"Put #2, , r", {"Put"}},
        {"Debug.Print s: rs.Open q: rs.Close", {}},
        {"Print s: Line (0, 0)-(9, 9)", {}},
        {"If Loaded Then Unload Me Else Load frmMain", {"If", "Then", "Unload", "Me", "Else", "Load"}},
        {"Fail: Close", {"Close"}},
        {"10 Open f For Binary As #2", {"Open", "For", "As"}},
        {"Call Load(f): x = Close", {"Call"}},
        {"With rs: .Open: End With", {"With", "End", "With"}},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        QStringList found;
        for (const auto& [from, to] : KeywordSpans(code)) found << code.mid(from, to - from);
        // The lists are compared in order and with repeats, so With must be found twice in the
        // last row.
        EXPECT_EQ(found, c.keywords) << c.code;
    }
}
