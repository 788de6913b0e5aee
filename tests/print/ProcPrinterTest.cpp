// Code jobs on the recording surface: procedures and declarations, page breaks and continuation
// marks, continuous printing. With the default settings the header takes two 240-twip lines, the
// rule and an empty line (body from 720), a procedure's first line 216 (9 points), a code line 192
// (8 points); the body is full from 15120 - 4 x 216 = 14256 on; the left margin is 1152.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>

#include "PrintFixture.h"
#include "session/Browsing.h"

using namespace v32;
using namespace v32test;

namespace {
constexpr double kLeft = 1152;
constexpr double kBody = 720;

const QByteArray kModule = crlf({"Attribute VB_Name = \"modUtil\"", "Public Counter As Long", "", "Sub Main ()",
                                 "    Counter = 0 ' reset", "End Sub", "", "Function Twice (n As Long) As Long",
                                 "    Twice = n * 2", "End Function"});

// A module whose Sub Long has `body` code lines before its end line.
QByteArray longModule(int body, const char* header = "Sub Long ()") {
    QByteArray out = "Attribute VB_Name = \"modLong\"\r\n";
    out += QByteArray(header) + "\r\n";
    for (int i = 1; i <= body; ++i) out += "    x = " + QByteArray::number(i) + "\r\n";
    out += "End Sub\r\nSub Other ()\r\n    y = 1\r\nEnd Sub\r\n";
    return out;
}
}  // namespace

TEST(CodeJob, EachProcedureOnItsOwnPage) {
    PrintFixture f;
    f.open(1, "modUtil.bas", kModule);
    f.select({"Sub Main ()", "Function Twice (n As Long) As Long"});
    const JobResult r = f.print();

    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    // The list is sorted: the Function comes first.
    EXPECT_EQ(texts(pages[0]), (QList<Text>{{10200, 0, "modutil.bas"},
                                            {11520 - 15 * 120, 240, "Function Twice "},
                                            {kLeft, kBody, "Function Twice (n As Long) As Long"},
                                            {kLeft, 936, "    Twice = n * 2"},
                                            {kLeft, 1128, "End Function"},
                                            {10332, 14688, "05-Dec-2026"}}));
    EXPECT_EQ(texts(pages[1]), (QList<Text>{{10200, 0, "modutil.bas"},
                                            {11520 - 9 * 120, 240, "Sub Main "},
                                            {kLeft, kBody, "Sub Main ()"},
                                            {kLeft, 936, "    Counter = 0"},
                                            {kLeft + 15 * 96, 936, " ' reset"},
                                            {kLeft, 1128, "End Sub"},
                                            {10332, 14688, "05-Dec-2026"}}));
    EXPECT_EQ(pages[1].number, 2);
    const QList<RecordedItem> rules = lines(pages[1]);
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0].y, 480);
    EXPECT_EQ(rules[1].y, 14472);

    const RecordedItem first = find(pages[1], "Sub Main ()");
    EXPECT_EQ(first.font.size, 9);
    EXPECT_TRUE(first.font.bold);
    EXPECT_EQ(find(pages[1], " ' reset").font.name, "Courier New");
    EXPECT_EQ(r.PageCount, 2);
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(r.output, QString());  // an in-memory record goes nowhere
    EXPECT_FALSE(r.discarded);
    EXPECT_EQ(f.io.cancelPrintShown, (QVector<bool>{true, false}));
    EXPECT_FALSE(f.ws.jobRunning);
}

TEST(CodeJob, ProcedureFirstLineIsUprightWhateverTheItalicSwitches) {
    PrintFixture f;
    f.ps().ProcedureItal = true;
    f.ps().CodeItal = true;
    f.open(1, "modUtil.bas", kModule);
    f.select({"(declarations)", "Sub Main ()"});
    f.print();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(find(pages[0], "(declarations)").font.italic);
    EXPECT_TRUE(find(pages[0], "Attribute VB_Name = \"modUtil\"").font.italic);  // printed unaltered
    EXPECT_FALSE(find(pages[0], "Public Counter As Long").font.italic);        // a fitting code line
    EXPECT_FALSE(find(pages[1], "Sub Main ()").font.italic);
}

TEST(CodeJob, Declarations) {
    struct Case {
        const char* name;
        const char* entry;
        QByteArray file;
        QStringList printed;
    } cases[] = {
        {"module: the first line prints unaltered", "m.bas",
         crlf({"Attribute VB_Name = \"m\"", "Public X As Long", "", "Sub A ()", "End Sub"}),
         {"(declarations)", "Attribute VB_Name = \"m\"", "Public X As Long"}},
        {"VB4 form: the description is left out", "F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "   Caption = \"F\"", "   Begin VB.Label L", "   End", "End",
               "Attribute VB_Name = \"F\"", "Option Explicit", "Private Sub Form_Load ()", "End Sub"}),
         {"(declarations)", "Attribute VB_Name = \"F\"", "Option Explicit"}},
        {"VB6 form with object lines", "F.frm",
         crlf({"VERSION 5.00", "Object = \"{0}#1.0#0\"; \"x.ocx\"", "Begin VB.Form F", "END",
               "Attribute VB_Name = \"F\"", "Dim Y"}),
         {"(declarations)", "Attribute VB_Name = \"F\"", "Dim Y"}},
        {"description without an end runs to the end of the file", "F.frm",
         crlf({"VERSION 4.00", "Begin VB.Form F", "   Caption = \"F\""}), {"(declarations)"}},
    };
    for (const Case& c : cases) {
        PrintFixture f;
        f.open(0, c.entry, c.file);
        // A form lists "(declarations)" only when something follows its description; printing does
        // not depend on that.
        ListState& procs = f.ws.pages[0].lstProcFunc;
        if (!procs.items.contains(u"(declarations)")) procs.Add("(declarations)");
        f.select({"(declarations)"});
        f.print();
        ASSERT_EQ(f.surface.pages().size(), 1) << c.name;
        QStringList body = words(f.surface.pages()[0]);
        body = body.mid(1, body.size() - 2);  // without the file name and the date
        EXPECT_EQ(body, c.printed) << c.name;
        EXPECT_TRUE(f.io.messages.isEmpty() || f.io.messages[0].title != "File Error") << c.name;
    }
}

TEST(CodeJob, BlockEndsOnlyAtAnEndLineInTheFirstColumn) {
    PrintFixture f;
    f.open(1, "m.bas", crlf({"' Sub Main () is called first", "Sub Main ()", "    x = 1", "    End Sub", "    y = 2",
                             "End Sub", "Sub Next ()", "End Sub"}));
    f.select({"Sub Main ()"});
    f.print();
    QStringList body = words(f.surface.pages()[0]).mid(2);
    body.removeLast();
    // The block starts at the procedure's header, not at a comment quoting it (which belongs to the
    // declarations at the top of the file).
    EXPECT_EQ(body, (QStringList{"Sub Main ()", "    x = 1", "    End Sub", "    y = 2", "End Sub"}));
}

// Comments that quote a procedure's header, before it or before another one, print where they stand:
// with the procedure that follows them. Each procedure prints from its own header.
TEST(CodeJob, CommentsQuotingAHeaderAreNotTheProcedure) {
    const QByteArray module = crlf({"Sub P()", "End Sub", "' see Sub D() below", "Sub C()", "End Sub", "' for D",
                                    "Sub D()", "    MsgBox \"Sub C()\"", "End Sub"});
    struct Case {
        QStringList entries;
        QStringList printed;  // the body lines of the first page
    } const cases[] = {
        {{"Sub D()"}, {"' for D", "Sub D()", "    MsgBox \"Sub C()\"", "End Sub"}},
        {{"Sub C()"}, {"' see Sub D() below", "Sub C()", "End Sub"}},
    };
    for (const Case& c : cases) {
        PrintFixture f;
        f.open(1, "m.bas", module);
        f.select(c.entries);
        f.print();
        ASSERT_FALSE(f.surface.pages().isEmpty());
        QStringList body = words(f.surface.pages()[0]).mid(2);
        body.removeLast();
        EXPECT_EQ(body, c.printed) << c.entries.join(',').toStdString();
        // The header in the procedure's style, the comment in the comments'.
        EXPECT_TRUE(find(f.surface.pages()[0], c.entries.first()).font.bold);
        EXPECT_TRUE(find(f.surface.pages()[0], c.printed.first()).font.italic);
    }
}

TEST(CodeJob, ProcedureWithoutEndLineEndsAtTheEndOfTheFile) {
    PrintFixture f;
    f.open(1, "m.bas", "Sub Main ()\r\n    x = 1");
    f.select({"Sub Main ()"});
    f.print();
    const QStringList all = words(f.surface.pages()[0]);
    EXPECT_EQ(all.mid(2, 2), (QStringList{"Sub Main ()", "    x = 1"}));
    EXPECT_EQ(all.size(), 5);
}

TEST(CodeJob, LastLineOfTheFileAsProcedureHeaderPrintsOnce) {
    PrintFixture f;
    f.open(1, "m.bas", "Attribute VB_Name = \"m\"\r\nSub Last ()");
    f.select({"Sub Last ()"});
    f.print();
    EXPECT_EQ(words(f.surface.pages()[0]).count("Sub Last ()"), 1);
}

TEST(PageBreak, PageFullRightAfterTheEndLine) {
    // Page per procedure: 69 code lines and the end line, the 70th body line and the first to reach
    // 14256. No page follows that would hold only the header and the footer.
    PrintFixture page;
    page.open(1, "modLong.bas", longModule(69));
    page.select({"Sub Long ()"});
    const JobResult r = page.print();
    ASSERT_EQ(page.surface.pages().size(), 1);
    EXPECT_EQ(find(page.surface.pages()[0], "End Sub").y, 936 + 69 * 192);
    EXPECT_EQ(r.PageCount, 1);

    // Continuous: the end line ends at 14352, so the next procedure starts the next page, under the
    // header, with its empty line and no continuation mark.
    PrintFixture continuous;
    continuous.ps().PrntContinuous = true;
    continuous.open(1, "modLong.bas", longModule(69));
    continuous.select({"Sub Long ()", "Sub Other ()"});
    continuous.printContinuous();
    const QList<RecordedPage>& pages = continuous.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(find(pages[0], "End Sub").y, 912 + 69 * 192);
    EXPECT_EQ(texts(pages[1]), (QList<Text>{{10200, 0, "modlong.bas"},
                                            {kLeft, 480 + 216, "Sub Other ()"},
                                            {kLeft, 912, "    y = 1"},
                                            {kLeft, 1104, "End Sub"},
                                            {10332, 14688, "05-Dec-2026"}}));
}

TEST(PageBreak, ContinuedProcedureShowsTheMarkThenAnEmptyLine) {
    PrintFixture f;
    f.ps().ProcN = 0x0000FF;
    f.open(1, "modLong.bas", longModule(80));
    f.select({"Sub Long ()"});
    const JobResult r = f.print();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(texts(pages[0]).at(texts(pages[0]).size() - 2), (Text{kLeft, 936 + 69 * 192, "    x = 70"}));
    EXPECT_EQ(words(pages[0]).last(), "05-Dec-2026");  // the footer of the page that broke

    const QList<Text> t = texts(pages[1]);
    ASSERT_GE(t.size(), 4);
    EXPECT_EQ(t[2], (Text{kLeft, kBody, "[ Sub Long () (continued) ]"}));
    EXPECT_EQ(t[3], (Text{kLeft, kBody + 2 * 216, "    x = 71"}));
    const RecordedItem mark = find(pages[1], "[ Sub Long () (continued) ]");
    EXPECT_EQ(mark.font.size, 9);
    EXPECT_EQ(mark.color, 0x0000FFu);
    EXPECT_EQ(find(pages[1], "    x = 71").color, 0u);
    EXPECT_EQ(r.PageCount, 2);
}

// A mark too wide for the room is shortened as a header line is, to one line with the empty line
// under it: broken over lines, a mark in a large font could fill its page.
TEST(PageBreak, ContinuationMarkTooWideIsShortenedToOneLine) {
    PrintFixture f;
    // The header fits the room (87 characters of 108 twips in 10368, 96 in all) but the mark does not.
    const QByteArray header = "Sub " + QByteArray(80, 'A') + " ()";
    f.open(1, "modLong.bas", longModule(80, header.constData()));
    f.select({QString::fromLatin1(header)});
    f.print();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    const QString mark = "[ " + QString::fromLatin1(header.left(79)) + "\u2026 (continued) ]";
    ASSERT_EQ(mark.size(), 96);
    const RecordedItem shown = find(pages[1], mark);
    ASSERT_EQ(shown.text, mark) << qPrintable(words(pages[1]).join('|'));
    EXPECT_FALSE(words(pages[1]).contains(" \u00BB"));
    EXPECT_EQ(find(pages[1], "    x = 71").y, shown.y + 2 * 216);
}

TEST(ContinuousJob, ProceduresFollowEachOtherUnderOneHeader) {
    PrintFixture f;
    f.ps().PrntContinuous = true;
    f.open(1, "modUtil.bas", kModule);
    f.select({"(declarations)", "Sub Main ()", "Function Twice (n As Long) As Long"});
    const JobResult r = f.printContinuous();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 1);
    // One header line (no procedure name when continuous), so the body starts at 480.
    EXPECT_EQ(texts(pages[0]), (QList<Text>{{10200, 0, "modutil.bas"},
                                            {kLeft, 480, "(declarations)"},
                                            {kLeft, 696, "Attribute VB_Name = \"modUtil\""},
                                            {kLeft, 888, "Public Counter As Long"},
                                            {kLeft, 1080 + 192 + 216, "Function Twice (n As Long) As Long"},
                                            {kLeft, 1704, "    Twice = n * 2"},
                                            {kLeft, 1896, "End Function"},
                                            {kLeft, 2088 + 216, "Sub Main ()"},
                                            {kLeft, 2520, "    Counter = 0"},
                                            {kLeft + 15 * 96, 2520, " ' reset"},
                                            {kLeft, 2712, "End Sub"},
                                            {10332, 14688, "05-Dec-2026"}}));
    EXPECT_EQ(r.PageCount, 1);
}

TEST(ContinuousJob, BlockStartingLowOnThePageBreaksAfterItsFirstBodyLine) {
    PrintFixture f;
    f.ps().PrntContinuous = true;
    // The body starts at 480 (one header line); Sub Long's first line ends at 912 and its 67 body
    // lines at 13776. Sub Other's empty line and first line follow without a page-full test (the first
    // line ends at 14208, past nothing yet); its first body line ends at 14400 and only then the page breaks.
    f.open(1, "modLong.bas", longModule(66));
    f.select({"Sub Long ()", "Sub Other ()"});
    const JobResult r = f.printContinuous();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(find(pages[0], "Sub Other ()").y, 13992);
    EXPECT_EQ(find(pages[0], "    y = 1").y, 14208);
    const QList<Text> t = texts(pages[1]);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1], (Text{kLeft, 480, "[ Sub Other () (continued) ]"}));
    EXPECT_EQ(t[2], (Text{kLeft, 912, "End Sub"}));
    EXPECT_EQ(r.PageCount, 2);
}

namespace {
// Body text never reaches the footer: every text above the footer rule ends above it, and none
// starts on a full page (at or below 14256 less the bottom margin); below the rule only the footer.
void expectBodyClearOfFooter(const PrintFixture& f) {
    const double rule = 15120 - 3 * 216 - f.session.printSettings.BMrgn;
    const double full = rule - 216;
    for (const RecordedPage& page : f.surface.pages())
        for (const RecordedItem& it : page.items) {
            if (it.kind != RecordedItem::Text) continue;
            if (it.y >= rule) {
                EXPECT_EQ(it.text, "05-Dec-2026") << "page " << page.number;
            } else {
                EXPECT_LE(it.y + lineHeight(it), rule) << qPrintable(it.text) << " page " << page.number;
                EXPECT_LT(it.y, full) << qPrintable(it.text) << " page " << page.number;
            }
        }
}
}  // namespace

TEST(ContinuousJob, ProcedureStartsOnTheNextPageWhenItsFirstLinesHaveNoRoom) {
    // Sub Long ends at 912 + (body + 1) x 192; Sub Other's empty line, first line and first body
    // line follow, 216 + 216 + 192. The page is full from 14256 on, the footer rule at 14472.
    struct Case {
        int body;
        bool nextPage;
    } cases[] = {
        {68, true},   // the first line would cross the footer rule, its body line stand beside the date
        {67, true},   // the first line fits, its first body line would start on a full page
        {66, false},  // both fit: the block starts here and breaks after its first body line
    };
    for (const Case& c : cases) {
        PrintFixture f;
        f.ps().PrntContinuous = true;
        f.open(1, "modLong.bas", longModule(c.body));
        f.select({"Sub Long ()", "Sub Other ()"});
        f.printContinuous();
        const QList<RecordedPage>& pages = f.surface.pages();
        ASSERT_EQ(pages.size(), 2) << c.body;
        EXPECT_EQ(words(pages[0]).contains("Sub Other ()"), !c.nextPage) << c.body;
        if (c.nextPage) {
            EXPECT_EQ(find(pages[1], "Sub Other ()").y, 480 + 216) << c.body;
            EXPECT_FALSE(words(pages[1]).contains("[ Sub Other () (continued) ]")) << c.body;
        }
        expectBodyClearOfFooter(f);
    }
}

TEST(PageBreak, WrappedLineGoesOnToTheNextPageWhenThePageFills) {
    // The long line comes at 936 + 67 x 192 = 13800 and wraps into five printed lines of 192: the
    // third would start on a full page, so the page breaks there, in the middle of the line.
    const QByteArray wide = "    Call Report(" + QByteArray("Argument, ").repeated(40) + "Last)";
    QByteArray file = "Sub Long ()\r\n";
    for (int i = 1; i <= 67; ++i) file += "    x = " + QByteArray::number(i) + "\r\n";
    file += wide + "\r\n    y = 1\r\nEnd Sub\r\n";
    for (int size : {8, 14}) {
        PrintFixture f;
        f.ps().CodeSz = size;
        f.open(1, "modLong.bas", file);
        f.select({"Sub Long ()"});
        f.print();
        const QList<RecordedPage>& pages = f.surface.pages();
        ASSERT_GE(pages.size(), 2) << size;
        expectBodyClearOfFooter(f);
        // Every piece of the line is printed once, and the pieces continue under the mark.
        QString printed;
        for (const RecordedPage& page : pages)
            for (const QString& w : words(page))
                if (w.contains("Argument") || w.startsWith("Call") || w.startsWith("Last")) printed += w;
        EXPECT_EQ(printed, QString::fromLatin1(wide).remove(' ')) << size;
        const QStringList next = words(pages.last());
        if (size == 8) {
            ASSERT_GE(next.size(), 4);
            EXPECT_EQ(next[2], "[ Sub Long () (continued) ]");
            EXPECT_EQ(next[3], " \u00BB ");  // the line goes on, marked as continued
        }
    }
}

TEST(CodeJob, LinesBetweenProceduresPrintWithTheProcedureThatFollows) {
    // Comment blocks, a commented-out procedure and blank lines between procedures, and a note after
    // the last one.
    const QByteArray file = crlf({"Attribute VB_Name = \"m\"", "Option Explicit", "' About First", "Sub First ()",
                                  "    a = 1", "End Sub", "", "", "' Retired, kept for reference:",
                                  "' Sub Retired ()", "'     b = 0", "' End Sub", "", "' About Second",
                                  "Sub Second ()", "    b = 1", "End Sub", "", "' A note after the last procedure",
                                  "", ""});
    const QStringList declarations{"(declarations)", "Attribute VB_Name = \"m\"", "Option Explicit", "' About First"};
    const QStringList first{"Sub First ()", "    a = 1", "End Sub"};
    const QStringList second{"' Retired, kept for reference:", "' Sub Retired ()", "'     b = 0", "' End Sub",
                             "' About Second", "Sub Second ()", "    b = 1", "End Sub",
                             "' A note after the last procedure"};

    PrintFixture f;
    f.open(1, "m.bas", file);
    f.select({"(declarations)", "Sub First ()", "Sub Second ()"});
    f.print();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 3);
    auto body = [](const RecordedPage& page) {
        QStringList w = words(page);
        return w.mid(2, w.size() - 3);  // without the file name, the procedure name and the date
    };
    EXPECT_EQ(words(pages[0]).mid(1, words(pages[0]).size() - 2), declarations);
    EXPECT_EQ(body(pages[1]), first);
    EXPECT_EQ(body(pages[2]), second);
    EXPECT_EQ(words(pages[2])[1], "Sub Second ");  // the header still names the procedure
    // The leading lines start the body; the blank line among them keeps its place; the procedure's
    // first line follows in its own style.
    EXPECT_EQ(find(pages[2], "' Retired, kept for reference:").y, kBody);
    EXPECT_EQ(find(pages[2], "' About Second").y, kBody + 5 * 192);
    const RecordedItem header = find(pages[2], "Sub Second ()");
    EXPECT_EQ(header.y, kBody + 6 * 192);
    EXPECT_TRUE(header.font.bold);
    EXPECT_EQ(find(pages[2], "' About Second").font.name, "Courier New");

    // Continuous: the empty line that parts two procedures stands above the leading lines.
    PrintFixture c;
    c.ps().PrntContinuous = true;
    c.open(1, "m.bas", file);
    c.select({"(declarations)", "Sub First ()", "Sub Second ()"});
    c.printContinuous();
    ASSERT_EQ(c.surface.pages().size(), 1);
    const RecordedPage& page = c.surface.pages()[0];
    QStringList all = words(page);
    EXPECT_EQ(all.mid(1, all.size() - 2), declarations + first + second);
    EXPECT_EQ(find(page, "' Retired, kept for reference:").y, find(page, "End Sub").y + 192 + 216);
}

TEST(CodeJob, WhichLinesGoWithAProcedure) {
    // The lines printed for "Sub B ()", less its own header, body and end line.
    struct Case {
        const char* name;
        QByteArray file;
        QStringList before, after;
    } cases[] = {
        {"blank lines directly after the previous end are left out, later ones kept",
         crlf({"Sub A ()", "End Sub", "", " ", "' one", "", "' two", "Sub B ()", "End Sub", "Sub C ()", "End Sub"}),
         {"' one", "' two"}, {}},
        {"a first procedure has none: the lines before it are the declarations",
         crlf({"' declarations", "Sub B ()", "End Sub", "Sub C ()", "End Sub"}), {}, {}},
        {"lines after a procedure without an end line are its own",
         crlf({"Sub A ()", "' inside A", "Sub B ()", "End Sub", "Sub C ()", "End Sub"}), {}, {}},
        {"the last procedure takes the lines after its end, without the blank ones around them",
         crlf({"Sub A ()", "End Sub", "Sub B ()", "End Sub", "", "' note", "", "' more", "", ""}), {},
         {"' note", "", "' more"}},
        {"lines after the end lead the next procedure, not this one",
         crlf({"Sub B ()", "End Sub", "' about C", "Sub C ()", "End Sub"}), {}, {}},
        {"a stray end line among them is printed too",
         crlf({"Sub A ()", "End Sub", "' one", "End Sub", "' two", "Sub B ()", "End Sub"}),
         {"' one", "End Sub", "' two"}, {}},
    };
    for (const Case& c : cases) {
        PrintFixture f;
        f.open(1, "m.bas", c.file);
        f.select({"Sub B ()"});
        f.print();
        ASSERT_EQ(f.surface.pages().size(), 1) << c.name;
        QStringList body = unwrapped(f.surface.pages()[0]);
        body = body.mid(2, body.size() - 3);
        const QStringList expected = c.before + QStringList{"Sub B ()", "End Sub"} + c.after;
        QStringList expectedRows;
        for (const QString& l : expected)
            if (!l.isEmpty()) expectedRows << l;
        EXPECT_EQ(body, expectedRows) << c.name;
    }
}

TEST(CodeJob, NothingSelected) {
    PrintFixture page;
    page.open(1, "modUtil.bas", kModule);
    EXPECT_EQ(page.print().PageCount, 0);
    EXPECT_TRUE(page.surface.pages().isEmpty());  // no page at all

    PrintFixture continuous;
    continuous.ps().PrntContinuous = true;
    continuous.open(1, "modUtil.bas", kModule);
    continuous.printContinuous();
    ASSERT_EQ(continuous.surface.pages().size(), 1);  // header and footer only
    EXPECT_EQ(words(continuous.surface.pages()[0]), (QStringList{"modutil.bas", "05-Dec-2026"}));
}

TEST(CodeJob, SourceThatCannotBeOpenedGivesHeaderAndFooterOnly) {
    PrintFixture f;
    f.open(1, "modUtil.bas", kModule);
    f.select({"Sub Main ()"});
    QFile::remove(f.dir.file("modUtil.bas"));
    f.print();
    ASSERT_EQ(f.surface.pages().size(), 1);
    EXPECT_EQ(words(f.surface.pages()[0]), (QStringList{"modutil.bas", "Sub Main ", "05-Dec-2026"}));
}

TEST(CodeJob, DecliningAFileThatIsNotASourceDiscardsTheJob) {
    PrintFixture f;
    f.open(0, "Odd.frm", crlf({"Attribute VB_Name = \"Odd\"", "Sub A ()", "End Sub", "Sub B ()", "End Sub"}));
    f.select({"Sub A ()", "Sub B ()"});
    f.io.answers = {Answer::No};
    f.session.autoUpdate = true;
    const JobResult r = f.print();
    ASSERT_EQ(f.io.messages.size(), 1);  // no compare file question follows
    EXPECT_EQ(f.io.messages[0].text, "This may not be a valid VB3 or VB4 file.");
    EXPECT_EQ(f.io.messages[0].title, "File Error");
    EXPECT_TRUE(r.discarded);
    EXPECT_TRUE(f.surface.aborted());
    EXPECT_FALSE(f.ws.pages[0].lstProcFunc.AnySelected());
    // The second entry was deselected before its turn: only the first got a page.
    ASSERT_EQ(f.surface.pages().size(), 1);
    EXPECT_FALSE(words(f.surface.pages()[0]).contains("Sub B ()"));
}

TEST(CodeJob, CancelPrintDiscardsTheJobAndSkipsTheCompareUpdate) {
    PrintFixture f;
    f.session.autoUpdate = true;
    f.open(1, "modUtil.bas", kModule);
    f.select({"Sub Main ()", "Function Twice (n As Long) As Long"});
    f.io.onEvents = [&] { f.ws.trackers.PrtCancel = true; };
    const JobResult r = f.print();
    EXPECT_TRUE(r.discarded);
    EXPECT_TRUE(f.surface.aborted());
    EXPECT_TRUE(f.surface.pages().isEmpty());  // cancelled as the job began: nothing was drawn
    EXPECT_TRUE(f.io.messages.isEmpty());
    EXPECT_EQ(f.io.panel1, QString());
}

TEST(CodeJob, CompareFileIsOfferedAfterPrintedCodeOnlyWhenTheNoticeIsOn) {
    for (bool notice : {true, false}) {
        PrintFixture f;
        f.ws.project.ProjDir = f.dir.path();
        f.session.autoUpdate = notice;
        f.open(1, "modUtil.bas", kModule);
        f.select({"Sub Main ()"});
        f.print();
        ASSERT_EQ(f.io.messages.size(), notice ? 1 : 0);
        if (notice) {
            EXPECT_TRUE(f.io.messages[0].text.contains("does not exist.")) << qPrintable(f.io.messages[0].text);
        }
    }
}

TEST(CodeJob, FormFirstLineIsCheckedOncePerJob) {
    // Lines are numbered over the whole job, so only the job's first line read meets the check.
    for (const bool continuous : {false, true}) {
        PrintFixture f;
        f.open(0, "Odd.frm", crlf({"Attribute VB_Name = \"Odd\"", "Sub A ()", "End Sub", "Sub B ()", "End Sub"}));
        f.select({"Sub A ()", "Sub B ()"});
        f.io.answers = {Answer::Yes};
        f.ps().PrntContinuous = continuous;
        const JobResult r = continuous ? f.printContinuous() : f.print();
        EXPECT_FALSE(r.discarded) << continuous;
        ASSERT_EQ(f.io.messages.size(), 1) << continuous;
        EXPECT_EQ(f.io.messages[0].text, "This may not be a valid VB3 or VB4 file.");
        QStringList printed;
        for (const RecordedPage& p : f.surface.pages()) printed += words(p);
        EXPECT_TRUE(printed.contains("Sub A ()")) << continuous;
        EXPECT_TRUE(printed.contains("Sub B ()")) << continuous;
    }
}

namespace {
// A page's items, each as one row of everything the record keeps of it.
QStringList rows(const RecordedPage& page) {
    QStringList out;
    for (const RecordedItem& it : page.items)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                   .arg(it.kind)
                   .arg(it.x)
                   .arg(it.y)
                   .arg(it.x2)
                   .arg(it.y2)
                   .arg(it.text, it.font.name)
                   .arg(it.font.size)
                   .arg(it.font.bold)
                   .arg(it.font.italic)
                   .arg(it.color);
    return out;
}
QList<QStringList> allRows(const QList<RecordedPage>& pages) {
    QList<QStringList> out;
    for (const RecordedPage& p : pages) out << rows(p);
    return out;
}
}  // namespace

TEST(CodeJob, EachProcedurePrintsAsItDoesAlone) {
    // However many procedures a job prints and wherever they stand, each gets the pages a job printing
    // it alone gives it: the lines before it, the first line that holds its text (a comment quoting
    // it, a longer header around it), line ends of every kind.
    const QByteArray module =
        "Attribute VB_Name = \"m\"\r\n"
        "' The declarations name Sub Gamma () in a comment\r\n"
        "Public Counter As Long\n"
        "\r\n"
        "' about Alpha\r\n"
        "Sub Alpha ()\r\n"
        "    ' calls Private Sub Beta (x As Long) later\r\n"
        "  End Sub\r\n"
        "    Counter = 2\r"
        "End Sub\r\n"
        "\r\n"
        "' between\r\n"
        "End Sub\r\n"
        "' after a stray end\r\n"
        "Private Sub Beta (x As Long)\r\n"
        "\tx = x + 1 ' tab first\r\n"
        "End Sub\r\n"
        "Sub Beta (x As Long)\r\n"
        "    x = 2\r\n"
        "End Sub\r\n"
        "\tSub Gamma ()\r\n"
        "Sub Gamma ()\r\n"
        "End Sub\r\n"
        "Sub Alpha ()\r\n"
        "End Sub\r\n"
        "Function Open () As Long\r\n"
        "    Open = 1\r\n"
        "\r\n"
        "' trailing\r\n";
    struct Case {
        const char* name;
        QByteArray listed;   // the file when its procedures were listed
        QByteArray printed;  // the file when it is printed
    } cases[] = {
        {"as listed", module, module},
        {"changed since it was listed", module,
         QByteArray(module).replace("Sub Gamma ()", "Sub Delta ()").replace("Function Open", "' Function Open")},
    };
    for (const Case& c : cases) {
        PrintFixture all;
        all.open(1, "m.bas", c.listed);
        all.dir.write("m.bas", c.printed);
        const int count = all.ws.pages[1].lstProcFunc.count();
        for (int i = 0; i < count; ++i) all.ws.pages[1].lstProcFunc.SetSelected(i, true);
        all.print();

        QList<QStringList> alone;
        for (int i = 0; i < count; ++i) {
            PrintFixture one;
            one.open(1, "m.bas", c.listed);
            one.dir.write("m.bas", c.printed);
            one.ws.pages[1].lstProcFunc.SetSelected(i, true);
            one.print();
            alone += allRows(one.surface.pages());
        }
        EXPECT_EQ(allRows(all.surface.pages()), alone) << c.name;
    }
}

TEST(CodeJob, SourceChangedDuringTheJobPrintsAsTheJobReadIt) {
    // The file is read once, when the job starts: deleted, cut short or rewritten once the first
    // line is on paper, it still prints whole.
    const QByteArray module = longModule(150) + "Sub Third ()\r\n    z = 3\r\nEnd Sub\r\n";
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
    } cases[] = {
        {"deleted", [](const QString& path) { QFile::remove(path); }},
        {"cut short", [](const QString& path) { QFile(path).resize(40); }},
        {"rewritten", [](const QString& path) {
             QFile f(path);
             if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("Sub Other ()\r\n    w = 0\r\nEnd Sub\r\n");
         }},
    };
    for (const Case& c : cases) {
        for (const bool continuous : {false, true}) {
            const QStringList entries{"Sub Long ()", "Sub Other ()", "Sub Third ()"};
            PrintFixture undisturbed;
            undisturbed.ps().PrntContinuous = continuous;
            undisturbed.open(1, "modLong.bas", module);
            undisturbed.select(entries);
            continuous ? undisturbed.printContinuous() : undisturbed.print();

            PrintFixture f;
            f.ps().PrntContinuous = continuous;
            f.open(1, "modLong.bas", module);
            f.select(entries);
            bool changed = false;
            f.io.onEvents = [&] {
                if (changed || f.surface.PagesOutput() == 0) return;
                c.change(f.dir.file("modLong.bas"));
                changed = true;
            };
            const JobResult r = continuous ? f.printContinuous() : f.print();
            EXPECT_TRUE(changed) << c.name;
            EXPECT_FALSE(r.discarded) << c.name;
            EXPECT_EQ(allRows(f.surface.pages()), allRows(undisturbed.surface.pages())) << c.name << " " << continuous;
        }
    }
}

TEST(CodeJob, SourceUnreadableWhenTheJobStartsPrintsItsFramesAndSaysWhy) {
    // Listed, then gone (or grown too large) before the job reads it: each selected entry still gets
    // its page with the header and footer, the job names the file and the reason once, afterwards,
    // and brings no compare file up to date from nothing.
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
        const char* reason;
    } cases[] = {
        {"deleted", [](const QString& path) { QFile::remove(path); }, "No such file or directory"},
        {"grown past what is read", [](const QString& path) { QFile(path).resize(kMaxFileBytes + 1); }, "File too large"},
    };
    for (const Case& c : cases) {
        for (const bool continuous : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (continuous ? ", continuous" : ""));
            PrintFixture f;
            f.session.autoUpdate = true;
            f.ps().PrntContinuous = continuous;
            f.open(1, "m.bas", crlf({"Sub A ()", "    a = 1", "End Sub", "Sub B ()", "    b = 2", "End Sub"}));
            f.select({"Sub A ()", "Sub B ()"});
            c.change(f.dir.file("m.bas"));
            const JobResult r = continuous ? f.printContinuous() : f.print();
            EXPECT_FALSE(r.discarded);
            ASSERT_EQ(f.surface.pages().size(), continuous ? 1 : 2);
            for (const RecordedPage& page : f.surface.pages()) {
                const QStringList w = words(page);
                EXPECT_TRUE(w.contains("m.bas")) << qPrintable(w.join('|'));  // the header names the file
                EXPECT_FALSE(w.join('|').contains("a = 1") || w.join('|').contains("b = 2"));
            }
            ASSERT_EQ(f.io.messages.size(), 1);
            EXPECT_EQ(f.io.messages[0].title, "Print Error");
            EXPECT_TRUE(f.io.messages[0].text.startsWith("m.bas could not be read: ")) << qPrintable(f.io.messages[0].text);
            EXPECT_TRUE(f.io.messages[0].text.contains(c.reason)) << qPrintable(f.io.messages[0].text);
            EXPECT_EQ(r.unreadable, f.io.messages[0].text.section('\r', 0, 0));
            EXPECT_FALSE(QFileInfo::exists(f.dir.file("m.bld")));
        }
    }
}

TEST(CodeJob, FormCheckComesFirstWhereverTheFirstProcedureStands) {
    // Only the file's last procedure is printed, so the job reads from near it: the form's first line
    // is still checked, once, and a No still discards the job.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        PrintFixture f;
        f.open(0, "Odd.frm",
               crlf({"Attribute VB_Name = \"Odd\"", "Sub A ()", "End Sub", "Sub B ()", "End Sub", "Sub C ()", "End Sub"}));
        f.select({"Sub C ()"});
        f.io.answers = {answer};
        const JobResult r = f.print();
        ASSERT_EQ(f.io.messages.size(), 1);
        EXPECT_EQ(f.io.messages[0].text, "This may not be a valid VB3 or VB4 file.");
        EXPECT_EQ(r.discarded, answer == Answer::No);
        ASSERT_EQ(f.surface.pages().size(), 1);
        EXPECT_EQ(words(f.surface.pages()[0]).contains("Sub C ()"), answer == Answer::Yes);
    }
}

// Each block of a continuous job goes on below the last line of the one before, whatever that line
// is: the only line of a declarations section, the line closing a form's description, or a
// procedure's first line standing last in the file. No two lines share a line's space.
TEST(ContinuousJob, NoTwoLinesShareALineWhateverTheBlocksHold) {
    struct Case {
        const char* name;
        QByteArray file;
        QStringList entries;
    } cases[] = {
        {"declarations of one line", crlf({"Attribute VB_Name = \"modA\"", "Public Function F() As Boolean", "    F = True", "End Function"}),
         {"(declarations)", "Public Function F() As Boolean"}},
        {"a description and nothing after it", crlf({"VERSION 5.00", "Begin VB.Form frmA", "End", "Sub A ()", "End Sub"}),
         {"(declarations)", "Sub A ()"}},
        {"a first line last in the file", crlf({"Attribute VB_Name = \"modB\"", "Sub B ()", "End Sub", "Sub A ()"}),
         {"(declarations)", "Sub A ()", "Sub B ()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        f.ps().PrntContinuous = true;
        f.open(1, "mod.bas", c.file);
        f.select(c.entries);
        f.printContinuous();
        ASSERT_EQ(f.surface.pages().size(), 1);
        QList<double> starts;  // where each line at the left margin stands
        for (const RecordedItem& it : f.surface.pages().first().items)
            if (it.kind == RecordedItem::Text && it.x == kLeft) starts << it.y;
        for (qsizetype i = 1; i < starts.size(); ++i) EXPECT_GT(starts[i], starts[i - 1]) << qPrintable(words(f.surface.pages().first()).join('|'));
    }
}

namespace {
// Sub Long of `body` lines, then Sub Other under `comments` comment lines.
QByteArray commentedModule(int body, int comments) {
    QByteArray out = "Attribute VB_Name = \"modLong\"\r\nSub Long ()\r\n";
    for (int i = 1; i <= body; ++i) out += "    x = " + QByteArray::number(i) + "\r\n";
    out += "End Sub\r\n";
    for (int i = 1; i <= comments; ++i) out += "' note " + QByteArray::number(i) + "\r\n";
    return out + "Sub Other ()\r\n    y = 1\r\nEnd Sub\r\n";
}
}  // namespace

// A procedure's first line never ends a page below the comments before it: with Sub Long of 65 lines
// its two comments end at 14184 and its first line would fit there (to 14400), but not its first body
// line; so the first line goes on to the next page, under the block's mark, with its body.
TEST(ContinuousJob, FirstLineAfterItsCommentsGoesOnWithItsBody) {
    PrintFixture f;
    f.ps().PrntContinuous = true;
    f.open(1, "modLong.bas", commentedModule(65, 2));
    f.select({"Sub Long ()", "Sub Other ()"});
    f.printContinuous();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(words(pages[0]).contains("' note 2"));
    EXPECT_FALSE(words(pages[0]).contains("Sub Other ()"));
    EXPECT_EQ(words(pages[1]).mid(1, 3), (QStringList{"[ Sub Other () (continued) ]", "Sub Other ()", "    y = 1"}));
    expectBodyClearOfFooter(f);
}

// Whether a procedure's first lines fit is measured in the fonts they print in: with a 20-point
// comment font its code lines without a comment still take 192 twips, so Sub Other (first line to
// 14208, first body line to 14400) starts on this page as it does with the default fonts.
TEST(ContinuousJob, FirstLinesAreMeasuredInTheFontsTheyUse) {
    PrintFixture f;
    f.ps().PrntContinuous = true;
    f.ps().CmntSz = 20;
    f.open(1, "modLong.bas", longModule(66));
    f.select({"Sub Long ()", "Sub Other ()"});
    f.printContinuous();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(find(pages[0], "Sub Other ()").y, 13992);
    EXPECT_EQ(find(pages[0], "    y = 1").y, 14208);
    expectBodyClearOfFooter(f);
}

// Blank lines at a block's end never start a page: a declarations section or a procedure without an
// end line that fills its page and ends in blank lines prints on one page, with no page of header,
// mark and footer after it. Blank lines followed by more of the block still go on to the next page.
TEST(PageBreak, BlankLinesAtABlocksEndNeverStartAPage) {
    // The declarations' first line ends at 1128 and 69 more lines fill the page to 14376; a
    // procedure's first line ends at 936 and 70 body lines fill it.
    auto lines = [](int n) {
        QByteArray out;
        for (int i = 1; i <= n; ++i) out += "    x = " + QByteArray::number(i) + "\r\n";
        return out;
    };
    const QByteArray blanks = "\r\n  \r\n\t\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        QString entry;
        int pages;
    } cases[] = {
        {"declarations", "Attribute VB_Name = \"m\"\r\n" + lines(69) + blanks + "Sub X ()\r\nEnd Sub\r\n", "(declarations)", 1},
        {"declarations at the file's end", "Attribute VB_Name = \"m\"\r\n" + lines(69) + blanks, "(declarations)", 1},
        {"a procedure without its end line", "Sub A ()\r\n" + lines(70) + blanks, "Sub A ()", 1},
        {"blank lines with more after them", "Sub A ()\r\n" + lines(70) + blanks + "    z = 1\r\n", "Sub A ()", 2},
    };
    for (const bool numbered : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (numbered ? ", numbered" : ""));
            PrintFixture f;
            f.ps().PrntLineNumbers = numbered;
            f.open(1, "m.bas", c.file);
            f.select({c.entry});
            const JobResult r = f.print();
            EXPECT_EQ(f.surface.pages().size(), c.pages);
            EXPECT_EQ(r.PageCount, c.pages);
            EXPECT_EQ(words(f.surface.pages().last()).contains("    z = 1"), c.pages == 2);
        }
    }
}

// A header line too long for the page at a large procedure font: the first line is broken over as
// many lines as it takes, but the mark on each page after it is one line, shortened as a header line
// is, and no text reaches the footer or the paper's edge.
TEST(PageBreak, LongFirstLineAtALargeProcedureFont) {
    PrintFixture f;
    f.ps().ProcedureSz = 48;
    const QByteArray header = "Public Function " + QByteArray(200, 'N') + " (ByVal a As Long) As Long";
    f.open(1, "modLong.bas", longModule(100, header.constData()));
    f.select({QString::fromLatin1(header)});
    f.print();
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_GT(pages.size(), 1);
    EXPECT_LE(pages.size(), 6);
    const double right = RecordingSurface::kWidth - f.ps().RMrgn;
    for (qsizetype i = 1; i < pages.size(); ++i) {
        // The mark: one text, then the empty line under it, then the block going on.
        const QList<RecordedItem>& items = pages[i].items;
        qsizetype at = 0;
        while (at < items.size() && !items[at].text.startsWith("[ ")) ++at;
        ASSERT_LT(at + 1, items.size()) << "page " << i + 1;
        const RecordedItem& mark = items[at];
        // 18 characters of 576 twips fill the room of 10368: one of the line's is left.
        EXPECT_EQ(mark.text, "[ P\u2026 (continued) ]");
        EXPECT_LE(endX(mark), right);
        EXPECT_EQ(items[at + 1].y, mark.y + 2 * 1152) << "the mark was broken over lines";
    }
    expectBodyClearOfFooter(f);
}
