// Header and footer on the recording surface. Metrics: the header font is 10 points (120 twips a
// character, 240 a line), the footer font 9 points (108 and 216); the printable area is 11520 wide.
#include <gtest/gtest.h>

#include "PrintFixture.h"
#include "session/Browsing.h"
#include "print/PageFrame.h"
#include "print/JobKinds.h"
#include "print/PrintStyles.h"

using namespace v32;
using namespace v32test;

namespace {
// Checks the header and footer that PrtHeader and PrtFooter draw by comparing the recorded items,
// with their positions in twips, against worked-out numbers. The frame tests build a FrameFixture,
// change settings through ps() and then call the function on the fixture's job; the job draws on
// the fixture's own surface, which keeps what was drawn. Right-aligned items are expected at
// kWidth less the right margin and less their character count times the font's character width.
// MediumDate and ElemColor are checked by their return values alone.
constexpr double kWidth = RecordingSurface::kWidth;

// A job ready to draw its frame, with left, top and right margins fixed at 1440, 360 and 720 so
// that expected positions can be written as numbers. The tests change ps() after the job has been
// built, so they rely on the job seeing the settings as they stand when it draws.
struct FrameFixture : PrintFixture {
    // Must stay declared before job: members are initialised in the order of their declaration,
    // and job's constructor is handed request.
    JobRequest request;
    PrintJob job;
    explicit FrameFixture(JobKind kind = JobKind::Code)
        : request{kind, false, {}, session.printDate}, job(ws, io, session.printSettings, request, surface) {
        ps().LMrgn = 1440;
        ps().TMrgn = 360;
        ps().RMrgn = 720;
        listEntry(1, QStringLiteral("Util.bas"));  // the selected file entry is "util.bas"
        job.file = ws.SelectedFileEntry();          // as a job started now would take it
    }
    // The first recorded page, which need not be page 1: in the footer test it is number 3. Call
    // it only after something was drawn, since first() needs a list that is not empty.
    const RecordedPage& page() const { return surface.pages().first(); }
};
}  // namespace

// With a top margin of 360 the two header lines stand at 360 and 600, and the rule follows the
// last line taken: y 840 after two lines, 600 after one. A procedure name is the entry without its
// leading blanks, cut before "(". The blank before the bracket stays and counts in the width:
// "Private Sub Go " has 15 characters, so it starts at 11520 - 1800 - 720 = 9000.
TEST(PrtHeader, LinesRuleAndBodyTop) {
    struct Case {
        const char* name;
        int FrmModHdr, SubFuncHdr;
        bool continuous;
        const char *HdrLn1, *HdrLn2, *entry;
        QList<Text> texts;  // expected, in order
        double rule;        // y of the rule
    } cases[] = {
        {"all texts empty, both switches on", 1, 1, false, "", "", "Private Sub Go (a)",
         {{kWidth - 8 * 120 - 720, 360, "util.bas"}, {kWidth - 15 * 120 - 720, 600, "Private Sub Go "}}, 840},
        {"one line when line 2 has nothing to show", 1, 0, false, "", "", "Sub X ()",
         {{kWidth - 8 * 120 - 720, 360, "util.bas"}}, 600},
        {"texts with both switches on", 1, 1, false, "Acme", "Sales", "  Function F ()",
         {{1440, 360, "Acme"}, {kWidth - 8 * 120 - 720, 360, "util.bas"}, {1440, 600, "Sales"},
          {kWidth - 11 * 120 - 720, 600, "Function F "}}, 840},
        {"switches off", 0, 0, false, "Acme", "Sales", "Sub X ()", {{1440, 360, "Acme"}, {1440, 600, "Sales"}}, 840},
        {"line 1 is taken even when empty", 0, 0, false, "", "Sales", "Sub X ()", {{1440, 600, "Sales"}}, 840},
        {"continuous: never a procedure name", 1, 1, true, "", "", "Sub X ()",
         {{kWidth - 8 * 120 - 720, 360, "util.bas"}}, 600},
        {"continuous with a second line", 1, 1, true, "", "Sales", "Sub X ()",
         {{kWidth - 8 * 120 - 720, 360, "util.bas"}, {1440, 600, "Sales"}}, 840},
        {"declarations: line 2 stays, empty", 1, 1, false, "", "", "(declarations)",
         {{kWidth - 8 * 120 - 720, 360, "util.bas"}}, 840},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        f.ps().FrmModHdr = c.FrmModHdr;
        f.ps().SubFuncHdr = c.SubFuncHdr;
        f.ps().PrntContinuous = c.continuous;
        f.ps().HdrLn1 = QString::fromLatin1(c.HdrLn1);
        f.ps().HdrLn2 = QString::fromLatin1(c.HdrLn2);
        f.job.CurEntry = QString::fromLatin1(c.entry);
        PrtHeader(f.job);

        EXPECT_EQ(texts(f.page()), c.texts) << c.name;
        const QList<RecordedItem> rule = lines(f.page());
        // ASSERT rather than EXPECT, because rule[0] is read next and an empty list would end the
        // whole run.
        ASSERT_EQ(rule.size(), 1) << c.name;
        EXPECT_EQ(rule[0].x, 1440);
        EXPECT_EQ(rule[0].x2, kWidth - 720);
        EXPECT_EQ(rule[0].y, c.rule) << c.name;
        EXPECT_EQ(rule[0].y2, c.rule);
        EXPECT_EQ(rule[0].width, 6);
        // The body starts one header line below the rule: 840 + 240 = 1080 under two lines, 600 +
        // 240 = 840 under one.
        EXPECT_EQ(f.job.BodyTop, c.rule + 240) << c.name;
        // The header leaves the surface ready for the body: at BodyTop, with X at 0 and not at the
        // left margin, and with the colour back at 0.
        EXPECT_EQ(f.surface.CurrentY, f.job.BodyTop);
        EXPECT_EQ(f.surface.CurrentX, 0);
        EXPECT_EQ(f.surface.Font().name, "Arial");
        EXPECT_EQ(f.surface.Font().size, 10);
        EXPECT_EQ(f.surface.ForeColor(), 0u);
    }
}

TEST(PrtHeader, NameAndColourFollowTheKindOfJob) {
    struct Case {
        JobKind button;
        QString name;
        quint32 colour;
    } cases[] = {
        {JobKind::Code, "util.bas", 0x0000FF},
        {JobKind::Project, "", 0x00FF00},  // the project label, set below
        {JobKind::Objects, "util.bas", 0xFF0000},
        {JobKind::Index, "Index", 0x808080},
    };
    for (Case c : cases) {
        FrameFixture f(c.button);
        f.ps().Hdr1 = 0x0000FF;
        f.ps().PrjHdr = 0x00FF00;
        f.ps().ObjHdr = 0xFF0000;
        f.ps().IdxHdr = 0x808080;
        f.ps().HdrLn1 = "My Header";
        // The label is known only once the fixture exists, so the expected name is filled in here,
        // on the loop's own copy of the row.
        if (c.button == JobKind::Project) c.name = f.ws.lblProject;
        // Set for every kind of job, so that a page without the procedure name lacks it because of
        // its kind and not for want of an entry.
        f.job.CurEntry = "Sub Go ()";
        PrtHeader(f.job);
        const RecordedItem name = find(f.page(), c.name);
        EXPECT_EQ(name.x, kWidth - c.name.size() * 120 - 720) << qPrintable(JobKindName(c.button));
        EXPECT_EQ(name.y, 360);
        EXPECT_EQ(name.color, c.colour);
        EXPECT_EQ(find(f.page(), "My Header").color, c.colour);
        // Only code pages name the procedure.
        EXPECT_EQ(words(f.page()).contains("Sub Go "), c.button == JobKind::Code) << qPrintable(JobKindName(c.button));
        EXPECT_EQ(lines(f.page())[0].color, 0u);
    }
}

// Two fixtures that differ only in the top margin: the text, the rule and BodyTop must all shift
// by the same 500.
TEST(PrtHeader, TopMarginMovesEverythingDown) {
    FrameFixture a, b;
    b.ps().TMrgn = a.ps().TMrgn + 500;
    PrtHeader(a.job);
    PrtHeader(b.job);
    EXPECT_EQ(b.job.BodyTop, a.job.BodyTop + 500);
    EXPECT_EQ(lines(b.page())[0].y, lines(a.page())[0].y + 500);
    EXPECT_EQ(texts(b.page())[0].y, texts(a.page())[0].y + 500);
}

// The rule takes the top of the first of three 216-twip lines, and the texts take the other two.
// With a bottom margin of 1440 the rule is at 15120 - 648 - 1440 = 13032, the texts are at 13248
// and 13464, and the last line ends at 13680, which is 15120 - 1440.
TEST(PrtFooter, FillsTheLastThreeLinesAboveTheBottomMargin) {
    struct Case {
        double BMrgn;
        int DatTimFtr, PgNumFtr;
        QList<Text> texts;
    } cases[] = {
        {1440, 1, 1, {{kWidth - 11 * 108 - 720, 13248, "05-Dec-2026"}, {1440, 13464, "Two"}, {kWidth - 6 * 108 - 720, 13464, "Page 3"}}},
        {0, 1, 0, {{kWidth - 11 * 108 - 720, 14688, "05-Dec-2026"}, {1440, 14904, "Two"}}},
        {0, 0, 1, {{1440, 14904, "Two"}, {kWidth - 6 * 108 - 720, 14904, "Page 3"}}},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        f.ps().BMrgn = c.BMrgn;
        f.ps().DatTimFtr = c.DatTimFtr;
        f.ps().PgNumFtr = c.PgNumFtr;
        f.ps().FtrLn2 = "Two";
        f.ps().Ftr1 = 0x123456;
        // Two blank pages bring the page number to 3. They leave no record of their own, so the
        // footer's page is still the first one recorded.
        f.surface.NewPage();
        f.surface.NewPage();
        f.surface.CurrentY = 777;  // wherever the body stopped
        PrtFooter(f.job);

        const RecordedPage& page = f.surface.pages().first();
        EXPECT_EQ(page.number, 3);
        EXPECT_EQ(texts(page), c.texts) << c.BMrgn;
        const QList<RecordedItem> rule = lines(page);
        ASSERT_EQ(rule.size(), 1);
        EXPECT_EQ(rule[0].y, 15120 - 3 * 216 - c.BMrgn);
        EXPECT_EQ(rule[0].x, 1440);
        EXPECT_EQ(rule[0].x2, kWidth);  // to the edge, whatever the right margin
        EXPECT_EQ(rule[0].width, 4);
        EXPECT_EQ(rule[0].color, 0u);
        // The footer colour is for the texts alone; the rule, checked above, stays at colour 0.
        for (const RecordedItem& it : page.items) {
            if (it.kind == RecordedItem::Text) {
                EXPECT_EQ(it.color, 0x123456u);
            }
        }
        // The last footer line ends at the bottom margin.
        EXPECT_EQ(f.surface.CurrentY, 15120 - c.BMrgn);
        // Drawing a footer must not move the start of the body, which only the header sets in
        // these tests.
        EXPECT_EQ(f.job.BodyTop, 0);
    }
}

// The second date shows the padding: the year 999 still takes four digits, as 0999.
TEST(MediumDate, TwoDigitDayAbbreviatedMonthFourDigitYear) {
    EXPECT_EQ(MediumDate(QDate(2026, 12, 5)), "05-Dec-2026");
    EXPECT_EQ(MediumDate(QDate(999, 1, 31)), "31-Jan-0999");
}

TEST(ElemColor, EveryKindOfJobHasItsColours) {
    const struct {
        JobKind kind;
        QList<quint32> colours;  // Procedure, Code, Footer
    } cases[] = {
        {JobKind::Code, {1, 2, 3}},
        {JobKind::Project, {4, 5, 6}},
        {JobKind::Objects, {7, 8, 9}},
        {JobKind::Index, {10, 11, 12}},
        {JobKind::Book, {10, 11, 12}},  // its own pages: the contents, as the index
        {JobKind::Changes, {1, 2, 3}},  // a listing of code
    };
    for (const auto& c : cases) {
        FrameFixture f(c.kind);
        PrintSettings& p = f.ps();
        // Twelve different values, so a colour taken from a neighbouring setting shows up as a
        // wrong number.
        p.ProcN = 1, p.Cd = 2, p.Ftr1 = 3, p.PrjF = 4, p.PrjL = 5, p.PrjFtr = 6, p.ObjF = 7, p.Objs = 8, p.ObjFtr = 9;
        p.IdxProj = 10, p.IdxSF = 11, p.IdxFtr = 12;
        EXPECT_EQ((QList<quint32>{ElemColor(f.job, Element::Procedure), ElemColor(f.job, Element::Code),
                                  ElemColor(f.job, Element::Footer)}),
                  c.colours)
            << qPrintable(JobKindName(c.kind));
    }
}

// A text is cut to whole characters, with the ellipsis counted as one. Before the date there are
// 9612 - 108 - 1440 = 8064 twips, room for 74 characters of 108, hence 73 and the ellipsis. The
// blank before the item is asked for only when the text is cut: 70 characters end exactly at 9840
// and stay whole, while a cut text there gets 69 at most.
TEST(PageFrame, LinesTooLongAreShortenedBeforeTheRightAlignedItem) {
    // The header font takes 120 twips a character, the footer font 108; the right margin is at 10800.
    const QString h200(200, 'h');
    const QString ellipsis = QStringLiteral("\u2026");
    struct Case {
        const char* name;
        int line;  // 1, 2: header lines; 3, 4: footer lines
        QString text;
        bool item;
        QList<Text> expected;
    } cases[] = {
        // "util.bas" starts at 9840; the text ends a blank before it, at 9720: 68 characters and "…".
        {"header line 1 with the file name", 1, h200, true,
         {{1440, 360, QString(68, 'h') + ellipsis}, {9840, 360, "util.bas"}}},
        // Without a right-aligned item the text ends at the right margin: 77 characters and "…".
        {"header line 2 without the procedure name", 2, h200, false, {{1440, 600, QString(77, 'h') + ellipsis}}},
        // The date starts at 9612: 73 characters and "…" end at 9504.
        {"footer line 1 with the date", 3, h200, true,
         {{1440, 14688, QString(73, 'h') + ellipsis}, {9612, 14688, "05-Dec-2026"}}},
        {"footer line 2 with the page number", 4, h200, true,
         {{1440, 14904, QString(78, 'h') + ellipsis}, {10152, 14904, "Page 1"}}},
        // Cut at a blank, the text does not end in a blank before "…".
        {"cut at a blank", 1, QString("abc ").repeated(50), true,
         {{1440, 360, QString("abc ").repeated(16) + "abc" + ellipsis}, {9840, 360, "util.bas"}}},
        {"a text that ends right at the item is left whole", 1, QString(70, 'h'), true,
         {{1440, 360, QString(70, 'h')}, {9840, 360, "util.bas"}}},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        // Without a bottom margin the footer texts stand at 14688 and 14904, the positions used in
        // the table and in the filter below.
        f.ps().BMrgn = 0;
        // The switch is on only for the row that tests this line with its item, so no other
        // right-aligned text takes up room.
        f.ps().FrmModHdr = c.line == 1 && c.item;
        f.ps().SubFuncHdr = 0;
        f.ps().DatTimFtr = c.line == 3 && c.item;
        f.ps().PgNumFtr = c.line == 4 && c.item;
        (c.line == 1 ? f.ps().HdrLn1 : c.line == 2 ? f.ps().HdrLn2 : c.line == 3 ? f.ps().FtrLn1 : f.ps().FtrLn2) = c.text;
        if (c.line <= 2) PrtHeader(f.job);
        else PrtFooter(f.job);
        QList<Text> printed;
        // Keeps only the texts on the line under test, told apart by their y, so that the other
        // line cannot disturb the comparison.
        for (const Text& t : texts(f.page()))
            if (c.line <= 2 ? t.y == (c.line == 1 ? 360 : 600) : t.y == (c.line == 3 ? 14688 : 14904)) printed << t;
        EXPECT_EQ(printed, c.expected) << c.name;
    }

    // A name wider than the whole line keeps its end; the text then has no room at all.
    FrameFixture f(JobKind::Project);
    // The label has 122 characters, but between the margins there is room for (10800 - 1440) / 120
    // = 78: the ellipsis and the last 77, starting right at the left margin.
    f.ws.lblProject = "/home/user/" + QString(100, 'p') + "/ledger.vbp";
    f.ps().HdrLn1 = "Acme";
    PrtHeader(f.job);
    EXPECT_EQ(texts(f.page()).first(), (Text{1440, 360, ellipsis + f.ws.lblProject.right(77)}));
    EXPECT_EQ(f.ps().HdrLn1, "Acme");  // the settings keep the full text
}
