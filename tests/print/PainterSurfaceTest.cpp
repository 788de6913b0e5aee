// The real printer surface writing PDF files, read back with poppler's tools; where a job goes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "TestSupport.h"
#include <QFont>
#include <QFontInfo>
#include <QPrinter>

#include "print/JobKinds.h"
#include "print/PainterSurface.h"
#include "settings/PrintFaces.h"
#include "print/PrintTarget.h"

using namespace v32;
using namespace v32test;

namespace {
// Prints small documents through PainterSurface into a temporary folder, then runs pdfinfo,
// pdftotext and pdffonts on the files to see what reached the paper. A document is drawn page by
// page and becomes a file only when EndDoc succeeds; an aborted, empty, dropped or failed one must
// leave the folder as it was. The remaining tests cover the choice of font faces, the names of the
// kinds of job and the system's paper size. The PDF checks need poppler's tools and the Liberation
// fonts installed.
PageSetup letter() { return PageSetup{QPageSize(QPageSize::Letter), false, 1}; }

// Opens a surface on a PDF file and reports the error text if that fails. EXPECT is used because
// gtest's ASSERT macros work only in functions that return void.
std::unique_ptr<PainterSurface> pdf(const QString& path, PageSetup setup = letter()) {
    QString error;
    auto s = PainterSurface::ForPdf(path, setup, "test", &error);
    EXPECT_NE(s, nullptr) << qPrintable(error);
    return s;
}

// Hidden files are listed too, so a temporary file left beside the output would show up in the
// comparison.
QStringList filesIn(const TempDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
}  // namespace

// Letter is 612 by 792 points; less 18 points at each edge that leaves 576 by 756, and at 20 twips
// a point 11520 by 15120. Landscape swaps the two.
TEST(PainterSurface, MeasuresInTwipsOnTheQuarterInchPrintableArea) {
    TempDir dir;
    auto s = pdf(dir.file("a.pdf"));
    EXPECT_DOUBLE_EQ(s->ScaleWidth(), 11520);
    EXPECT_DOUBLE_EQ(s->ScaleHeight(), 15120);
    s->SetFont(FontStyle{"Arial", 10, false, false});
    const double w = s->TextWidth("Hello");
    // Arial 10 (Liberation Sans, metric-compatible): "Hello" is about 24 points, 480 twips.
    EXPECT_GT(w, 440);
    EXPECT_LT(w, 520);
    EXPECT_EQ(s->TextWidth(""), 0);
    // An empty string has no width but still has the height of its font, which is what lets an
    // empty line advance.
    EXPECT_NEAR(s->TextHeight(""), 230, 20);
    s->SetFontSize(20);
    EXPECT_NEAR(s->TextWidth("Hello"), 2 * w, 0.01 * w);  // hinting aside, widths scale with the size
    s->AbortDoc();
    s->EndDoc();

    auto a4 = pdf(dir.file("b.pdf"), PageSetup{QPageSize(QPageSize::A4), false, 1});
    EXPECT_NEAR(a4->ScaleWidth(), (595 - 36) * 20, 1);  // A4 is 595 points wide
    auto landscape = pdf(dir.file("c.pdf"), PageSetup{QPageSize(QPageSize::Letter), true, 1});
    EXPECT_DOUBLE_EQ(landscape->ScaleWidth(), 15120);
}

// Blank pages are counted by Page() but not put out: four NewPage calls reach page 5, while only
// pages 2 and 4 carry anything, so PagesOutput() is 2.
TEST(PainterSurface, WritesTextLinesAndOnlyPagesThatHaveSomething) {
    TempDir dir;
    const QString path = dir.file("out.pdf");
    auto s = pdf(path);
    s->NewPage();  // nothing on the first page: it is never emitted
    s->SetFont(FontStyle{"Arial", 12, true, false});
    s->CurrentX = 1440;
    s->PrintLine("First page \u00BB text");
    s->SetFont(FontStyle{"Courier New", 10, false, true});
    s->CurrentX = 1440;
    s->PrintLine("' a comment");
    s->SetDrawWidth(6);
    s->Line(1440, 2000, 10080, 2000);
    s->NewPage();
    s->NewPage();
    s->CurrentX = 1440;
    s->PrintLine("Second page");
    s->NewPage();  // ended, nothing after it: no blank page
    EXPECT_EQ(s->Page(), 5);
    ASSERT_TRUE(s->EndDoc()) << qPrintable(s->Error());
    EXPECT_EQ(s->PagesOutput(), 2);
    s.reset();

    EXPECT_EQ(filesIn(dir), QStringList{"out.pdf"});
    const QString info = ProgramOutput("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << qPrintable(info);
    EXPECT_TRUE(info.contains("612 x 792 pts")) << qPrintable(info);
    const QString text = ProgramOutput("pdftotext", {path, "-"});
    EXPECT_TRUE(text.contains("First page \u00BB text")) << qPrintable(text);
    EXPECT_LT(text.indexOf("' a comment"), text.indexOf("Second page"));
    const QString fonts = ProgramOutput("pdffonts", {path});
    // The names show the faces really used: Arial prints as Liberation Sans and Courier New as
    // Liberation Mono, with bold and italic kept.
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << qPrintable(fonts);
    EXPECT_TRUE(fonts.contains("LiberationMono-Italic")) << qPrintable(fonts);
    // The first two rows of pdffonts are headings, so mid(2) leaves one row for each font.
    for (const QString& row : fonts.split('\n', Qt::SkipEmptyParts).mid(2))
        EXPECT_TRUE(row.contains(QRegularExpression("\\byes\\b"))) << qPrintable(row);

    // Text placed by the top of its line: a 12-point line starting 1 inch from the printable area's
    // left edge lands 1.25 inches (90 points) from the paper's edge.
    const QString bbox = ProgramOutput("pdftotext", {"-bbox", "-f", "1", "-l", "1", path, "-"});
    // The [^>]* keeps the match inside one word element, so the coordinates are those of "First"
    // itself.
    const QRegularExpressionMatch m =
        QRegularExpression("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>First<").match(bbox);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(bbox);
    // CurrentX of 1440 plus the 360 twips of the paper's edge make 1800, or 90 points. The top of
    // the printable area is likewise at 18 points, with more tolerance because the word's box
    // depends on the font's metrics.
    EXPECT_NEAR(m.captured(1).toDouble(), 90, 1.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 18, 4);
}

TEST(PainterSurface, LineAdvancesByTheTallestFontOnIt) {
    TempDir dir;
    auto s = pdf(dir.file("a.pdf"));
    s->SetFont(FontStyle{"Arial", 11, false, false});
    const double code = s->TextHeight(QString());
    s->SetFont(FontStyle{"Courier New", 8, false, true});
    const double comment = s->TextHeight(QString());
    // The test says something only if the two heights differ, so it stops here when they do not.
    ASSERT_GT(code, comment);

    s->CurrentY = 1000;
    s->SetFont(FontStyle{"Arial", 11, false, false});
    // PrintOpen leaves the line open, and the PrintLine after it ends the same line. The advance
    // is the taller height, although the line ends in the smaller font.
    s->PrintOpen("x = 1");
    s->SetFont(FontStyle{"Courier New", 8, false, true});
    s->PrintLine(" ' note");
    EXPECT_DOUBLE_EQ(s->CurrentY, 1000 + code);
    s->PrintLine("' a line of the comment font alone");
    // The tallest height starts afresh with each line: the comment font alone now adds only its
    // own height.
    EXPECT_DOUBLE_EQ(s->CurrentY, 1000 + code + comment);
    s->AbortDoc();
    s->EndDoc();
}

// A printer that already holds the sheet, as the preview's and the printer dialog's do: laid out on
// pages of the paper as it stands, drawn two to a sheet; a page kept blank still comes out.
TEST(PainterSurface, TwoPagesASheetOnAPrinterSetUpForTheSheet) {
    TempDir dir;
    const QString path = dir.file("sheets.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The last value asks for two pages a sheet. Two upright Letter pages side by side need the
    // sheet turned, hence the landscape layout checked next.
    ApplyPageSetup(printer, PageSetup{QPageSize(QPageSize::Letter), false, 1, Duplex::None, 2});
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    {
        // The inner block destroys the surface before the file is read and before the printer it
        // draws on goes away.
        const std::unique_ptr<PainterSurface> s = PainterSurface::OnPrinter(printer, 2);
        // The job still sees one upright Letter page, not the sheet or half of it, so its layout
        // is the same as with one page a sheet.
        EXPECT_DOUBLE_EQ(s->ScaleWidth(), 11520);
        EXPECT_DOUBLE_EQ(s->ScaleHeight(), 15120);
        for (const char* text : {"One", "Two", "", "Four"}) {
            s->CurrentX = 0;
            // The empty string stands for the page kept blank. Without KeepPage the page would be
            // dropped, and "Four" would move up to the left half of the sheet.
            if (*text) s->PrintLine(text);
            else s->KeepPage();
            s->NewPage();
        }
        ASSERT_TRUE(s->EndDoc()) << qPrintable(s->Error());
        // Pages 1 and 2 fill the first sheet, 3 and 4 the second. The NewPage after "Four" adds
        // neither a page nor a sheet.
        EXPECT_EQ(s->PagesOutput(), 4);
        EXPECT_EQ(s->SheetsOutput(), 2);
    }
    const QString info = ProgramOutput("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << qPrintable(info);
    EXPECT_TRUE(info.contains("792 x 612 pts")) << qPrintable(info);
    // "Four" stands on the right half of the second sheet, beside the blank third page.
    const QString bbox = ProgramOutput("pdftotext", {"-bbox", "-f", "2", "-l", "2", path, "-"});
    const QRegularExpressionMatch m = QRegularExpression("xMin=\"([0-9.]+)\"[^>]*>Four<").match(bbox);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(bbox);
    // The sheet is 792 points wide, so the right half begins at 396.
    EXPECT_GT(m.captured(1).toDouble(), 396);
}

TEST(PrintFace, MonospacedWindowsFacesTheSystemLacksPrintMonospaced) {
    for (const char* name : {"Lucida Console", "Consolas", "Fixedsys", "Terminal", "Courier New", "Courier"}) {
        // QFontInfo describes the font Qt actually matched, where QFont would only repeat the one
        // asked for.
        EXPECT_TRUE(QFontInfo(QFont(PrintFace(name))).fixedPitch()) << name << " prints as " << qPrintable(PrintFace(name));
    }
    // Faces the system resolves as they are meant stay as they are.
    EXPECT_EQ(PrintFace("Arial"), "Arial");
    EXPECT_EQ(PrintFace("Courier New"), "Courier New");

    // And so on paper.
    TempDir dir;
    const QString path = dir.file("mono.pdf");
    auto s = pdf(path);
    s->SetFont(FontStyle{"Lucida Console", 10, false, false});
    s->PrintLine("    x = 1");
    ASSERT_TRUE(s->EndDoc()) << qPrintable(s->Error());
    s.reset();
    const QString fonts = ProgramOutput("pdffonts", {path});
    // Either name will do: a system that has Lucida Console may use it, and one that lacks it must
    // print with some Mono face.
    EXPECT_TRUE(fonts.contains("Mono") || fonts.contains("LucidaConsole")) << qPrintable(fonts);
}

TEST(PainterSurface, AbortedOrEmptyDocumentLeavesNoFileAndAnEarlierOneWhole) {
    TempDir dir;
    const QString path = dir.write("out.pdf", "earlier output");
    {
        auto s = pdf(path);
        s->PrintLine("discarded");
        s->AbortDoc();
        // Ending an aborted document is no failure, and the page drawn before the abort still
        // counts in PagesOutput() although no file is written.
        EXPECT_TRUE(s->EndDoc());
        EXPECT_EQ(s->PagesOutput(), 1);
    }
    {
        auto s = pdf(path);
        s->NewPage();
        EXPECT_TRUE(s->EndDoc());  // nothing drawn: nothing written
    }
    {
        auto s = pdf(path);
        s->PrintLine("never ended");  // a surface dropped without EndDoc discards its document
    }
    // Checked once after all three blocks: the earlier file must have survived each of them, with
    // nothing left beside it.
    EXPECT_EQ(dir.read("out.pdf"), QByteArray("earlier output"));
    EXPECT_EQ(filesIn(dir), QStringList{"out.pdf"});
}

// The failure comes when the surface is opened, as a null pointer with a message, and not only at
// EndDoc.
TEST(PainterSurface, FolderThatCannotBeWritten) {
    TempDir dir;
    QString error;
    EXPECT_EQ(PainterSurface::ForPdf(dir.file("no/such/folder/x.pdf"), letter(), "t", &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST(PainterSurface, FullDiskFailsTheDocumentAndKeepsTheEarlierFile) {
    TempDir dir;
    const QString path = dir.write("out.pdf", "earlier output");
    // Starts as true so that the check below can pass only if EndDoc really reported failure.
    bool ended = true;
    QString error;
    {
        auto s = pdf(path);
        s->SetFont(FontStyle{"Arial", 10, false, false});
        for (int page = 0; page < 40; ++page) {
            for (int i = 0; i < 50; ++i) s->PrintLine(QStringLiteral("Line %1 of page %2, some text to fill it").arg(i).arg(page));
            s->NewPage();
        }
        // Set only after the 40 pages of 50 lines were drawn, so it is EndDoc that must meet the
        // limit and report it. It ends with the block, before the files are read back.
        FileSizeLimit limit(4096);
        ended = s->EndDoc();
        // Copied out here, because the surface no longer exists when the checks run.
        error = s->Error();
    }
    EXPECT_FALSE(ended);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read("out.pdf"), QByteArray("earlier output"));
    EXPECT_EQ(filesIn(dir), QStringList{"out.pdf"});
}

// The names are checked in both directions, so JobKindByName must undo JobKindName for each kind
// in the list.
TEST(PrintTarget, PdfNamesFollowTheProjectAndTheJob) {
    for (const auto& [kind, name] : {std::pair{JobKind::Code, "code"}, std::pair{JobKind::Project, "project"},
                                     std::pair{JobKind::Objects, "objects"}, std::pair{JobKind::Index, "index"},
                                     std::pair{JobKind::Book, "book"}}) {
        EXPECT_EQ(JobKindName(kind), name);
        EXPECT_EQ(JobKindByName(name), kind) << name;
    }
    // varnel32-cli takes the names as they are: no other spelling is a kind of job.
    for (const char* other : {"Code", "Book", "books", ""}) EXPECT_FALSE(JobKindByName(other).has_value()) << other;
}

TEST(PrintTarget, SystemPaperSize) {
    TempDir dir;
    // The comment and the blank line must be skipped to reach the paper's name on the third line.
    const QString conf = dir.write("papersize", "# comment\n\nletter\n");
    struct Case {
        const char* papersize;
        QString paperconf;
        QPageSize::PageSizeId expected;
    } cases[] = {
        {"letter", "", QPageSize::Letter},
        {"a4", "", QPageSize::A4},
        {"Legal", "", QPageSize::Legal},
        {"", conf, QPageSize::Letter},
        {"nonsense", "", QPageSize::A4},
        {"", dir.file("missing"), QPageSize::A4},
    };
    // The environment belongs to the whole process, so the values are put back at the end for the
    // tests that run later.
    const QByteArray savedSize = qgetenv("PAPERSIZE"), savedConf = qgetenv("PAPERCONF");
    for (const Case& c : cases) {
        // Both variables are set for each row, so none depends on the row before it or on the
        // machine's own settings.
        qputenv("PAPERSIZE", c.papersize);
        qputenv("PAPERCONF", c.paperconf.toLocal8Bit());
        EXPECT_EQ(SystemPaperSize().id(), c.expected) << c.papersize << " " << qPrintable(c.paperconf);
    }
    qputenv("PAPERSIZE", savedSize);
    qputenv("PAPERCONF", savedConf);
}
