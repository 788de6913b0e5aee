// The project book on the recording surface: the page numbers its contents give against the pages
// where each file and entry really begins, its outline, and files that are gone or cannot be read.
#include <gtest/gtest.h>

#include <QFile>

#include "PrintFixture.h"
#include "common/SourceReader.h"
#include "session/Opening.h"
#include "session/Printing.h"

using namespace v32;
using namespace v32test;

namespace {
const QString kEight = QStringLiteral("        ");
const QString kTen = QStringLiteral("          ");

struct BookFixture : PrintFixture {
    JobResult printBook(bool continuous) {
        ps().PrntContinuous = continuous;
        return RunJob(session, {JobKind::Book, continuous}, surface);
    }
};

QByteArray lines(const QStringList& l) { return (l.join("\r\n") + "\r\n").toLatin1(); }

// A procedure of `body` lines.
QStringList procedure(const QString& header, int body) {
    QStringList out{header};
    for (int i = 0; i < body; ++i) out << QStringLiteral("    n = n + %1").arg(i);
    const QString end = header.contains("Function") ? "End Function" : header.contains("Property") ? "End Property" : "End Sub";
    return out << end << "";
}

QByteArray form(const QString& name, const QStringList& code) {
    QStringList l{"VERSION 5.00", "Begin VB.Form " + name, "   Caption = \"" + name + "\"",
                  "   Begin VB.CommandButton cmdGo", "      Caption = \"Go\"", "   End", "End",
                  "Attribute VB_Name = \"" + name + "\""};
    return lines(l + code);
}

QByteArray module(const QString& name, const QStringList& code) {
    return lines(QStringList{"Attribute VB_Name = \"" + name + "\""} + code);
}

// A book as printed: its pages by their number, what each contents line names and the page it gives.
struct ContentsLine {
    QString text;  // the heading or entry, its leading blanks included
    QString page;  // the number after the leader; "" for none
};

struct Book {
    QList<RecordedPage> pages;
    QList<ContentsLine> contents;
    int contentsPages = 0;

    double right;      // where right-aligned items end
    double evenShift;  // bound two-sided: how far everything on a back moves

    Book(const RecordingSurface& s, double rightMargin, double evenShift = 0)
        : pages(s.pages()), right(11520 - rightMargin), evenShift(evenShift) {
        for (const RecordedPage& p : pages) {
            if (header(p) != "Contents") break;
            ++contentsPages;
            // One contents line per y: its first item, and a number ending at the right margin.
            QMap<double, QList<RecordedItem>> byY;
            for (const RecordedItem& it : p.items)
                if (it.kind == RecordedItem::Text) byY[it.y] << it;
            for (const QList<RecordedItem>& row : std::as_const(byY)) {
                const QString first = row.first().text;
                if (!first.startsWith(kEight) || first.contains("(continued)")) continue;
                QString number;
                bool ok = false;
                row.last().text.toInt(&ok);
                if (row.size() > 1 && ok && endX(row.last()) == rightOf(p)) number = row.last().text;
                contents.append({first, number});
            }
        }
    }
    double rightOf(const RecordedPage& p) const { return p.number % 2 == 0 ? right + evenShift : right; }
    // The right-aligned name in the first header line.
    QString header(const RecordedPage& p) const {
        for (const RecordedItem& it : p.items)
            if (it.kind == RecordedItem::Text && it.y == 0 && endX(it) == rightOf(p)) return it.text;
        return {};
    }
    const RecordedPage* page(int number) const {
        for (const RecordedPage& p : pages)
            if (p.number == number) return &p;
        return nullptr;
    }
    // The number of the first page whose header names file and that holds a text item `text`; 0 for none.
    int firstWith(const QString& file, const QString& text) const {
        for (const RecordedPage& p : pages)
            if (header(p) == file && words(p).contains(text)) return p.number;
        return 0;
    }
    int firstOf(const QString& file) const {
        for (const RecordedPage& p : pages)
            if (header(p) == file) return p.number;
        return 0;
    }
    QString pageOf(const QString& text) const {
        for (const ContentsLine& l : contents)
            if (l.text == text) return l.page;
        return "(not listed)";
    }
};

// Checks each numbered contents line against the page where its file or entry begins: a heading's
// page is the first whose header names its file, an entry's the first of that file holding its first
// line ("(declarations)" for the declarations). Returns how many lines were checked.
int checkContents(const Book& book, const QMap<QString, QString>& fileOfHeading) {
    int checked = 0;
    QString file;
    for (const ContentsLine& l : book.contents) {
        if (!l.text.startsWith(kTen)) {
            file = fileOfHeading.value(l.text.trimmed());
            if (l.page.isEmpty()) continue;
            EXPECT_EQ(l.page.toInt(), book.firstOf(file)) << qPrintable(l.text);
            ++checked;
            continue;
        }
        if (l.page.isEmpty()) continue;
        const QString entry = l.text.mid(10);
        const QString first = entry == "Declarations" ? QString("(declarations)") : entry;
        EXPECT_EQ(l.page.toInt(), book.firstWith(file, first)) << qPrintable(l.text) << " of " << qPrintable(file);
        ++checked;
    }
    return checked;
}

// The pages are numbered one after another from 1, and each footer says its number.
void checkPageNumbers(const Book& book) {
    for (qsizetype i = 0; i < book.pages.size(); ++i) {
        EXPECT_EQ(book.pages[i].number, i + 1);
        EXPECT_TRUE(words(book.pages[i]).contains(QStringLiteral("Page %1").arg(i + 1))) << "page " << i + 1;
    }
}

void writeShop(BookFixture& f, int longBody) {
    f.openProject({"Form=Main.frm", "Module=Util; util.bas", "Class=Data; Data.cls"},
                  {{"Main.frm", form("Main", QStringList{"Option Explicit", "Private mCount As Long", ""} +
                                                 procedure("Private Sub cmdGo_Click ()", longBody) +
                                                 procedure("Private Function Total () As Long", 3) +
                                                 procedure("Private Sub Form_Load ()", 2))},
                   {"util.bas", module("Util", QStringList{"Public Counter As Long", ""} + procedure("Sub Zed ()", 2) +
                                                   procedure("Public Function Add (a, b)", 2) +
                                                   procedure("Property Get Count () As Long", 1) +
                                                   procedure("  Sub Indented ()", longBody))},
                   {"Data.cls", lines(QStringList{"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END",
                                                  "Attribute VB_Name = \"Data\""} +
                                      procedure("Public Property Get Name () As String", 1))}});
}

const QMap<QString, QString> kShopHeadings{{"Class 1:   DATA.CLS", "data.cls"},
                                           {"Form 1:   MAIN.FRM", "main.frm"},
                                           {"Module 1:   UTIL.BAS", "util.bas"}};
}  // namespace

// The contents list every file and entry with the page it starts on, as the body prints them: a page
// per procedure or one running text, procedures long enough to take several pages.
TEST(BookPrinter, ContentsPagesAreWhereFilesAndEntriesBegin) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        BookFixture f;
        writeShop(f, 150);
        f.session.autoUpdate = true;  // printed code alone is followed by the compare file's offer
        const JobResult r = f.printBook(continuous);
        const Book book(f.surface, f.ps().RMrgn);
        EXPECT_EQ(book.contentsPages, 1);
        // Every heading and entry of the three files carries a number.
        EXPECT_EQ(checkContents(book, kShopHeadings), 3 + 5 + 6);
        checkPageNumbers(book);
        EXPECT_EQ(r.PageCount, book.pages.size());
        EXPECT_EQ(r.pages, book.pages.size());

        // The form's description comes first, then its code in the contents' order.
        EXPECT_TRUE(words(*book.page(book.firstOf("main.frm"))).contains("Object file."));
        const int declarations = book.firstWith("main.frm", "(declarations)");
        const int total = book.firstWith("main.frm", "Private Function Total () As Long");
        const int click = book.firstWith("main.frm", "Private Sub cmdGo_Click ()");
        EXPECT_GT(declarations, book.firstOf("main.frm"));
        if (continuous) {
            EXPECT_EQ(total, declarations);
            EXPECT_EQ(click, total);
        } else {
            EXPECT_EQ(total, declarations + 1);
            EXPECT_EQ(click, total + 1);
        }
        EXPECT_EQ(book.pageOf(kTen + "  Sub Indented ()").toInt(), book.firstWith("util.bas", "  Sub Indented ()"));
        // A class has no description of its own: its code starts at its header.
        EXPECT_FALSE(words(*book.page(book.firstOf("data.cls"))).contains("Object file."));
        // The project file closes the book.
        EXPECT_TRUE(words(book.pages.last()).contains("Project File"));
        EXPECT_TRUE(f.io.messages.isEmpty());
        EXPECT_FALSE(f.dir.exists("util.bld"));
        if (continuous) {
            // One running text a file: the short procedures share a page.
            EXPECT_EQ(book.firstWith("util.bas", "Public Function Add (a, b)"),
                      book.firstWith("util.bas", "Property Get Count () As Long"));
        }
    }
}

// A file gone since the project was opened keeps its heading, without a page, and the note the index
// gives; the pages of the others are unchanged by it.
TEST(BookPrinter, FileGoneSinceOpeningHasNoPage) {
    BookFixture f;
    writeShop(f, 2);
    ASSERT_TRUE(QFile::remove(f.dir.file("Data.cls")));
    f.printBook(false);
    const Book book(f.surface, f.ps().RMrgn);
    EXPECT_EQ(book.pageOf(kEight + "Class 1:   DATA.CLS"), "");
    const qsizetype at = [&] {
        for (qsizetype i = 0; i < book.contents.size(); ++i)
            if (book.contents[i].text == kEight + "Class 1:   DATA.CLS") return i;
        return qsizetype(-1);
    }();
    ASSERT_GE(at, 0);
    EXPECT_EQ(book.contents[at + 1].text, kTen + "File could not be found.");
    EXPECT_EQ(book.firstOf("data.cls"), 0);
    EXPECT_EQ(checkContents(book, kShopHeadings), 5 + 6);
    checkPageNumbers(book);
}

// Contents longer than a page put every body page that much further on.
TEST(BookPrinter, ContentsOfSeveralPagesCountInTheNumbers) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        BookFixture f;
        QStringList projectLines;
        QList<QPair<QString, QByteArray>> files;
        QMap<QString, QString> headings;
        for (int m = 1; m <= 24; ++m) {
            const QString name = QStringLiteral("mod%1.bas").arg(m, 2, 10, QChar('0'));
            QStringList code{"Option Explicit"};
            for (int p = 0; p < 8; ++p) code += procedure(QStringLiteral("Sub Step%1_%2 ()").arg(m).arg(p), p * 9);
            files.append({name, module(name, code)});
            projectLines << "Module=M; " + name;
            headings[QStringLiteral("Module %1:   %2").arg(m).arg(name.toUpper())] = name;
        }
        f.openProject(projectLines, files);
        f.printBook(continuous);
        const Book book(f.surface, f.ps().RMrgn);
        EXPECT_GE(book.contentsPages, 3);
        EXPECT_EQ(checkContents(book, headings), 24 * (1 + 1 + 8));
        EXPECT_EQ(book.pageOf(kEight + "Module 1:   MOD01.BAS").toInt(), book.contentsPages + 1);
        checkPageNumbers(book);
    }
}

// A heading due where the contents' page is full goes on to the next page whole, with its page, under
// the contents' continuation mark (the index shows it there only in its continued form).
TEST(BookPrinter, HeadingDueOnAFullPageStartsTheNextWhole) {
    BookFixture f;
    f.openProject({"Module=a.bas", "Module=b.bas"}, {{"a.bas", module("A", {})}, {"b.bas", module("B", {})}});
    // The body is full from 14256 - 12300 = 1956 on: the second heading is due at 1968.
    f.ps().BMrgn = 12300;
    f.printBook(false);
    const Book book(f.surface, f.ps().RMrgn);
    ASSERT_EQ(book.contentsPages, 2);
    const QStringList second = words(book.pages[1]);
    EXPECT_EQ(second.mid(1, 2), (QStringList{"[ " + f.project.toUpper() + " (continued) ]", kEight + "Module 2:   B.BAS"}));
    EXPECT_EQ(book.pageOf(kEight + "Module 2:   B.BAS").toInt(), book.firstOf("b.bas"));
    EXPECT_EQ(checkContents(book, {{"Module 1:   A.BAS", "a.bas"}, {"Module 2:   B.BAS", "b.bas"}}), 4);
}

// The outline mirrors the contents: the contents, each file with its declarations and procedures,
// the project file; each pointing at its page (0-based).
TEST(BookPrinter, OutlineMirrorsTheContents) {
    BookFixture f;
    writeShop(f, 2);
    f.printBook(false);
    const Book book(f.surface, f.ps().RMrgn);
    QStringList titles;
    for (const OutlineEntry& e : f.surface.Outline()) {
        titles << QStringLiteral("%1 %2").arg(e.level).arg(e.title);
        if (e.title == "Contents") {
            EXPECT_EQ(e.page, 0);
        } else if (e.title == "Project File") {
            EXPECT_TRUE(words(*book.page(e.page + 1)).contains("Project File"));
        } else if (e.level == 1) {
            EXPECT_GE(e.page, 1) << qPrintable(e.title);
        }
    }
    EXPECT_EQ(titles, (QStringList{"0 Contents", "0 Class 1: DATA.CLS", "1 Declarations", "1 Public Property Get Name",
                                   "0 Form 1: MAIN.FRM", "1 Declarations", "1 Private Function Total",
                                   "1 Private Sub cmdGo_Click", "1 Private Sub Form_Load", "0 Module 1: UTIL.BAS",
                                   "1 Declarations", "1 Public Function Add", "1 Property Get Count", "1 Sub Indented",
                                   "1 Sub Zed", "0 Project File"}));
    // Each file's entry and its children at the pages the contents give.
    const OutlineList& outline = f.surface.Outline();
    EXPECT_EQ(outline[4].page + 1, book.pageOf(kEight + "Form 1:   MAIN.FRM").toInt());
    EXPECT_EQ(outline[7].page + 1, book.pageOf(kTen + "Private Sub cmdGo_Click ()").toInt());
    EXPECT_EQ(outline[13].page + 1, book.pageOf(kTen + "  Sub Indented ()").toInt());
}

// Bound two-sided, each file and the project file begin on a front, an odd page: a back before one
// stays blank, a page of the book that the contents count; the body begins on a front after contents
// of one page. On the backs the margins swap: the wide one is at the binding, on the right.
TEST(BookPrinter, TwoSidedBookBeginsEachFileOnAFront) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        BookFixture f;
        writeShop(f, 150);
        f.surface.SetTwoSided(true);
        const JobResult r = f.printBook(continuous);
        const double shift = f.ps().RMrgn - f.ps().LMrgn;
        const Book book(f.surface, f.ps().RMrgn, shift);
        EXPECT_EQ(book.contentsPages, 1);
        EXPECT_EQ(checkContents(book, kShopHeadings), 3 + 5 + 6);
        int blank = 0;
        for (qsizetype i = 0; i < book.pages.size(); ++i) {
            const RecordedPage& p = book.pages[i];
            EXPECT_EQ(p.number, i + 1);
            if (p.items.isEmpty()) {
                // A blank back, before a front where a file begins.
                ++blank;
                EXPECT_EQ(p.number % 2, 0);
                ASSERT_LT(i + 1, book.pages.size());
                EXPECT_FALSE(book.pages[i + 1].items.isEmpty());
                continue;
            }
            EXPECT_TRUE(words(p).contains(QStringLiteral("Page %1").arg(p.number))) << "page " << p.number;
            // Every text of a page begins inside its own margins.
            for (const RecordedItem& it : p.items) {
                if (it.kind == RecordedItem::Text) {
                    EXPECT_GE(it.x, p.number % 2 == 0 ? f.ps().RMrgn : f.ps().LMrgn);
                }
            }
        }
        EXPECT_GE(blank, 1);
        EXPECT_EQ(book.pages[1].items.size(), 0) << "the body begins on a front";
        for (const char* file : {"main.frm", "util.bas", "data.cls"}) EXPECT_EQ(book.firstOf(file) % 2, 1) << file;
        EXPECT_EQ(r.PageCount, book.pages.size());
        EXPECT_EQ(r.pages, book.pages.size());
        EXPECT_EQ(book.pages.last().number % 2, 1);
        EXPECT_TRUE(words(book.pages.last()).contains("Project File"));
    }
}

// Files that cannot be read print as a code job prints one: a page with the header and footer; the
// job names the first of them afterwards, once.
TEST(BookPrinter, UnreadableFilesGetAPageAndOneError) {
    BookFixture f;
    f.openProject({"Module=A; a.bas", "Module=Big; big.bas", "Module=Huge; huge.bas"},
                  {{"a.bas", module("A", procedure("Sub A ()", 1))}, {"big.bas", ""}, {"huge.bas", ""}});
    // Larger than any source is read (sparse: they take no room on disk).
    ASSERT_TRUE(QFile(f.dir.file("big.bas")).resize(qint64(1) << 30 | 1));
    ASSERT_TRUE(QFile(f.dir.file("huge.bas")).resize(qint64(1) << 30 | 1));
    const JobResult r = f.printBook(false);
    const Book book(f.surface, f.ps().RMrgn);
    const int big = book.pageOf(kEight + "Module 2:   BIG.BAS").toInt();
    ASSERT_GT(big, 0);
    EXPECT_EQ(big, book.firstOf("big.bas"));
    QStringList after;
    bool in = false;
    for (const ContentsLine& l : book.contents) {
        if (l.text.startsWith(kEight + "Module")) in = l.text.contains("BIG");
        else if (in) after << l.text.trimmed();
    }
    EXPECT_EQ(after, QStringList{"File could not be read."});
    // The page holds the frame only: two header items and the footer's date and page.
    EXPECT_EQ(words(*book.page(big)), (QStringList{"big.bas", "05-Dec-2026", QStringLiteral("Page %1").arg(big)}));
    EXPECT_EQ(book.pageOf(kEight + "Module 3:   HUGE.BAS").toInt(), big + 1);
    checkPageNumbers(book);
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Print Error");
    EXPECT_TRUE(f.io.messages[0].text.startsWith("big.bas could not be read: File too large.")) << qPrintable(f.io.messages[0].text);
    EXPECT_EQ(r.PageCount, book.pages.size());
}

// Cancel Print once the book is being printed: it stops at the next line and nothing comes out.
TEST(BookPrinter, CancelWhilePrinting) {
    BookFixture f;
    writeShop(f, 150);
    int drawnAtClick = -1;
    f.io.onEvents = [&] {
        if (drawnAtClick < 0 && f.io.panel1 == "Printing Page 3") {
            drawnAtClick = 0;
            for (const RecordedPage& p : f.surface.pages()) drawnAtClick += int(p.items.size());
            CancelPrint(f.session);
        }
    };
    const JobResult r = f.printBook(false);
    ASSERT_GT(drawnAtClick, 0);
    EXPECT_TRUE(r.discarded);
    EXPECT_TRUE(f.surface.aborted());
    EXPECT_LT(f.surface.pages().size(), 5);
    EXPECT_EQ(f.io.panel1, QString());
}

// A form that does not start as one asks whether to go on once, though the book reads it twice: the
// answer given while the book is laid out holds when it is printed. No cancels the whole book.
TEST(BookPrinter, QuestionsAreAskedOnce) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
        BookFixture f;
        f.openProject({"Form=odd.frm", "Module=m.bas"},
                      {{"odd.frm", lines(QStringList{"' saved by hand", "Begin VB.Form odd", "End", "Option Explicit",
                                                      "Private Sub A ()", "End Sub"})},
                       {"m.bas", module("M", procedure("Sub B ()", 1))}});
        f.io.messages.clear();
        f.io.answers = {answer};
        const JobResult r = f.printBook(false);
        ASSERT_EQ(f.io.messages.size(), 1);
        EXPECT_EQ(f.io.messages[0].text, "This may not be a valid VB3 or VB4 file.");
        EXPECT_EQ(r.discarded, answer == Answer::No);
        if (answer == Answer::Yes) {
            const Book book(f.surface, f.ps().RMrgn);
            EXPECT_EQ(checkContents(book, {{"Form 1:   ODD.FRM", "odd.frm"}, {"Module 1:   M.BAS", "m.bas"}}), 6);
        }
    }
}

// Files that change while the book is made: each is read once, for the contents, and the book prints
// that reading, so the contents and the pages agree and nothing read is lost. The change comes when
// window events run for the second time: the job's start lets them run once, then the book reads the
// first file (in the contents' order) and lets them run again. The project file changes too.
TEST(BookPrinter, PrintsEachFileAsItWasReadForTheContents) {
    struct Change {
        const char* name;
        std::function<void(BookFixture&)> apply;
    } const changes[] = {
        {"Grown", [](BookFixture& f) { f.dir.write("a.bas", module("A", procedure("Sub Late ()", 400) + procedure("Sub One ()", 2))); }},
        {"Shrunk", [](BookFixture& f) { f.dir.write("a.bas", module("A", {})); }},
        {"RenamedInside", [](BookFixture& f) { f.dir.write("a.bas", module("A", procedure("Sub Renamed ()", 60))); }},
        {"RandomBytes", [](BookFixture& f) { f.dir.write("a.bas", QByteArray("\x01\xff\x00\x7f\x80 Sub One ()", 16).repeated(500)); }},
        {"Removed", [](BookFixture& f) { QFile::remove(f.dir.file("a.bas")); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        BookFixture f;
        f.openProject({"Module=A; a.bas", "Module=B; b.bas"},
                      {{"a.bas", module("A", procedure("Sub One ()", 60) + procedure("Sub Two ()", 60))},
                       {"b.bas", module("B", procedure("Sub Three ()", 3))}});
        int runs = 0;
        bool changed = false;
        f.io.onEvents = [&] {
            if (++runs != 2) return;
            changed = true;
            c.apply(f);
            f.dir.write("Shop.vbp", "Module=Changed; c.bas\r\n");
        };
        const JobResult r = f.printBook(false);
        ASSERT_TRUE(changed);
        EXPECT_FALSE(r.discarded);
        EXPECT_TRUE(r.unreadable.isEmpty()) << qPrintable(r.unreadable);
        const Book book(f.surface, f.ps().RMrgn);
        EXPECT_EQ(checkContents(book, {{"Module 1:   A.BAS", "a.bas"}, {"Module 2:   B.BAS", "b.bas"}}), 2 + 2 * 1 + 3);
        checkPageNumbers(book);
        // Every page of a.bas holds its text as first read.
        const int two = book.firstWith("a.bas", "Sub Two ()");
        ASSERT_GT(two, 0) << c.name;
        EXPECT_TRUE(unwrapped(*book.page(two)).contains("    n = n + 0"));
        EXPECT_EQ(book.firstWith("a.bas", "Sub Late ()") + book.firstWith("a.bas", "Sub Renamed ()"), 0);
        EXPECT_TRUE(words(book.pages.last()).contains("Module=A; a.bas"));
    }
}
