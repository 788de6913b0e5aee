// The two code switches on the recording surface: each source line's number in a gutter left of the
// code, and keywords in bold. Default settings: code in Courier New 8 (96 twips a character, 192 a
// line), the left margin at 1152; the gutter holds four digits and two digit widths of gap.
#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "print/CodeLayout.h"

using namespace v32;
using namespace v32test;

namespace {
constexpr double kLeft = 1152;
constexpr double kGutter = 6 * 96;
constexpr double kNumberEnd = kLeft + 4 * 96;

// Line 1: attribute, 3: a comment of the declarations, 4: Sub One's header, 7: a line too long for
// one printed line, 9: End Sub, 11..13: Sub Two.
const QByteArray kModule = crlf(
    {"Attribute VB_Name = \"modNum\"", "", "' Sets things up", "Sub One ()", "    Dim x As Long",
     "    If x = 0 Then x = 1 ' If Then",
     "    x = x + 1: Call Report(\"Then Else End If: this string is long enough to wrap the line at the right margin of the page\")",
     "    x = 2", "End Sub", "", "Sub Two ()", "    Exit Sub", "End Sub"});

struct Numbered {
    QString number;
    double y;
};

// The numbers in the gutter, in print order, with the height each stands at.
QList<Numbered> gutterNumbers(const RecordedPage& page) {
    QList<Numbered> out;
    for (const RecordedItem& it : page.items) {
        if (it.kind != RecordedItem::Text || it.x >= kNumberEnd) continue;
        bool ok = false;
        it.text.toInt(&ok);
        if (ok && endX(it) == kNumberEnd) out.append({it.text, it.y});
    }
    return out;
}

// The y of the first text item that starts with text; -1 when none does.
double yOf(const RecordedPage& page, const QString& text) {
    for (const RecordedItem& it : page.items)
        if (it.kind == RecordedItem::Text && it.text.startsWith(text)) return it.y;
    return -1;
}
}  // namespace

TEST(CodeSwitches, LineNumbersAreTheFileLinesAndWrappedLinesCarryNone) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        PrintFixture f;
        f.ps().PrntLineNumbers = true;
        f.open(1, "modNum.bas", kModule);
        f.select({"Sub One ()", "Sub Two ()"});
        continuous ? f.printContinuous() : f.print();

        QList<Numbered> numbers;
        QStringList body;
        for (const RecordedPage& page : f.surface.pages()) {
            numbers += gutterNumbers(page);
            for (const RecordedItem& it : page.items) {
                if (it.kind != RecordedItem::Text || it.text.startsWith(QStringLiteral(" \u00BB"))) continue;
                // Every line's text starts right of the gutter; the header and footer stay where they were.
                if (it.text == "Sub One ()" || it.text == "    Dim x As Long") {
                    EXPECT_EQ(it.x, kLeft + kGutter);
                }
            }
            body += unwrapped(page);
        }
        QStringList shown;
        for (const Numbered& n : numbers) shown << n.number;
        EXPECT_EQ(shown, QStringList({"4", "5", "6", "7", "8", "9", "11", "12", "13"}));

        // Each number stands on its own line's first printed line; the continuation of the wrapped
        // line 7 carries none.
        const RecordedPage& first = f.surface.pages().first();
        double line7 = -1, line8 = -1;
        for (const Numbered& n : gutterNumbers(first)) {
            if (n.number == "7") line7 = n.y;
            if (n.number == "8") line8 = n.y;
        }
        const double continuation = yOf(first, QStringLiteral(" \u00BB "));
        EXPECT_GT(continuation, line7);
        EXPECT_LT(continuation, line8);
        EXPECT_EQ(yOf(first, "    Dim x As Long"), yOf(first, "5"));
        const RecordedItem number7 = find(first, "7");
        EXPECT_EQ(number7.font.name, f.ps().CodeFnt);
        EXPECT_EQ(number7.font.size, f.ps().CodeSz);
    }
}

TEST(CodeSwitches, OffPrintsNoGutter) {
    PrintFixture f;
    f.open(1, "modNum.bas", kModule);
    f.select({"Sub One ()"});
    f.print();
    EXPECT_TRUE(gutterNumbers(f.surface.pages().first()).isEmpty());
    EXPECT_EQ(find(f.surface.pages().first(), "Sub One ()").x, kLeft);
}

TEST(CodeSwitches, LongFilesWidenTheGutter) {
    QByteArray module = "Attribute VB_Name = \"modBig\"\r\n";
    for (int i = 2; i <= 10001; ++i) module += "' filler " + QByteArray::number(i) + "\r\n";
    module += "Sub Last ()\r\n    x = 1\r\nEnd Sub\r\n";
    PrintFixture f;
    f.ps().PrntLineNumbers = true;
    f.open(1, "modBig.bas", module);
    f.select({"Sub Last ()"});
    f.print();
    const RecordedPage& page = f.surface.pages().first();
    // 10,004 lines: five digits and the gap.
    EXPECT_EQ(find(page, "Sub Last ()").x, kLeft + 7 * 96);
    EXPECT_EQ(endX(find(page, "10003")), kLeft + 5 * 96);
}

TEST(CodeSwitches, KeywordsBoldOutsideStringsAndComments) {
    PrintFixture f;
    f.ps().PrntBoldKeywords = true;
    f.open(1, "modNum.bas", kModule);
    f.select({"Sub One ()"});
    f.print();
    const RecordedPage& page = f.surface.pages().first();
    QStringList bold;
    for (const RecordedItem& it : page.items)
        if (it.kind == RecordedItem::Text && it.y > find(page, "Sub One ()").y && it.y < 14000 && it.font.bold) bold << it.text;
    // Line 6's comment and line 7's string keep their If, Then, Else and End plain.
    EXPECT_EQ(bold, QStringList({"Dim", "As", "Long", "If", "Then", "Call", "End", "Sub"}));
    // The comment keeps its own font, unbroken.
    EXPECT_EQ(find(page, " ' If Then").font.bold, false);
}

// A number stands on the baseline of the text beside it (the recording surface puts it FontSize x 18
// twips below the top of its line): a 9-point procedure header's number 18 twips lower than the line's
// top, a 12-point comment line's 72; on a code line, in the code font like the number, at the same
// height.
TEST(CodeSwitches, NumbersStandOnTheBaselineOfTheirLine) {
    PrintFixture f;
    f.ps().PrntLineNumbers = true;
    f.ps().CmntSz = 12;
    f.ps().PrntContinuous = true;
    f.open(1, "modNum.bas", kModule);
    f.select({"(declarations)", "Sub One ()"});
    f.printContinuous();
    const RecordedPage& page = f.surface.pages().first();
    struct Case {
        const char* number;
        const char* text;  // the line's first text
        double lower;      // the number's y less the text's
    } cases[] = {
        {"4", "Sub One ()", (9 - 8) * 18},
        {"5", "    Dim x As Long", 0},
        {"3", "' Sets things up", (12 - 8) * 18},
    };
    for (const Case& c : cases) {
        const RecordedItem number = find(page, c.number);
        ASSERT_EQ(number.text, c.number);
        EXPECT_EQ(number.y - yOf(page, c.text), c.lower) << c.text;
    }
}
