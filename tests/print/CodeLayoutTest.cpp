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
    JobRequest request{JobKind::Code, false, {}, session.printDate};
    PrintJob job{ws, io, session.printSettings, request, surface};
    explicit LayoutFixture(int room = 105) {
        ps().LMrgn = kLeft;
        ps().RMrgn = RecordingSurface::kWidth - kLeft - room * kChar;
        surface.CurrentY = 1000;
        SetCodeStyle(job);
    }
    const RecordedPage& page() const { return surface.pages().first(); }
};
}  // namespace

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
        {"x = f(\"a\") ' one ' two", "x = f(\"a\")", " ' one ' two"},
        {"    ' MsgBox \"Error \" & n & \")\"", "   ", " ' MsgBox \"Error \" & n & \")\""},
        {"    Rem old style", "    ", "Rem old style"},
        {"s = \"Rem inside\"", "s = \"Rem inside\"", ""},
        {"x = 1 ' Rem both", "x = 1", " ' Rem both"},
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

TEST(PrtCodeLine, WideLineKeepsTheCallersStyleForTheCodeAndItsOwnForTheComment) {
    LayoutFixture f(20);
    f.ps().CodeItal = true;
    SetCodeStyle(f.job);
    PrtCodeLine(f.job, QStringLiteral("aaaa bbbb cccc dddd eeee ' c"));
    // The right margin is at 3360: "dddd" would leave no room for the mark after it.
    EXPECT_EQ(texts(f.page()), (QList<Text>{{1440, 1000, "aaaa"},
                                            {1824, 1000, " "},
                                            {1920, 1000, "bbbb"},
                                            {2304, 1000, " "},
                                            {2400, 1000, "cccc"},
                                            {2784, 1000, " "},
                                            {2880, 1000, " \u00BB"},
                                            {1440, 1192, " \u00BB "},
                                            {1728, 1192, "dddd"},
                                            {2112, 1192, " "},
                                            {2208, 1192, "eeee"},
                                            {2592, 1192, " "},
                                            {2688, 1192, "'"},
                                            {2784, 1192, " "},
                                            {2880, 1192, "c"}}));
    // Too wide for the page, the code keeps the caller's style, italic included; the comment its own.
    for (const RecordedItem& it : f.page().items) {
        const bool comment = it.y == 1192 && it.x >= 2592;
        EXPECT_EQ(it.font.name, comment ? "Courier New" : "Arial") << qPrintable(it.text) << " at " << it.x;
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

TEST(WrapLine, WordWiderThanALineIsBrokenInsideIt) {
    struct Case {
        int room;       // characters of the code font
        QString text;
    } cases[] = {
        {10, QStringLiteral("ab ") + QString(30, 'w')},
        {105, QStringLiteral("s = \"") + QString(300, 'x') + QStringLiteral("\"")},  // a long string constant
        {20, QString(300, 'y')},
    };
    for (const Case& c : cases) {
        LayoutFixture f(c.room);
        f.surface.CurrentX = kLeft;
        WrapLine(f.job, c.text);
        f.surface.PrintLine();
        const double margin = kLeft + c.room * kChar;
        int lines = 0;
        for (const RecordedItem& it : f.page().items) {
            EXPECT_LE(endX(it), margin) << qPrintable(it.text) << " room " << c.room;
            if (it.text == " \u00BB ") {
                EXPECT_EQ(it.x, kLeft);  // the text has no indentation of its own
                ++lines;
            }
        }
        EXPECT_GT(lines, 1) << c.room;
        EXPECT_EQ(unwrapped(f.page()), QStringList{c.text}) << c.room;
    }

    // Ten characters of room, the mark two: five of the word fit on each line after " » ".
    LayoutFixture f(10);
    f.surface.CurrentX = kLeft;
    WrapLine(f.job, QStringLiteral("ab ") + QString(30, 'w'));
    const QList<Text> t = texts(f.page());
    ASSERT_GE(t.size(), 6);
    EXPECT_EQ(t[2], (Text{kLeft + 3 * kChar, 1000, QString(5, 'w')}));
    EXPECT_EQ(t[3], (Text{kLeft + 8 * kChar, 1000, " \u00BB"}));
    EXPECT_EQ(t[4], (Text{kLeft, 1192, " \u00BB "}));
    EXPECT_EQ(t[5], (Text{kLeft + 3 * kChar, 1192, QString(5, 'w')}));
}

TEST(WrapLine, TextAndMarksEndInsideTheRightMargin) {
    // The mark " »" takes two characters: a line is broken before a word that would leave it no room.
    struct Case {
        int size;     // of the code font
        int room;     // in characters of an 8-point font
        QString text;
    } cases[] = {
        {8, 20, QStringLiteral("aaaa bbbb cccc ddddd eeee")},  // "ddddd" would end at the margin, its mark past it
        {8, 20, QStringLiteral("aaaa bbbb cccc dddd    eeee")},  // blanks run up to the margin
        {14, 105, QStringLiteral("    Call Report(\"A line long enough to wrap\", Total, Count, Average, Minimum, Maximum, "
                                 "Median, Deviation)")},
        {14, 105, QStringLiteral("x = 1\tAnother\tTabbed\tLine\tWith\tMany\tStops\tAcross\tThe\tWhole\tPage")},
    };
    for (const Case& c : cases) {
        LayoutFixture f(c.room);
        f.ps().CodeSz = c.size;
        SetCodeStyle(f.job);
        PrtCodeLine(f.job, c.text);
        const double margin = RecordingSurface::kWidth - f.ps().RMrgn;
        bool wrapped = false;
        for (const RecordedItem& it : f.page().items) {
            EXPECT_LE(endX(it), margin) << qPrintable(it.text) << " in " << qPrintable(c.text);
            wrapped = wrapped || it.text == " \u00BB";
        }
        EXPECT_TRUE(wrapped) << qPrintable(c.text);
    }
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

TEST(PrtCodeLine, WrappedCommentKeepsItsStyleAndTheLinesIndentation) {
    struct Case {
        const char* line;
        double indent;  // where continuation lines start, in code-font characters
    } cases[] = {
        {"        ' A comment long enough to need a second line of its own here", 8},
        {"    x = 1 ' A trailing comment that also needs a second line here", 4},
        {"' A whole-line comment at the margin that needs a second line", 0},
    };
    for (const Case& c : cases) {
        LayoutFixture f(40);
        f.ps().CmntSz = 10;  // the comment font differs from the code font, and is wider
        PrtCodeLine(f.job, QString::fromLatin1(c.line));
        const QList<RecordedItem>& items = f.page().items;
        bool continued = false;
        for (const RecordedItem& it : items) {
            if (it.y == 1000) continue;
            if (!continued) {
                EXPECT_EQ(it.text, " \u00BB ") << c.line;
                EXPECT_EQ(it.x, kLeft + c.indent * kChar) << c.line;
                continued = true;
            }
            EXPECT_EQ(it.font.name, "Courier New") << c.line << " " << qPrintable(it.text);
            EXPECT_TRUE(it.font.italic) << c.line;
            EXPECT_EQ(it.font.size, 10) << c.line;
        }
        EXPECT_TRUE(continued) << c.line;
        EXPECT_EQ(unwrapped(f.page()).join(QString()).remove(' '), QString::fromLatin1(c.line).remove(' '));
    }
}

TEST(PrtCodeLine, LineAdvancesByTheTallestFontOnIt) {
    struct Case {
        int code, comment;   // font sizes
        const char* line;
        double advance;      // to the next line
    } cases[] = {
        {11, 8, "x = 1 ' note", 11 * 24},      // a smaller comment font must not let the next line overprint
        {8, 11, "x = 1 ' note", 11 * 24},
        {11, 8, "' whole line", 8 * 24},       // only the comment font is used
        {11, 8, "x = 1", 11 * 24},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.ps().CodeSz = c.code;
        f.ps().CmntSz = c.comment;
        SetCodeStyle(f.job);
        PrtCodeLine(f.job, QString::fromLatin1(c.line));
        EXPECT_EQ(f.surface.CurrentY, 1000 + c.advance) << c.line << " code " << c.code << " comment " << c.comment;
    }

    // A wrapped commented line: its first printed line holds both fonts, the next only the comment's.
    LayoutFixture f(30);
    f.ps().CodeSz = 11;
    SetCodeStyle(f.job);
    PrtCodeLine(f.job, QStringLiteral("x = 1 ' a comment that runs on past the margin and on past it again"));
    QList<double> ys;
    for (const RecordedItem& it : f.page().items)
        if (ys.isEmpty() || ys.last() != it.y) ys << it.y;
    ASSERT_GE(ys.size(), 3);
    EXPECT_EQ(ys[1], 1000 + 11 * 24);
    EXPECT_EQ(ys[2], ys[1] + 8 * 24);
}

// Characters no font shows print as the escape of their byte in the comment style (its font and
// colour), wherever they stand, and are measured there in that font: what follows them starts where
// the escape ends, and the line takes the comment font's height.
TEST(PrtCodeLine, CharactersNoFontShowsPrintAsTheirEscapesInTheCommentStyle) {
    struct Piece {
        QString text;
        bool comment;  // in the comment style
    };
    struct Case {
        const char* name;
        QString line;
        QList<Piece> pieces;  // every text item, in order
        int lineSize;         // the font size the line advances by
    } cases[] = {
        {"in a string", "s = \"\x1b[0m\"", {{"s = \"", false}, {"<1B>", true}, {"[0m\"", false}}, 12},
        {"side by side", "t = \"\u0081\u008d\"", {{"t = \"", false}, {"<81><8D>", true}, {"\"", false}}, 12},
        {"in the comment part", "x = 1 ' \x7f", {{"x = 1", false}, {" ' <7F>", true}}, 12},
        {"nothing to show", "x = 1", {{"x = 1", false}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFixture f;
        f.ps().CmntSz = 12;
        f.ps().Cmnts = 0x0000FF;
        SetCodeStyle(f.job);
        PrtCodeLine(f.job, c.line);
        const QList<RecordedItem>& items = f.page().items;
        ASSERT_EQ(items.size(), c.pieces.size());
        double x = kLeft;
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, c.pieces[i].text);
            EXPECT_EQ(items[i].x, x) << qPrintable(items[i].text);
            EXPECT_EQ(items[i].font.name, c.pieces[i].comment ? "Courier New" : "Arial");
            EXPECT_EQ(items[i].color, c.pieces[i].comment ? 0x0000FFu : 0u);
            x = endX(items[i]);
        }
        EXPECT_EQ(f.surface.CurrentY, 1000 + c.lineSize * 24);
    }

    // A line of nothing but such characters, wider than the room, is broken inside the margin.
    LayoutFixture f(20);
    PrtCodeLine(f.job, QString(40, QChar(0x1b)));
    QString printed;
    for (const RecordedItem& it : f.page().items) {
        EXPECT_LE(endX(it), kLeft + 20 * kChar) << qPrintable(it.text);
        if (!it.text.contains(QChar(0x00BB))) printed += it.text;
    }
    EXPECT_EQ(printed, QString("<1B>").repeated(40));
}

TEST(TabStops, TheSameOnFittingAndWrappedLines) {
    // Stops every ten widths of "0" in the font of the text before the tab, from the left margin.
    struct Case {
        QString line;
        const char* word;   // the word after the tab
        double x;           // where it starts
        int cmntSz;
        bool wraps;
    } cases[] = {
        {"0123456789\tX", "X", kLeft + 20 * kChar, 8, false},
        {"0123456789\tX " + QStringLiteral("tail ").repeated(25), "X", kLeft + 20 * kChar, 8, true},
        {"\t\t\t\t\t\tsix", "six", kLeft + 60 * kChar, 8, false},
        {"\t\t\t\t\t\t\t\teight", "eight", kLeft + 80 * kChar, 8, false},
        {"x = 1 ' a\tb", "b", kLeft + 10 * 120, 10, false},  // in the comment: measured in its 10-point font
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        f.ps().CmntSz = c.cmntSz;
        PrtCodeLine(f.job, c.line);
        const RecordedItem it = find(f.page(), QString::fromLatin1(c.word));
        EXPECT_EQ(it.x, c.x) << qPrintable(c.line);
        EXPECT_EQ(words(f.page()).contains(" \u00BB"), c.wraps) << qPrintable(c.line);
        for (const RecordedItem& item : f.page().items) EXPECT_FALSE(item.text.contains('\t')) << qPrintable(c.line);
    }
}
