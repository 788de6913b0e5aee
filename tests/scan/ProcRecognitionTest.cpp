/*
 * Runs tables of Visual Basic lines through the functions that recognise a procedure's header, its
 * kind, the End line that closes it and the width of an indent. A row pairs an input with its
 * expected result, and a failure prints the input so that the row can be found. The functions are
 * checked on QString text, and the kind test also on Latin-1 bytes, where it must give the same
 * answer. The tests share no state, so a new rule can be covered by adding a row. For headers,
 * letter case, blanks and the order of the prefixes all decide the result.
 */
#include <gtest/gtest.h>

#include "scan/ProcRecognition.h"

using namespace v32;

namespace {
// The kind serves two checks: its value is compared with ProcKindOf, and whether it differs from
// None is compared with IsProcHeader, so the two functions cannot disagree unnoticed.
struct HeaderCase {
    const char* line;
    ProcKind kind;  // None: not a header
    // Empty for a line that is no header, since ProcEndLine must then give an empty string.
    // Property Get, Let and Set share one closing line.
    const char* endLine;
};
}  // namespace

// Leading spaces are skipped, but a tab in front, even after a space, makes the line no header.
// Two blanks between words also break the match. Sub needs a blank after it, so Subroutine fails,
// while a keyword inside a name, as in txtFunction_Change or SubTotal, does not alter the kind.
TEST(ProcRecognition, HeadersAndKinds) {
    const HeaderCase cases[] = {
        {"Sub Main ()", ProcKind::Sub, "End Sub"},
        {"   Private Function Total (a As Integer) As Long", ProcKind::Function, "End Function"},
        {"Private  Sub X ()", ProcKind::None, ""},
        {"sub main ()", ProcKind::None, ""},
        {"\tSub Main ()", ProcKind::None, ""},
        {" \tSub Main ()", ProcKind::None, ""},
        {"Declare Sub Beep Lib \"user\" ()", ProcKind::None, ""},
        {"Private Declare Function GetTick Lib \"k\" () As Long", ProcKind::None, ""},
        {"' Sub Main ()", ProcKind::None, ""},
        // An access word (Public, Private, Friend), then Static, each optional, in this order.
        {"Public Static Sub X ()", ProcKind::Sub, "End Sub"},
        {"Friend Sub X ()", ProcKind::Sub, "End Sub"},
        {"Friend Function F () As Long", ProcKind::Function, "End Function"},
        {"  Friend Property Get P () As Long", ProcKind::Property, "End Property"},
        {"Private Static Function F ()", ProcKind::Function, "End Function"},
        {"Friend Static Sub S ()", ProcKind::Sub, "End Sub"},
        {"Public Static Property Let P (v)", ProcKind::Property, "End Property"},
        {"Static Public Sub X ()", ProcKind::None, ""},
        {"Public Friend Sub X ()", ProcKind::None, ""},
        {"Static Static Sub X ()", ProcKind::None, ""},
        {"Friend  Sub X ()", ProcKind::None, ""},
        {"friend Sub X ()", ProcKind::None, ""},
        {"Friend Declare Sub X Lib \"k\" ()", ProcKind::None, ""},
        {"Public Declare Function F Lib \"k\" () As Long", ProcKind::None, ""},
        {"Friend Const Sub_Max = 1", ProcKind::None, ""},
        {"Sub", ProcKind::None, ""},
        {"Subroutine ()", ProcKind::None, ""},
        {"Property Get Caption () As String", ProcKind::Property, "End Property"},
        {"Public Property Let Caption (v As String)", ProcKind::Property, "End Property"},
        {"Static Property Set Font (f As Object)", ProcKind::Property, "End Property"},
        {"Private Sub txtFunction_Change ()", ProcKind::Sub, "End Sub"},
        {"Public Function SubTotal () As Long", ProcKind::Function, "End Function"},
        {"Sub SetProperty ()", ProcKind::Sub, "End Sub"},
        {"Static Sub Count ()", ProcKind::Sub, "End Sub"},
        {"Public Sub Go ()", ProcKind::Sub, "End Sub"},
        {"Static Function F ()", ProcKind::Function, "End Function"},
        {"Function F ()", ProcKind::Function, "End Function"},
        {"Private Property Get P ()", ProcKind::Property, "End Property"},
        {"", ProcKind::None, ""},
        {"    ", ProcKind::None, ""},
    };
    for (const HeaderCase& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(IsProcHeader(line), c.kind != ProcKind::None) << c.line;
        EXPECT_EQ(ProcKindOf(line), c.kind) << c.line;
        EXPECT_EQ(ProcEndLine(line), QString::fromLatin1(c.endLine)) << c.line;
        // The same test on the line's bytes, as the change scan reads a compare file.
        const QByteArray bytes = line.toLatin1();
        // The view does not own its characters, so the bytes stay in a named local that outlives
        // the call.
        EXPECT_EQ(ProcKindOf(QLatin1StringView(bytes)), c.kind) << c.line;
    }
}

// The prefixes that came with Friend and Static procedures list after the others of their group.
TEST(ProcRecognition, LaterPrefixes) {
    // True where Friend opens a header or Static follows an access word. Static on its own is
    // false, and so are the commented header and the Declare, which are no headers at all.
    const std::pair<const char*, bool> cases[] = {
        {"Sub A ()", false},           {"Private Sub A ()", false},       {"Static Sub A ()", false},
        {"Static Function A ()", false}, {"Public Property Get A ()", false}, {"Friend Sub A ()", true},
        {"  Friend Function A ()", true}, {"Public Static Sub A ()", true},  {"Private Static Property Get A ()", true},
        {"Friend Static Sub A ()", true}, {"' Friend Sub A ()", false},     {"Friend Declare Sub A Lib \"k\" ()", false},
    };
    for (const auto& [header, later] : cases) EXPECT_EQ(HasLaterPrefix(QString::fromLatin1(header)), later) << header;
}

// A procedure is its header line: blanks around it aside, the line is the entry and a header.
TEST(ProcRecognition, HeaderOfAnEntry) {
    // Equality alone is not enough: "Dim x" equals its entry but is no header. "Sub " counts
    // although a bare "Sub" is none in the first table, so the trailing blank has to reach the
    // header test.
    struct Case {
        const char* line;
        const char* entry;
        bool header;
    } const cases[] = {
        {"Sub D()", "Sub D()", true},
        {"   Sub D()   ", "Sub D()", true},
        {"Friend Static Sub D()", "Friend Static Sub D()", true},
        {"' see Sub D() below", "Sub D()", false},
        {"'Public Property Get BackColor() As OLE_COLOR", "Public Property Get BackColor() As OLE_COLOR", false},
        {"    MsgBox \"Sub D()\"", "Sub D()", false},
        {"Sub D() ' the real one", "Sub D()", false},
        {"Sub DD()", "Sub D()", false},
        {"sub D()", "Sub D()", false},
        {"\tSub D()", "Sub D()", false},
        {"Sub ", "Sub", true},
        {"Dim x", "Dim x", false},
        {"(declarations)", "(declarations)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHeaderOf(QString::fromLatin1(c.line), QString::fromLatin1(c.entry)), c.header) << c.line;
}

// The words must start in the first column in exactly this case. What follows them may be a blank
// or an apostrophe, so a comment after the statement does no harm.
TEST(ProcRecognition, EndLines) {
    const std::pair<const char*, bool> cases[] = {
        {"End Sub", true},
        {"End Sub ' done", true},
        {"End Function", true},
        {"End Property", true},
        {"End Function'x", true},
        {"   End Sub", false},
        {"END SUB", false},
        {"End If", false},
        {"End", false},
        {"End Su", false},
        {"", false},
    };
    for (const auto& [line, end] : cases) EXPECT_EQ(IsProcEnd(QString::fromLatin1(line)), end) << line;
}

// The count stops at the first character that is not a space, and a tab is such a character: two
// spaces, a tab and a space give 2. A line of blanks counts in full.
TEST(ProcRecognition, IndentCount) {
    const std::pair<const char*, int> cases[] = {
        {"    x = 1", 4}, {"", 0}, {"   ", 3}, {"\tx", 0}, {"x", 0}, {"  \t x", 2},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(IndentCount(QString::fromLatin1(text)), n) << text;
}
