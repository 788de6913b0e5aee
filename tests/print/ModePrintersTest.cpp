// The index, the project file listing and the form descriptions on the recording surface, printed as
// the Print command runs them: the project opened, the group button pressed, then the job.
#include <gtest/gtest.h>

#include <QFile>

#include "PrintFixture.h"
#include "print/JobKinds.h"
#include "session/Browsing.h"
#include "session/Opening.h"

using namespace v32;
using namespace v32test;

namespace {
const QString kEight = QStringLiteral("        ");
const QString kTen = QStringLiteral("          ");

struct ModeFixture : PrintFixture {
    JobResult printMode(JobKind kind) {
        ChooseJobKind(session, kind);
        return print(kind);
    }
    QStringList allWords() const {
        QStringList out;
        for (const RecordedPage& p : surface.pages()) out += words(p);
        return out;
    }
    QStringList headings() const {
        QStringList out;
        for (const QString& w : allWords())
            if (w.startsWith(kEight) && !w.startsWith(kTen)) out << w.mid(8);
        return out;
    }
};

QByteArray module(std::initializer_list<const char*> lines) {
    QByteArray out = "Attribute VB_Name = \"x\"\r\n";
    for (const char* l : lines) out += QByteArray(l) + "\r\n";
    return out;
}
}  // namespace

TEST(IndexPrinter, FilesInAlphabeticalOrderUnderNumberedHeadings) {
    ModeFixture f;
    f.openProject({"Form=MAIN.FRM", "Module=Util; util.bas", "Form=about.frm", "Class=Data; Data.Cls"},
                  {{"main.frm", "VERSION 4.00\r\n"}, {"util.bas", module({})}, {"about.frm", "VERSION 4.00\r\n"},
                   {"Data.Cls", module({})}});
    const JobResult r = f.printMode(JobKind::Index);
    EXPECT_EQ(f.headings(), (QStringList{"Form 1  :   ABOUT.FRM", "Class 1:   DATA.CLS", "Form 2  :   MAIN.FRM",
                                         "Module 1:   UTIL.BAS"}));
    const RecordedPage& page = f.surface.pages().first();
    const QList<Text> t = texts(page);
    EXPECT_EQ(t[0], (Text{11520 - 5 * 120, 0, "Index"}));
    EXPECT_EQ(t[1], (Text{1152, 720, "Project:   " + f.project.toUpper()}));
    EXPECT_EQ(t[2], (Text{1152, 1152, kEight + "Form 1  :   ABOUT.FRM"}));
    // A file without procedures: heading, empty line, "Declarations", empty line.
    EXPECT_EQ(t[3], (Text{1152, 1584, kTen + "Declarations"}));
    EXPECT_EQ(t[4], (Text{1152, 1968, kEight + "Class 1:   DATA.CLS"}));
    EXPECT_EQ(find(page, kEight + "Class 1:   DATA.CLS").font.size, 9);
    EXPECT_EQ(find(page, kTen + "Declarations").font.size, 8);
    EXPECT_EQ(r.PageCount, 1);
    EXPECT_FALSE(CommandChecked(f.session, Command::KindIndex));
    EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Menu));
    EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Toolbar));
}

TEST(IndexPrinter, GroupsSortedByWholeHeaderText) {
    ModeFixture f;
    f.ps().IdxSF = 0x00AA00;
    f.openProject({"Module=m.bas"},
                  {{"m.bas", module({"Sub Zed ()", "End Sub", "Static Function D () As Long", "End Function",
                                     "Function B ()", "End Function", "Public Function C ()", "End Function",
                                     "Private Function A ()", "End Function", "  Sub Indented ()", "End Sub",
                                     "Property Get P () As Long", "End Property", "' Sub Commented ()"})}});
    f.store().WriteSetting(kAppName, "PrntColor", "IdxSF", QString::number(0x00AA00));
    LoadPrintSettings(f.store(), f.session.printSettings);
    f.printMode(JobKind::Index);
    QStringList after;
    for (const QString& w : f.allWords())
        if (w.startsWith(kTen)) after << w.mid(10);
    EXPECT_EQ(after, (QStringList{"Declarations", "Function B ()", "Private Function A ()", "Public Function C ()",
                                  "Static Function D () As Long", "Property Get P () As Long", "  Sub Indented ()",
                                  "Sub Zed ()"}));
    EXPECT_EQ(find(f.surface.pages().first(), kTen + "Sub Zed ()").color, 0x00AA00u);
}

TEST(IndexPrinter, FileThatCannotBeOpenedAnymore) {
    ModeFixture f;
    f.openProject({"Module=a.bas", "Module=b.bas"}, {{"a.bas", module({"Sub A ()"})}, {"b.bas", module({})}});
    QFile::remove(f.dir.file("a.bas"));
    f.printMode(JobKind::Index);
    const QList<Text> t = texts(f.surface.pages().first());
    EXPECT_EQ(t[2], (Text{1152, 1152, kEight + "Module 1:   A.BAS"}));
    EXPECT_EQ(t[3], (Text{1152, 1584, kTen + "File could not be found."}));
    EXPECT_EQ(t[4], (Text{1152, 1968, kEight + "Module 2:   B.BAS"}));
}

TEST(IndexPrinter, PrintedTwiceAndAfterAnotherProjectListsEachFileOnce) {
    ModeFixture f;
    f.openProject({"Module=a.bas", "Form=f.frm"}, {{"a.bas", module({})}, {"f.frm", "VERSION 4.00\r\n"}});
    f.printMode(JobKind::Index);
    f.printMode(JobKind::Index);
    EXPECT_EQ(f.headings(), (QStringList{"Module 1:   A.BAS", "Form 1  :   F.FRM", "Module 1:   A.BAS",
                                         "Form 1  :   F.FRM"}));

    ModeFixture g;
    g.openProject({"Module=a.bas", "Form=f.frm"}, {{"a.bas", module({})}, {"f.frm", "VERSION 4.00\r\n"}});
    g.dir.write("other/z.bas", module({}));
    g.dir.write("other/Other.vbp", "Module=z.bas\r\n");
    ASSERT_EQ(OpenProject(g.session, g.dir.file("other/Other.vbp")), Opened::Yes);
    g.printMode(JobKind::Index);
    EXPECT_EQ(g.headings(), (QStringList{"Module 1:   Z.BAS"}));
}

TEST(IndexPrinter, PageFullWhenAHeadingIsDue) {
    ModeFixture f;
    f.openProject({"Module=a.bas", "Module=b.bas"}, {{"a.bas", module({})}, {"b.bas", module({})}});
    // The body is full from 14256 - 12300 = 1956 on: the second heading is due at 1968.
    f.ps().BMrgn = 12300;
    ChooseJobKind(f.session, JobKind::Index);
    const JobResult r = f.print(JobKind::Index);
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(words(pages[0]).contains(kEight + "Module 2:   B.BAS"));
    const QList<Text> t = texts(pages[1]);
    EXPECT_EQ(t[1], (Text{1152, 720, "[ " + f.project.toUpper() + " (continued) ]"}));
    EXPECT_EQ(t[2], (Text{1152, 1152, kEight + "Module 2:   B.BAS (continued)"}));
    EXPECT_EQ(t[3], (Text{1152, 1584, kTen + "Declarations"}));
    EXPECT_EQ(r.PageCount, 2);
}

// A heading never stands alone at a page's foot: one that fits but leaves no room for the empty line
// under it and its file's first line goes on to the next page, as a heading due on a full page does.
TEST(IndexPrinter, HeadingWithoutRoomForItsFirstLineGoesOnToTheNextPage) {
    ModeFixture f;
    f.openProject({"Module=a.bas"}, {{"a.bas", module({"Sub A ()", "End Sub"})}});
    // Full from 14256 - 12700 = 1556: the heading would fit at 1152, the line under it would not.
    f.ps().BMrgn = 12700;
    ChooseJobKind(f.session, JobKind::Index);
    f.print(JobKind::Index);
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(words(pages[0]).last(), "05-Dec-2026");
    EXPECT_FALSE(words(pages[0]).contains(kEight + "Module 1:   A.BAS"));
    EXPECT_FALSE(words(pages[0]).contains(kTen + "Declarations"));
    EXPECT_EQ(words(pages[1]).mid(1, 3),
              (QStringList{"[ " + f.project.toUpper() + " (continued) ]", kEight + "Module 1:   A.BAS (continued)",
                           kTen + "Declarations"}));
}

TEST(ProjectListing, EveryLineAsStoredUnderItsTitle) {
    ModeFixture f;
    const QStringList lines{"Type=Exe", "Form=main.frm", "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0",
                            "", "Startup=\"Form1\"", "   indented   ", "HelpFile=\"\"",
                            "Name=\"Shop\"" + QString(150, 'x'), "", "", "Command32=\"\"", "[MS Transaction Server]"};
    f.openProject(lines, {{"main.frm", "VERSION 4.00\r\n"}});
    const JobResult r = f.printMode(JobKind::Project);
    ASSERT_EQ(f.surface.pages().size(), 1);
    const RecordedPage& page = f.surface.pages().first();
    const QList<Text> t = texts(page);
    EXPECT_EQ(t[0].text, f.ws.lblProject.toLower());  // the header names the project file, in lower case
    EXPECT_EQ(t[1], (Text{1152, 720, "Project File"}));
    // The line wider than the page (161 characters of 96 twips in 10368) is broken, inside its one word.
    const QStringList printed = unwrapped(page);
    QStringList expected = lines;
    expected.removeAll(QString());
    EXPECT_EQ(printed.mid(2, printed.size() - 3), expected);
    // Blank lines take their line, the wide one two; the last stored line lands twelve code lines
    // below the first.
    EXPECT_EQ(find(page, "Type=Exe").y, 1152);
    EXPECT_EQ(find(page, "[MS Transaction Server]").y, 1152 + 12 * 192);
    EXPECT_EQ(find(page, "Type=Exe").font.size, 8);
    EXPECT_FALSE(CommandChecked(f.session, Command::KindProject));
    EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Menu));
    EXPECT_EQ(r.PageCount, 0);
}

TEST(ProjectListing, LongProjectFileGoesOnToTheNextPage) {
    ModeFixture f;
    QStringList lines;
    for (int i = 1; i <= 100; ++i) lines << QStringLiteral("Line%1=%1").arg(i);
    lines << "Module=m.bas";
    f.openProject(lines, {{"m.bas", module({})}});
    f.printMode(JobKind::Project);
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    QStringList printed;
    for (const RecordedPage& p : pages)
        for (const RecordedItem& it : p.items)
            if (it.kind == RecordedItem::Text && it.text.startsWith("Line")) {
                printed << it.text;
                EXPECT_LT(it.y, 14472) << qPrintable(it.text);  // never in the footer
            }
    EXPECT_EQ(printed.size(), 100);
    EXPECT_EQ(printed.last(), "Line100=100");
    EXPECT_EQ(words(pages[1])[1], "[ Project File (continued) ]");
}

TEST(ProjectListing, ProjectFileGoneSinceItWasOpened) {
    ModeFixture f;
    f.openProject({"Module=m.bas"}, {{"m.bas", module({})}});
    QFile::remove(f.project);
    f.printMode(JobKind::Project);
    const QList<Text> t = texts(f.surface.pages().first());
    EXPECT_EQ(t[1], (Text{1152, 720, "Project File"}));
    EXPECT_EQ(t[2], (Text{1152, 1152, "File could not be found."}));
}

TEST(ObjectsPrinter, DescriptionToItsClosingEnd) {
    struct Case {
        const char* name;
        QByteArray file;
        QStringList printed;
        QList<double> y;  // of the printed lines, from the first under "Object file."
    } cases[] = {
        {"VB4 form", crlf({"VERSION 4.00", "Begin VB.Form F", "   Caption = \"F\"", "   Begin VB.Label L",
                           "      Caption = \"x\"", "   End", "   BeginProperty Font", "   EndProperty", "End",
                           "Attribute VB_Name = \"F\""}),
         {"VERSION 4.00", "Begin VB.Form F", "   Caption = \"F\"", "   Begin VB.Label L", "      Caption = \"x\"",
          "   End", "   BeginProperty Font", "   EndProperty", "End"},
         // an empty line after each nested end, none after the closing one
         {1152, 1344, 1536, 1728, 1920, 2112, 2496, 2688, 3072}},
        {"VB6 form", crlf({"VERSION 5.00", "Object = \"{0}#1.0#0\"; \"x.ocx\"", "Begin VB.Form F", "End", "Dim X"}),
         {"VERSION 5.00", "Object = \"{0}#1.0#0\"; \"x.ocx\"", "Begin VB.Form F", "End"},
         {1152, 1344, 1536, 1728}},
        {"class", crlf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END", "Attribute VB_Name = \"C\""}),
         {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END"}, {1152, 1344, 1536, 1728}},
    };
    for (const Case& c : cases) {
        ModeFixture f;
        const QString file = QString::fromLatin1(c.name) == "class" ? "c.cls" : "f.frm";
        f.open(0, file, c.file);
        f.io.panel1 = "before";
        const JobResult r = f.printMode(JobKind::Objects);
        ASSERT_EQ(f.surface.pages().size(), 1) << c.name;
        const QList<Text> t = texts(f.surface.pages().first());
        EXPECT_EQ(t[0].text, file) << c.name;
        EXPECT_EQ(t[1], (Text{1152, 720, "Object file."})) << c.name;
        ASSERT_EQ(t.size(), c.printed.size() + 3) << c.name;
        for (int i = 0; i < c.printed.size(); ++i) {
            EXPECT_EQ(t[i + 2].text, c.printed[i]) << c.name;
            EXPECT_EQ(t[i + 2].y, c.y[i]) << c.name << " line " << i;
        }
        EXPECT_EQ(t.last().text, "05-Dec-2026");
        EXPECT_FALSE(CommandChecked(f.session, Command::KindObjects));
        EXPECT_FALSE(CommandEnabled(f.session, Command::Print, Place::Menu));
        EXPECT_EQ(f.io.panel1, QString());
        EXPECT_EQ(r.PageCount, 1);
    }
}

TEST(ObjectsPrinter, LongDescriptionIsContinued) {
    ModeFixture f;
    QByteArray file = "VERSION 4.00\r\nBegin VB.Form F\r\n";
    for (int i = 0; i < 100; ++i) file += "   Prop" + QByteArray::number(i) + " = 1\r\n";
    file += "End\r\n";
    f.open(0, "f.frm", file);
    f.ps().ObjF = 0x0000FF;
    f.printMode(JobKind::Objects);
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    const RecordedItem mark = find(pages[1], "[ Object file. (continued) ]");
    EXPECT_EQ(mark.y, 720);
    EXPECT_EQ(mark.color, 0x0000FFu);
    EXPECT_EQ(words(pages[1]).at(words(pages[1]).size() - 2), "End");
}

TEST(IndexPrinter, HeadingsOfUnusualEntries) {
    ModeFixture f;
    // A folder named like a form, a name cut at ";" and one at "=", a file listed twice.
    f.openProject({"Module=u; a.frm\\util.bas", "Form=x=y.frm", "Module=A; b;c.bas", "Form=b.frm", "Module=A; b;c.bas"},
                  {{"a.frm/util.bas", module({})}, {"x=y.frm", "VERSION 4.00\r\n"}, {"b;c.bas", module({})},
                   {"b.frm", "VERSION 4.00\r\n"}});
    f.printMode(JobKind::Index);
    // Every kind an entry names advances its counter; the last kind found gives the label.
    EXPECT_EQ(f.headings(), (QStringList{"Module 1:   A.FRM\\UTIL.BAS", "Form 2  :   B.FRM", "Module 2:   C.BAS",
                                         "Module 3:   C.BAS", "Form 3  :   Y.FRM"}));
}

TEST(ModePrinters, HeaderLineTwoOutsideCodeJobs) {
    // No procedure name outside Code jobs: with "Sub/Func Name" on and continuous printing off, line 2 is
    // taken though empty; continuous printing drops it unless HdrLn2 has text.
    struct Case {
        JobKind button;
        const char* title;  // the first body line
        int subFuncHdr;
        bool continuous;
        const char* hdrLn2;
        double bodyTop;
    } cases[] = {
        {JobKind::Index, "Project:", 1, false, "", 720},    {JobKind::Index, "Project:", 1, true, "", 480},
        {JobKind::Index, "Project:", 1, true, "Two", 720},  {JobKind::Index, "Project:", 0, false, "", 480},
        {JobKind::Project, "Project File", 1, false, "", 720}, {JobKind::Project, "Project File", 1, true, "", 480},
        {JobKind::Project, "Project File", 0, false, "Two", 720},
        {JobKind::Objects, "Object file.", 1, false, "", 720}, {JobKind::Objects, "Object file.", 1, true, "", 480},
        {JobKind::Objects, "Object file.", 1, true, "Two", 720},
    };
    for (const Case& c : cases) {
        ModeFixture f;
        f.openProject({"Form=f.frm"}, {{"f.frm", "VERSION 4.00\r\nBegin VB.Form F\r\nEnd\r\n"}});
        f.ws.pages[0].lstFrmBasCls.SelectOnly(0);  // the form, for the Objects job
        f.ws.CurTab = 2;
        f.ws.CurList = 0;
        f.ps().SubFuncHdr = c.subFuncHdr;
        f.ps().PrntContinuous = c.continuous;
        f.ps().HdrLn2 = QString::fromLatin1(c.hdrLn2);
        f.printMode(c.button);
        const QString where = QStringLiteral("button %1, SubFuncHdr %2, continuous %3, HdrLn2 \"%4\"")
                                  .arg(JobKindName(c.button)).arg(c.subFuncHdr).arg(c.continuous).arg(c.hdrLn2);
        ASSERT_EQ(f.surface.pages().size(), 1) << qPrintable(where);
        const RecordedPage& page = f.surface.pages().first();
        const QList<Text> t = texts(page);
        ASSERT_GE(t.size(), 2) << qPrintable(where);
        const qsizetype first = *c.hdrLn2 ? 2 : 1;
        if (*c.hdrLn2) {
            EXPECT_EQ(t[1], (Text{1152, 240, c.hdrLn2})) << qPrintable(where);
        }
        EXPECT_TRUE(t[first].text.startsWith(QLatin1String(c.title))) << qPrintable(where);
        EXPECT_EQ(t[first].y, c.bodyTop) << qPrintable(where);
        EXPECT_EQ(lines(page).first().y, c.bodyTop - 240) << qPrintable(where);  // the rule under the header
    }
}

TEST(ObjectsPrinter, WhichLinesEndABlock) {
    struct Case {
        const char* name;
        const char* line;    // the line after "Begin VB.Form F"
        bool emptyAfter;     // a nested end: one empty line follows
        bool closes;         // a column-one end: the listing stops after it
    } cases[] = {
        {"indented End", "   End", true, false},
        {"lower-case nested end", "      end", true, false},
        {"end of a property block", "   EndProperty", true, false},
        {"tab before End", "\tEnd", false, false},  // only blanks count as indentation
        {"column-one word starting End", "Endless = 1", false, true},
        {"column-one END", "END", false, true},
    };
    for (const Case& c : cases) {
        ModeFixture f;
        f.open(0, "f.frm", crlf({"VERSION 4.00", "Begin VB.Form F", c.line, "   Caption = \"x\"", "End"}));
        f.printMode(JobKind::Objects);
        const RecordedPage& page = f.surface.pages().first();
        // A tab moves to its stop: the text after it is the item.
        const RecordedItem item = find(page, QString::fromLatin1(c.line).remove('\t'));
        EXPECT_EQ(item.y, 1152 + 2 * 192) << c.name;
        const RecordedItem next = find(page, "   Caption = \"x\"");
        if (c.closes) {
            EXPECT_FALSE(words(page).contains("   Caption = \"x\"")) << c.name;
        } else {
            EXPECT_EQ(next.y, item.y + (c.emptyAfter ? 2 : 1) * 192) << c.name;
        }
    }
}

TEST(ModePrinters, LinesTooWideAreWrappedInsideTheMargin) {
    // Index headings and entries, project lines and description lines wider than the page are broken
    // like code lines, a word wider than a line inside the word; nothing passes the right margin.
    const QString reference = "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\WINDOWS\\SYSTEM\\"
                              "STDOLE2.TLB#OLE Automation" + QString(" and a description that goes on").repeated(4);
    const QString word = "Word=" + QString(300, 'w');
    const QString longName = QString(120, 'n') + ".bas";
    const QString header = "Public Function Total (" + QString("ByVal Value As Long, ").repeated(8) + "Last As Long)";
    const QString caption = "   Caption = \"" + QString("A caption that is far too long ").repeated(5) + "\"";
    struct Case {
        JobKind button;
        QStringList expected;  // printed lines, each whole once joined again
    } cases[] = {
        {JobKind::Project, {reference, word}},
        {JobKind::Objects, {caption}},
        {JobKind::Index, {kEight + "Module 1:   " + longName.toUpper(), kTen + header}},
    };
    for (const Case& c : cases) {
        ModeFixture f;
        f.openProject({"Form=f.frm", "Module=n; " + longName, reference, word},
                      {{"f.frm", crlf({"VERSION 4.00", "Begin VB.Form F", caption.toLatin1().constData(), "End"})},
                       {longName, module({header.toLatin1().constData(), "End Function"})}});
        f.ws.pages[0].lstFrmBasCls.SelectOnly(0);
        f.ws.CurTab = 2;
        f.ws.CurList = 0;
        f.printMode(c.button);
        QStringList printed;
        for (const RecordedPage& page : f.surface.pages()) {
            printed += unwrapped(page);
            for (const RecordedItem& it : page.items)
                if (it.kind == RecordedItem::Text) {
                    EXPECT_LE(endX(it), 11520) << qPrintable(JobKindName(c.button)) << " " << qPrintable(it.text);
                }
        }
        for (const QString& line : c.expected) EXPECT_TRUE(printed.contains(line)) << qPrintable(JobKindName(c.button)) << " " << qPrintable(line);
        EXPECT_TRUE(f.allWords().contains(" \u00BB ")) << qPrintable(JobKindName(c.button));
    }
}

TEST(ModePrinters, NoPageAfterTheLastLine) {
    // The last line is the first to reach the full page (14256): nothing follows it, so no page
    // holding only the header, a continuation mark and the footer comes out.
    QStringList project;
    for (int i = 1; i <= 68; ++i) project << QStringLiteral("Line%1=%1").arg(i);
    project << "Module=m.bas";  // the 69th line, from 14208 to 14400
    QByteArray form = "VERSION 4.00\r\nBegin VB.Form F\r\n";
    for (int i = 1; i <= 67; ++i) form += "   Prop" + QByteArray::number(i) + " = 1\r\n";  // no closing End
    QByteArray subs = "Attribute VB_Name = \"m\"\r\n";
    for (int i = 1; i <= 65; ++i) subs += "Sub S" + QByteArray::number(100 + i) + " ()\r\nEnd Sub\r\n";
    struct Case {
        JobKind button;
        const char* last;  // the last body line
    } cases[] = {
        {JobKind::Project, "Module=m.bas"},
        {JobKind::Objects, "   Prop67 = 1"},
        {JobKind::Index, "          Sub S165 ()"},
    };
    for (const Case& c : cases) {
        ModeFixture f;
        f.openProject(project, {{"m.bas", subs}});
        if (c.button == JobKind::Objects) f.open(0, "f.frm", form);
        f.printMode(c.button);
        ASSERT_EQ(f.surface.pages().size(), 1) << qPrintable(JobKindName(c.button));
        const QStringList w = words(f.surface.pages()[0]);
        EXPECT_EQ(w.at(w.size() - 2), c.last) << qPrintable(JobKindName(c.button));
        EXPECT_GE(find(f.surface.pages()[0], c.last).y + 192, 14256) << qPrintable(JobKindName(c.button));
    }
}

// A line that opens a block of a description never stands alone at a page's foot: the 69th line
// under "Object file." ends the body at 14400, so a Begin there goes on to the next page with the
// line after it.
TEST(ObjectsPrinter, BlockOpeningLineGoesOnWithTheLineAfterIt) {
    for (const char* opening : {"   Begin VB.Label L", "   BeginProperty Font"}) {
        SCOPED_TRACE(opening);
        ModeFixture f;
        QByteArray file = "VERSION 4.00\r\nBegin VB.Form F\r\n";
        for (int i = 0; i < 66; ++i) file += "   Prop" + QByteArray::number(i) + " = 1\r\n";
        file += QByteArray(opening) + "\r\n      Caption = \"x\"\r\n   End\r\nEnd\r\n";
        f.open(0, "f.frm", file);
        f.printMode(JobKind::Objects);
        const QList<RecordedPage>& pages = f.surface.pages();
        ASSERT_EQ(pages.size(), 2);
        EXPECT_EQ(find(pages[0], "   Prop65 = 1").y, 14016);
        EXPECT_FALSE(words(pages[0]).contains(opening));
        EXPECT_EQ(words(pages[1]).mid(1, 3),
                  (QStringList{"[ Object file. (continued) ]", opening, "      Caption = \"x\""}));
    }
}

// Nothing but blank lines left of a project file never starts a page: 69 lines fill the page, the
// three blank lines after them print nowhere.
TEST(ProjectListing, BlankLinesAtTheEndStartNoPage) {
    ModeFixture f;
    QStringList lines;
    for (int i = 1; i <= 68; ++i) lines << QStringLiteral("Line%1=%1").arg(i);
    lines << "Module=m.bas" << "" << "  " << "";
    f.openProject(lines, {{"m.bas", module({})}});
    const JobResult r = f.printMode(JobKind::Project);
    ASSERT_EQ(f.surface.pages().size(), 1);
    EXPECT_EQ(find(f.surface.pages()[0], "Module=m.bas").y, 1152 + 68 * 192);
    EXPECT_EQ(r.pages, 1);
}

// A file printed whole on its page names no heading on the next: the page after it shows the index's
// mark and the next file's heading, not the finished one "(continued)".
TEST(IndexPrinter, FileDoneAtThePagesFootIsNotContinued) {
    ModeFixture f;
    f.openProject({"Module=a.bas", "Module=b.bas"}, {{"a.bas", module({"Sub A ()", "End Sub"})}, {"b.bas", module({})}});
    // a.bas's lines end at 1968, where the body is full: 14256 - 12288.
    f.ps().BMrgn = 12288;
    f.printMode(JobKind::Index);
    const QList<RecordedPage>& pages = f.surface.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(words(pages[0]).contains(kTen + "Sub A ()"));
    EXPECT_FALSE(f.allWords().contains(kEight + "Module 1:   A.BAS (continued)"));
    EXPECT_EQ(words(pages[1]).mid(1, 2), (QStringList{"[ " + f.project.toUpper() + " (continued) ]", kEight + "Module 2:   B.BAS"}));
}
