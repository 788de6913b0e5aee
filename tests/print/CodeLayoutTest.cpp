// One source line on the recording surface: comment splitting, wrapping and tab stops.
// Metrics: Code and Comment fonts are 8 points, so a character is 96 twips wide and a line 192 high.
#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "print/CodeLayout.h"
#include "print/PrintStyles.h"

using namespace v32;
using namespace v32test;

namespace {
constexpr double kLeft = 1440;
constexpr double kChar = 96;

// A job whose body room is `room` characters of the code font, starting at kLeft.
struct LayoutFixture : PrintFixture {
    PrintJob job{ws, surface};
    explicit LayoutFixture(int room = 105) {
        ps().LMrgn = kLeft;
        ps().RMrgn = RecordingSurface::kWidth - kLeft - room * kChar;
        surface.CurrentY = 1000;
        SetCodeStyle(job);
    }
    const RecordedPage& page() const { return surface.pages().first(); }
};
}  // namespace

TEST(CmntStart, FindsTheLastSpaceApostropheAfterTheLastQuotedArgument) {
    struct Case {
        const char* line;
        int expected;
    } cases[] = {
        {"x = 1 ' note", 6},
        {"Call Show(\"a ' b\")", 0},                 // the pair lies inside the quoted argument
        {"x = f(\"a\") ' one ' two", 17},             // the second pair after the closing
        {"Call Show(\"a ' b\") ' real", 19},
        {"no comment here", 0},
        {"'starts with the mark", 0},                // no space before it
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CmntStart(QString::fromLatin1(c.line)), c.expected) << c.line;
}

TEST(PrtCodeLine, SplitsCodeAndCommentIntoTheirStyles) {
    struct Case {
        const char* line;
        const char* code;     // "" when the code part records nothing
        const char* comment;  // "" when there is no comment part
    } cases[] = {
        {"x = 1 ' note", "x = 1", " ' note"},
        {"    ' indented", "   ", " ' indented"},
        {"' whole line", "", "' whole line"},
        {"Call Show(\"a ' b\")", "Call Show(\"a ' b\")", ""},
        {"x = f(\"a\") ' one ' two", "x = f(\"a\") ' one", " ' two"},
        {"    Rem old style", "    ", "Rem old style"},
        {"s = \"Rem inside\"", "s = \"", "Rem inside\""},
        {"x = 1 ' Rem both", "x = 1", " ' Rem both"},  // the earlier start holds the other
        {"Rem it's ' done", "", "Rem it's ' done"},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.ps().CodeItal = true;  // forced off for a line that fits
        PrtCodeLine(f.job, QString::fromLatin1(c.line));
        const QList<RecordedItem>& items = f.page().items;
        int i = 0;
        if (*c.code) {
            ASSERT_LT(i, items.size()) << c.line;
            EXPECT_EQ(items[i].text, QString::fromLatin1(c.code)) << c.line;
            EXPECT_EQ(items[i].x, kLeft);
            EXPECT_EQ(items[i].font.name, "Arial");
            EXPECT_FALSE(items[i].font.italic) << c.line;
            ++i;
        }
        if (*c.comment) {
            ASSERT_LT(i, items.size()) << c.line;
            EXPECT_EQ(items[i].text, QString::fromLatin1(c.comment)) << c.line;
            EXPECT_EQ(items[i].x, kLeft + kChar * qstrlen(c.code)) << c.line;
            EXPECT_EQ(items[i].font.name, "Courier New") << c.line;
            EXPECT_TRUE(items[i].font.italic) << c.line;
            ++i;
        }
        EXPECT_EQ(items.size(), i) << c.line;
        EXPECT_EQ(f.surface.CurrentY, 1000 + 192) << c.line;
        EXPECT_EQ(f.surface.CurrentX, 0);
    }
}

TEST(PrtCodeLine, EmptyLineTakesOneCodeLine) {
    LayoutFixture f;
    PrtCodeLine(f.job, QString());
    EXPECT_TRUE(f.surface.pages().isEmpty());
    EXPECT_EQ(f.surface.CurrentY, 1000 + 192);
}

TEST(PrtCodeLine, LineAsWideAsTheRoomIsNotWrapped) {
    LayoutFixture f(20);
    PrtCodeLine(f.job, QStringLiteral("aaaa bbbb cccc dddd "));  // exactly 20 characters
    EXPECT_EQ(words(f.page()), QStringList{"aaaa bbbb cccc dddd "});
}

TEST(PrtCodeLine, WideLineWrapsInTheCallersStyleWithMarks) {
    LayoutFixture f(20);
    f.ps().CodeItal = true;
    SetCodeStyle(f.job);
    PrtCodeLine(f.job, QStringLiteral("aaaa bbbb cccc dddd eeee ' c"));
    EXPECT_EQ(texts(f.page()), (QList<Text>{{1440, 1000, "aaaa"},
                                            {1824, 1000, " "},
                                            {1920, 1000, "bbbb"},
                                            {2304, 1000, " "},
                                            {2400, 1000, "cccc"},
                                            {2784, 1000, " "},
                                            {2880, 1000, "dddd"},
                                            {3264, 1000, " "},
                                            {3360, 1000, " \u00BB"},
                                            {1440, 1192, " \u00BB "},
                                            {1728, 1192, "eeee"},
                                            {2112, 1192, " "},
                                            {2208, 1192, "'"},
                                            {2304, 1192, " "},
                                            {2400, 1192, "c"}}));
    // Too wide for the page, the line keeps the code style, italic included; the comment is not set apart.
    for (const RecordedItem& it : f.page().items) {
        EXPECT_EQ(it.font.name, "Arial");
        EXPECT_TRUE(it.font.italic);
    }
    EXPECT_EQ(f.surface.CurrentY, 1000 + 2 * 192);
}

TEST(WrapLine, ContinuationLinesKeepTheIndentation) {
    LayoutFixture f(20);
    f.surface.CurrentX = kLeft;
    WrapLine(f.job, QStringLiteral("   aaaaaa bbbbbb cccccc"));
    const QList<Text> t = texts(f.page());
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t.at(t.size() - 2), (Text{kLeft + 3 * kChar, 1192, " \u00BB "}));
    EXPECT_EQ(t.last(), (Text{kLeft + 6 * kChar, 1192, "cccccc"}));
}

TEST(WrapLine, FirstWordThatDoesNotFitWhereTheTextBegins) {
    LayoutFixture f(20);
    f.surface.CurrentX = kLeft + 15 * kChar;
    WrapLine(f.job, QStringLiteral("toolongforhere x"));
    EXPECT_EQ(texts(f.page()), (QList<Text>{{kLeft + 15 * kChar, 1000, " \u00BB"},
                                            {kLeft, 1192, " \u00BB "},
                                            {kLeft + 3 * kChar, 1192, "toolongforhere"},
                                            {kLeft + 17 * kChar, 1192, " "},
                                            {kLeft + 18 * kChar, 1192, "x"}}));
}

TEST(WrapLine, WordWiderThanTheRoomRunsPastTheMargin) {
    LayoutFixture f(10);
    f.surface.CurrentX = kLeft;
    WrapLine(f.job, QStringLiteral("ab ") + QString(30, 'w'));
    const QList<Text> t = texts(f.page());
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[4], (Text{kLeft + 3 * kChar, 1192, QString(30, 'w')}));
}

TEST(WrapLine, TabsLineFeedsAndControlCharacters) {
    struct Case {
        double startColumn;  // in widths of "0" from the left margin
        const char* text;
        double endColumn;    // where the last word starts
    } cases[] = {
        {0, "\tb", 10},            // a tab at the margin moves to ten
        {0, "aaaaaaaaaa\tb", 20},  // a tab at exactly ten moves to twenty
        {0, "a\tb", 10},
        {9.5, "\tb", 20},          // 9.5 rounds to 10 (halves to even), so the next stop is 20
        {8.5, "\tb", 10},          // 8.5 rounds to 8
        {0, "a\t\tb", 20},
        {0, "a\x01\x02" "b", 1},  // other control characters print nothing but end the word
    };
    for (const Case& c : cases) {
        LayoutFixture f(105);
        f.surface.CurrentX = kLeft + c.startColumn * kChar;
        WrapLine(f.job, QString::fromLatin1(c.text));
        EXPECT_EQ(texts(f.page()).last(), (Text{kLeft + c.endColumn * kChar, 1000, "b"})) << c.text;
    }

    LayoutFixture f(105);
    f.surface.CurrentX = kLeft + 5 * kChar;
    WrapLine(f.job, QStringLiteral("a\nb"));
    EXPECT_EQ(texts(f.page()), (QList<Text>{{kLeft + 5 * kChar, 1000, "a"}, {kLeft, 1192, "b"}}));
}

TEST(PrtCodeLine, CommentTooWideInItsOwnStyleWrapsFromTheCodePart) {
    LayoutFixture f(20);
    f.ps().CmntSz = 12;  // 144 twips a character: the whole line no longer fits in the comment style
    PrtCodeLine(f.job, QStringLiteral("x = 1 ' abc defg"));
    const QList<Text> t = texts(f.page());
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[0], (Text{kLeft, 1000, "x = 1"}));
    // The comment part starts where the code part ended, with its blank as a word of its own.
    EXPECT_EQ(t[1], (Text{kLeft + 5 * kChar, 1000, " "}));
    EXPECT_EQ(t[2], (Text{kLeft + 5 * kChar + 144, 1000, "'"}));
    EXPECT_TRUE(words(f.page()).contains(" \u00BB"));
}
