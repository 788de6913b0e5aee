// A real-size module printed to PDF whole (every entry) and read back with poppler's pdftotext:
// no word beyond the printable area, no two printed lines overlapping, nothing below the footer
// rule but the footer, every source line on the paper, and tab stops where the layout puts them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PrintFixture.h"
#include "print/PainterSurface.h"

using namespace v32;
using namespace v32test;

namespace {
// A module of about 600 lines, as real ones come: comment blocks before procedures, commented-out
// code between them, tab and blank indents, trailing comments, lines and string constants wider
// than the page, and a note after the last procedure.
QStringList realSizeModule() {
    QStringList l{"Attribute VB_Name = \"modReport\"", "Option Explicit", "",
                  "' Report printing: totals per account, with the rows padded to fixed columns.",
                  "Private Const TITLE = \"Quarterly report\"", "Private Rows() As String", ""};
    for (int p = 0; p < 24; ++p) {
        const QString n = QString::number(p);
        l << "' Proc" + n + ": adds up the rows of the table and says how many there were, for the report's "
                            "summary line at the bottom of each page of the printed output."
          << "' Returns the total; the rows are left as they were.";
        l << "Public Function Proc" + n + " (ByVal a As Long, ByVal b As String) As Long";
        l << "    Dim i As Long, total As Long ' running total";
        for (int k = 0; k < 12; ++k)
            l << "    total = total + a * " + QString::number(k) + "\t' step " + QString::number(k);
        l << "\tIf a > 0 Then\t' a tab-indented block"
          << "\t\tIf b <> \"\" Then"
          << "\t\t\t\t\t\t\t\ttotal = total + 1\t' eight tabs deep"
          << "\t\tEnd If"
          << "\tEnd If";
        l << "    MsgBox \"The total for \" & b & \" is \" & CStr(total) & \", more than was expected for a table of "
             "this size; please check the input rows and try again\", vbInformation ' tell the user";
        l << "    ' MsgBox \"Error \" & Err.Number & \" (\" & Err.Description & \")\"";
        if (p % 4 == 0)
            l << "    If a And b Or Not c Then Dim x As Long: ReDim Preserve y(1 To a) As String: Set z = Nothing: "
                 "Exit Function Else Call Proc" + n + "(a, b) ' keywords fill the line";
        if (p % 6 == 0) l << "    s = \"" + QString(300, 'x') + "\"";
        l << "    Proc" + n + " = total" << "End Function" << "";
        if (p % 5 == 0)
            l << "' Public Sub Retired" + n + " ()" << "'     Beep" << "' End Sub" << "";
    }
    l << "0123456789\tX" << "' A note after the last procedure." << "";
    return l;
}

struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

QList<Word> readWords(const QString& pdf, double* pageWidth, double* pageHeight) {
    const QString xml = ProgramOutput("pdftotext", {"-bbox", pdf, "-"});
    QList<Word> words;
    int page = 0;
    static const QRegularExpression tag(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
        "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = tag.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++page;
            *pageWidth = m.captured(1).toDouble();
            *pageHeight = m.captured(2).toDouble();
            continue;
        }
        QString text = m.captured(7);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        words.append({page, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                      m.captured(6).toDouble(), text});
    }
    return words;
}

// The printed lines of a page: words whose tops lie together (text is placed by the top of its line).
struct PrintedLine {
    double top, bottom;
    QList<Word> words;
};
QList<PrintedLine> printedLines(const QList<Word>& words, int page) {
    QList<PrintedLine> lines;
    for (const Word& w : words) {
        if (w.page != page) continue;
        auto same = std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) { return qAbs(l.top - w.yMin) < 1.5; });
        if (same == lines.end()) {
            lines.append({w.yMin, w.yMax, {w}});
        } else {
            same->top = qMin(same->top, w.yMin);
            same->bottom = qMax(same->bottom, w.yMax);
            same->words.append(w);
        }
    }
    std::sort(lines.begin(), lines.end(), [](const PrintedLine& a, const PrintedLine& b) { return a.top < b.top; });
    // pdftotext gives a line's words in blocks of its own making: put them back in their places.
    for (PrintedLine& l : lines)
        std::sort(l.words.begin(), l.words.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
    return lines;
}
}  // namespace

TEST(PrintedPdf, RealSizeModuleKeepsEveryLineInsideThePageWithoutCollisions) {
    struct Case {
        const char* name;
        bool continuous;
        int codeSize, commentSize;
        double left, right, bottom;  // margins, twips
        QString header, footer;
        QString codeFont = {};      // empty: the default
        bool boldKeywords = false;  // bold keywords are wider than they are plain in this font
    } cases[] = {
        {"default fonts, page per procedure", false, 8, 8, 1152, 0, 0, "", ""},
        {"14-point code over 8-point comments, continuous, small margins, long header and footer", true, 14, 8, 288,
         0, 0, QString("Quarterly report of the ledger, printed for the auditors ").repeated(4),
         QString("Confidential: for the auditors only ").repeated(6)},
        {"bold keywords in a proportional 12-point code font", false, 12, 8, 720, 0, 0, "", "", "Arial", true},
    };
    const QStringList module = realSizeModule();
    QByteArray bytes;
    for (const QString& line : module) bytes += line.toLatin1() + "\r\n";

    for (const Case& c : cases) {
        PrintFixture f;
        f.ps().PrntContinuous = c.continuous;
        f.ps().CodeSz = c.codeSize;
        f.ps().CmntSz = c.commentSize;
        f.ps().LMrgn = c.left;
        f.ps().RMrgn = c.right;
        f.ps().BMrgn = c.bottom;
        f.ps().HdrLn1 = c.header;
        f.ps().FtrLn1 = c.footer;
        f.ps().PgNumFtr = 1;
        if (!c.codeFont.isEmpty()) f.ps().CodeFnt = c.codeFont;
        f.ps().PrntBoldKeywords = c.boldKeywords;
        f.open(1, "modReport.bas", bytes);
        f.select(f.ws.pages[1].lstProcFunc.items);
        const QString pdf = f.dir.file("report.pdf");
        QString error;
        auto surface = PainterSurface::ForPdf(pdf, PageSetup{QPageSize(QPageSize::Letter), false, 1}, "t", &error);
        ASSERT_NE(surface, nullptr) << qPrintable(error);
        // Where the footer's rule lies: three footer lines above the bottom margin.
        surface->SetFont(FontStyle{"Arial", 9, true, false});
        const double rule = 18 + (surface->ScaleHeight() - 3 * surface->TextHeight(QString()) - c.bottom) / 20;
        // And the header's: under one line, or two when the procedure is named.
        surface->SetFont(FontStyle{"Arial", 10, true, false});
        const double headerRule = 18 + (c.continuous ? 1 : 2) * surface->TextHeight(QString()) / 20;
        const JobResult r = RunJob(f.session, {JobKind::Code, c.continuous}, *surface);
        surface.reset();
        ASSERT_GT(r.pages, 1) << c.name;

        double width = 0, height = 0;
        const QList<Word> words = readWords(pdf, &width, &height);
        ASSERT_FALSE(words.isEmpty()) << c.name;
        QString body;  // the body's words in reading order, without blanks and wrap marks
        for (int page = 1; page <= r.pages; ++page) {
            const QList<PrintedLine> lines = printedLines(words, page);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const PrintedLine& line = lines[i];
                for (const Word& w : line.words) {
                    // Inside the printable area, a quarter inch from every edge.
                    EXPECT_GE(w.xMin, 18 - 0.5) << c.name << " page " << page << " " << qPrintable(w.text);
                    EXPECT_LE(w.xMax, width - 18 + 0.5) << c.name << " page " << page << " " << qPrintable(w.text);
                    EXPECT_LE(w.yMax, height - 18 + 0.5) << c.name << " page " << page << " " << qPrintable(w.text);
                }
                if (i > 0) {
                    EXPECT_GE(line.top, lines[i - 1].bottom - 0.3)
                        << c.name << " page " << page << ": " << qPrintable(lines[i - 1].words.first().text) << " / "
                        << qPrintable(line.words.first().text);
                }
                // Above the footer rule nothing reaches below it.
                if (line.top < rule) {
                    EXPECT_LE(line.bottom, rule + 0.5) << c.name << " page " << page << " " << qPrintable(line.words.first().text);
                }
                // The body: between the header's and the footer's lines, continuation marks left out.
                if (line.top > headerRule && line.top < rule && line.words.first().text != "[") {
                    for (const Word& w : line.words) body += w.text;
                }
            }
        }
        body.remove(QStringLiteral("\u00BB"));
        for (const QString& line : module) {
            QString printed = line;
            printed.remove(' ').remove('\t');
            if (!printed.isEmpty()) {
                EXPECT_TRUE(body.contains(printed)) << c.name << ": " << qPrintable(line);
            }
        }
    }
}

TEST(PrintedPdf, TabStopsAreTheLayoutsOnFittingAndWrappedLines) {
    // Stops every ten widths of "0" from the left margin: "X" after ten digits and a tab stands twenty
    // widths of "0" in, on a line that fits and on one that is wrapped.
    PrintFixture f;
    f.open(1, "m.bas", crlf({"Sub Tabs ()", "0123456789\tX", "0123456789\tX and a tail long enough to wrap, and long "
                                               "enough again to wrap, and long enough once more to wrap the line",
                             "End Sub"}));
    f.select({"Sub Tabs ()"});
    const QString pdf = f.dir.file("tabs.pdf");
    QString error;
    auto surface = PainterSurface::ForPdf(pdf, PageSetup{QPageSize(QPageSize::Letter), false, 1}, "t", &error);
    ASSERT_NE(surface, nullptr) << qPrintable(error);
    surface->SetFont(FontStyle{"Arial", 8, false, false});
    const double digit = surface->TextWidth("0") / 20;
    RunJob(f.session, {}, *surface);
    surface.reset();
    double width = 0, height = 0;
    QList<double> xs;
    for (const Word& w : readWords(pdf, &width, &height))
        if (w.text == "X") xs << w.xMin;
    ASSERT_EQ(xs.size(), 2);
    const double left = 18 + 1152 / 20.0;
    EXPECT_NEAR(xs[0], left + 20 * digit, 0.5);
    EXPECT_NEAR(xs[1], xs[0], 0.1);
}

TEST(PrintedPdf, BoldKeywordsAreMeasuredBold) {
    // A line of keywords that fits the line plain but not in bold, in a proportional code font: with
    // bold keywords on it must be broken, never run past the margin.
    PrintFixture f;
    f.ps().CodeFnt = "Arial";
    f.ps().CodeSz = 12;
    f.ps().LMrgn = 720;
    f.ps().RMrgn = 0;
    f.ps().PrntBoldKeywords = true;
    const QString pdf = f.dir.file("bold.pdf");
    QString error;
    auto surface = PainterSurface::ForPdf(pdf, PageSetup{QPageSize(QPageSize::Letter), false, 1}, "t", &error);
    ASSERT_NE(surface, nullptr) << qPrintable(error);
    const double room = surface->ScaleWidth() - 720;
    const QStringList keywords{"If", "And", "Or", "Not", "Then", "Dim", "As", "Long", "ReDim", "Preserve", "Set",
                               "Nothing", "Exit", "Function", "Else", "Call", "Private", "ByVal", "String"};
    const FontStyle plainFont{"Arial", 12, false, false}, boldFont{"Arial", 12, true, false};
    QString line = "   ";
    surface->SetFont(plainFont);
    double bold = surface->TextWidth(line);
    // Keywords while one still fits plain, the shorter ones last so the line ends close to the margin.
    for (qsizetype i = 0, misses = 0; misses < keywords.size(); ++i) {
        const QString word = keywords[i % keywords.size()];
        surface->SetFont(plainFont);
        if (surface->TextWidth(line + " " + word) > room - 20) {
            ++misses;
            continue;
        }
        misses = 0;
        bold += surface->TextWidth(" ");
        line += " " + word;
        surface->SetFont(boldFont);
        bold += surface->TextWidth(word);
    }
    ASSERT_GT(bold, room + 200) << "the line must be too wide only in bold";

    f.open(1, "m.bas", crlf({"Sub Wide ()", line.toLatin1().constData(), "End Sub"}));
    f.select({"Sub Wide ()"});
    RunJob(f.session, {}, *surface);
    surface.reset();
    double width = 0, height = 0;
    QString printed;
    for (const Word& w : readWords(pdf, &width, &height)) {
        EXPECT_LE(w.xMax, width - 18 + 0.5) << qPrintable(w.text);
        printed += w.text;
    }
    EXPECT_TRUE(printed.remove(QStringLiteral("\u00BB")).contains(QString(line).remove(' ')));
}
