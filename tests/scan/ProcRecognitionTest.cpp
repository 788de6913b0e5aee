#include <gtest/gtest.h>

#include "scan/ProcRecognition.h"

using namespace v32;

namespace {
struct HeaderCase {
    const char* line;
    ProcKind kind;  // None: not a header
    const char* endLine;
};
}  // namespace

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
        {"Public Static Sub X ()", ProcKind::None, ""},
        {"Friend Sub X ()", ProcKind::None, ""},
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
    }
}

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

TEST(ProcRecognition, IndentCount) {
    const std::pair<const char*, int> cases[] = {
        {"    x = 1", 4}, {"", 0}, {"   ", 3}, {"\tx", 0}, {"x", 0}, {"  \t x", 2},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(IndentCount(QString::fromLatin1(text)), n) << text;
}
