// The pages as a reader gets them, read back from PDFs with poppler: two pages a sheet, two-sided
// binding, a paper too small for any line, a project whose name spells PDF syntax, and line numbers
// on their line's baseline.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CliFixture.h"

using namespace v32test;

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;  // points from the page's top left
};
struct BoxPage {
    double width = 0, height = 0;
    QList<Word> words;
    // The first word that is text, and the first word of the first run of words that is texts.
    const Word* find(const QStringList& texts) const {
        for (qsizetype i = 0; i + texts.size() <= words.size(); ++i) {
            bool all = true;
            for (qsizetype k = 0; k < texts.size() && all; ++k) all = words[i + k].text == texts[k];
            if (all) return &words[i];
        }
        return nullptr;
    }
};

// Every page of a PDF with its words' boxes (pdftotext -bbox).
QList<BoxPage> boxesOf(const QString& pdf) {
    static const QRegularExpression kPage(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression kWord(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*)</word>"));
    QList<BoxPage> pages;
    for (const QString& line : ProgramOutput("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
        if (const QRegularExpressionMatch m = kPage.match(line); m.hasMatch()) {
            pages.append({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (const QRegularExpressionMatch w = kWord.match(line); w.hasMatch() && !pages.isEmpty()) {
            QString text = w.captured(5);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
            pages.last().words.append({text, w.captured(1).toDouble(), w.captured(2).toDouble(),
                                       w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
    }
    return pages;
}

// The baseline of a word of Liberation Sans: 0.905 of its box (ascent and descent) below its top.
double baseline(const Word& w) { return w.yMin + (w.yMax - w.yMin) * 0.905 / (0.905 + 0.212); }

// Dark pixels in the middle columns of a page rendered in grey at 30 dpi, as a share of its height.
double middleRule(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftoppm", {"-gray", "-r", "30", "-f", QString::number(page), "-l", QString::number(page), pdf});
    if (!p.waitForFinished(30000)) return -1;
    const QByteArray pgm = p.readAllStandardOutput();
    // "P5\n<width> <height>\n255\n" then the pixels.
    const QList<QByteArray> head = pgm.left(64).split('\n');
    if (head.size() < 4 || head[0] != "P5") return -1;
    const QList<QByteArray> size = head[1].split(' ');
    const int width = size[0].toInt(), height = size[1].toInt();
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    int dark = 0;
    for (int y = 0; y < height; ++y) {
        bool row = false;
        for (int x = width / 2 - 1; x <= width / 2 + 1; ++x) row = row || quint8(pgm[start + qsizetype(y) * width + x]) < 160;
        dark += row ? 1 : 0;
    }
    return double(dark) / height;
}

QString pdfInfo(const QString& pdf, const QString& field) {
    for (const QString& line : ProgramOutput("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
    return "(none)";
}

}  // namespace

// Two pages a sheet: the pages side by side on the paper turned sideways, each made smaller, a thin
// rule between them and none beside a page alone on its sheet. The answer and the record count the
// pages as before and say the sheets; the record's pages are the same as one a sheet.
TEST(CliPages, TwoPagesASheet) {
    Fixture f;
    auto print = [&](const QString& out, const QStringList& more) {
        return runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm" << "--all"
                               << more << "--output" << out);
    };
    const QString single = f.dir.file("one.pdf"), twoUp = f.dir.file("two.pdf");
    ASSERT_EQ(print(single, {}).exitCode, 0);
    const CliRun r = print(twoUp, {"--two-up"});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_EQ(r.json["pages"].toInt(), 3);
    EXPECT_EQ(r.json["sheets"].toInt(), 2);
    const QList<BoxPage> one = boxesOf(single), two = boxesOf(twoUp);
    ASSERT_EQ(one.size(), 3);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].width, one[0].height);
    EXPECT_EQ(two[0].height, one[0].width);

    // Page 1 (the declarations) on the left of sheet 1, page 2 (Total) on its right, page 3 alone.
    const Word* declarations = two[0].find({"(declarations)"});
    const Word* total = two[0].find({"Private", "Function", "Total"});
    ASSERT_TRUE(declarations && total);
    EXPECT_LT(declarations->xMax, two[0].width / 2);
    EXPECT_GT(total->xMin, two[0].width / 2);
    ASSERT_TRUE(two[1].find({"Private", "Sub", "cmdGo_Click"}));
    for (const Word& w : two[1].words) EXPECT_LT(w.xMax, two[1].width / 2) << qPrintable(w.text);
    // Smaller by the same measure across and down.
    const Word* alone = one[0].find({"(declarations)"});
    ASSERT_TRUE(alone);
    const double scale = (declarations->yMax - declarations->yMin) / (alone->yMax - alone->yMin);
    EXPECT_GT(scale, 0.55);
    EXPECT_LT(scale, 0.8);
    EXPECT_NEAR((declarations->xMax - declarations->xMin) / (alone->xMax - alone->xMin), scale, 0.02);
    EXPECT_GT(middleRule(twoUp, 1), 0.5);
    EXPECT_EQ(middleRule(twoUp, 2), 0);

    // The record: the same pages as one a sheet, and the sheets.
    const QString oneJson = f.dir.file("one.json"), twoJson = f.dir.file("two.json");
    ASSERT_EQ(print(oneJson, {}).exitCode, 0);
    ASSERT_EQ(print(twoJson, {"--two-up"}).exitCode, 0);
    QJsonObject record = readJson(twoJson);
    EXPECT_EQ(record["sheets"].toInt(), 2);
    record.remove("sheets");
    EXPECT_EQ(record, readJson(oneJson));
    EXPECT_FALSE(readJson(oneJson).contains("sheets"));

    // Print Setup's "Pages per sheet" reaches the batch front end as it reaches the window.
    {
        QFile s(f.settings);
        ASSERT_TRUE(s.open(QIODevice::Append));
        s.write("\n[PrintSetup]\nPagesPerSheet=2\n");
    }
    const QString stored = f.dir.file("stored.pdf");
    const CliRun byStore = print(stored, {});
    ASSERT_EQ(byStore.exitCode, 0) << qPrintable(byStore.err);
    EXPECT_EQ(byStore.json["sheets"].toInt(), 2);
    EXPECT_EQ(pdfInfo(stored, "Pages"), "2");
}

// Bound two-sided: on the even pages everything stands as far right of its place on the odd ones as
// the margins swap (the left margin of 0.8 inch goes to the right, at the binding); the footer's rule
// still runs from the margin to the printable area's edge. Odd pages are as they were.
TEST(CliPages, TwoSidedBindingSwapsTheMarginsOnTheBacks) {
    Fixture f;
    auto print = [&](const QString& out, const QStringList& more) {
        return runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm" << "--all"
                               << more << "--output" << out);
    };
    const QString plain = f.dir.file("plain.json"), bound = f.dir.file("bound.json");
    ASSERT_EQ(print(plain, {}).exitCode, 0);
    const CliRun r = print(bound, {"--duplex"});
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_FALSE(r.json.contains("sheets"));
    const QJsonArray before = readJson(plain)["pages"].toArray(), after = readJson(bound)["pages"].toArray();
    ASSERT_EQ(after.size(), 3);
    ASSERT_EQ(before.size(), 3);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    const QJsonArray was = before[1].toObject()["items"].toArray(), is = after[1].toObject()["items"].toArray();
    ASSERT_EQ(is.size(), was.size());
    for (qsizetype i = 0; i < is.size(); ++i) {
        QJsonObject moved = was[i].toObject();
        if (moved["kind"] == "text") {
            moved["x"] = moved["x"].toDouble() - 1152;
        } else if (moved["width"].toInt() == 4) {  // the footer's rule
            moved["x1"] = 0;
        } else {
            moved["x1"] = moved["x1"].toDouble() - 1152;
            moved["x2"] = moved["x2"].toDouble() - 1152;
        }
        EXPECT_EQ(is[i].toObject(), moved) << i;
    }

    // In a PDF the same: the back's text begins 0.8 inch further left.
    const QString pdf = f.dir.file("bound.pdf");
    ASSERT_EQ(print(pdf, {"--duplex"}).exitCode, 0);
    const QList<BoxPage> pages = boxesOf(pdf);
    ASSERT_EQ(pages.size(), 3);
    const Word* front = pages[0].find({"(declarations)"});
    const Word* back = pages[1].find({"Private", "Function", "Total", "(a"});
    ASSERT_TRUE(front && back);
    EXPECT_NEAR(front->xMin - back->xMin, 0.8 * 72, 0.5);
}

// The book bound two-sided, as a PDF: each file begins on a front, the backs left blank before them
// are pages of the PDF with nothing on them, as many as the record has.
TEST(CliPages, TwoSidedBookHasItsBlankBacks) {
    Fixture f;
    const QStringList args = f.base() << "print" << f.project << "--mode" << "book" << "--duplex";
    const QString pdf = f.dir.file("book.pdf"), json = f.dir.file("book.json");
    const CliRun r = runCli(QStringList(args) << "--output" << pdf);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    ASSERT_EQ(runCli(QStringList(args) << "--output" << json).exitCode, 0);
    const QJsonArray recorded = readJson(json)["pages"].toArray();
    const QList<BoxPage> pages = boxesOf(pdf);
    ASSERT_EQ(pages.size(), recorded.size());
    EXPECT_EQ(r.json["pages"].toInt(), pages.size());
    int blank = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const bool empty = recorded[i].toObject()["items"].toArray().isEmpty();
        EXPECT_EQ(pages[i].words.isEmpty(), empty) << "page " << i + 1;
        if (empty) {
            ++blank;
            EXPECT_EQ(i % 2, 1) << "a blank page is a back";
        }
    }
    EXPECT_GE(blank, 1);
    // Each file's first page, as the contents give it, is odd.
    static const QRegularExpression kHeading(QStringLiteral("^\\s*(Form|Module|Class) \\d+:.*\\s(\\d+)\\s*$"));
    int headings = 0;
    for (const QString& line : ProgramOutput("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"}).split('\n'))
        if (const QRegularExpressionMatch m = kHeading.match(line); m.hasMatch()) {
            ++headings;
            EXPECT_EQ(m.captured(2).toInt() % 2, 1) << qPrintable(line);
        }
    EXPECT_EQ(headings, 3);
}

// A paper on which the header, a line of text and the footer do not fit prints nothing and says why,
// where it printed pages without any text.
TEST(CliPages, PaperThatHoldsNoLinePrintsNothing) {
    Fixture f;
    f.dir.write("settings.ini", "[PrintSetup]\nPaperSize=25.4x25.4mm\n");
    const QString pdf = f.dir.file("index.pdf");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << pdf);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Nothing was printed: the paper is too small for the header, a line of text and the footer."))
        << qPrintable(r.err);
    EXPECT_FALSE(f.dir.exists("index.pdf"));
}

// Whatever a project's name holds, the PDF's properties read back: names whose characters, written
// as UTF-16, spell PDF syntax give a valid file with the name in its title.
TEST(CliPages, ProjectNamesThatSpellPdfSyntax) {
    for (const QByteArray& spelled : {QByteArray("\n/Producer x >> \n"), QByteArray("\n/Producer (x\\) endobj >> \n\n")}) {
        QString name;
        for (qsizetype i = 0; i + 1 < spelled.size(); i += 2) name += QChar(char16_t(quint8(spelled[i]) << 8 | quint8(spelled[i + 1])));
        SCOPED_TRACE(spelled.toStdString());
        TempDir dir;
        const QString project = dir.write(name + ".vbp", crlf({"Type=Exe", "Module=m; m.bas"}));
        dir.write("m.bas", crlf({"Attribute VB_Name = \"m\"", "Sub A ()", "End Sub"}));
        const QString pdf = dir.file("out.pdf");
        const CliRun r = runCli({"--settings", dir.file("s.ini"), "print", project, "--mode", "code", "--file", "m.bas",
                                 "--all", "--output", pdf});
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
        const QString check = QpdfCheck(pdf);
        EXPECT_TRUE(check.isEmpty()) << qPrintable(check);
        EXPECT_EQ(pdfInfo(pdf, "Title"), name + " - code");
        EXPECT_TRUE(pdfInfo(pdf, "Producer").startsWith("Qt ")) << qPrintable(pdfInfo(pdf, "Producer"));
    }
}

// A line number stands on the baseline of its line's text, a 9-point procedure header's too.
TEST(CliPages, LineNumbersOnTheirLinesBaseline) {
    Fixture f;
    const QString pdf = f.dir.file("numbered.pdf");
    ASSERT_EQ(runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "modutil.bas" << "--entry"
                              << "Sub Main ()" << "--line-numbers" << "--output" << pdf)
                  .exitCode,
              0);
    const QList<BoxPage> pages = boxesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    const struct {
        const char* number;
        QStringList text;  // the line's first words
    } lines[] = {{"4", {"Sub", "Main", "()"}}, {"5", {"Counter", "="}}};
    for (const auto& line : lines) {
        const Word* number = pages[0].find({line.number});
        const Word* text = pages[0].find(line.text);
        ASSERT_TRUE(number && text) << line.number;
        EXPECT_LT(number->xMax, text->xMin);
        EXPECT_NEAR(baseline(*number), baseline(*text), 0.2) << line.number;
    }
}
