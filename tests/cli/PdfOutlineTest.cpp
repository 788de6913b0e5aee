// PDFs read back: the outline (with qpdf's library), the properties (pdfinfo) and the page each
// outline entry points at (pdftotext of that page), and the code switches reaching the batch front
// end's record.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "CliFixture.h"

using namespace v32test;

namespace {
// The outline tree is flattened into a list of these, with level keeping the depth (0 at the top).
// The defaulted equality lets a whole expected list be compared in one EXPECT_EQ, so title, depth,
// page and order are checked together.
struct Bookmark {
    int level;
    QString title;
    int page;  // 1-based
    bool operator==(const Bookmark&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Bookmark; without it a failed comparison would print raw bytes instead of the entry.
void PrintTo(const Bookmark& b, std::ostream* os) {
    *os << "{" << b.level << ", \"" << b.title.toStdString() << "\", " << b.page << "}";
}

// Walks the tree depth first and appends a parent before its children, so the flat list has the
// order a reader sees in an opened outline. The tests index into the list and rely on that order.
void collect(std::vector<QPDFOutlineObjectHelper> items, const std::vector<QPDFPageObjectHelper>& pages, int level,
             QList<Bookmark>& out) {
    for (QPDFOutlineObjectHelper& item : items) {
        // Stays 0 when the target is none of the document's pages; real pages count from 1, so
        // such an entry fails every page comparison.
        int page = 0;
        const QPDFObjectHandle target = item.getDestPage();
        // A page is recognised by its object and generation number, which identify an object
        // within one PDF; its position in the page list gives the page number.
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].getObjectHandle().getObjGen() == target.getObjGen()) page = int(i) + 1;
        out.append({level, QString::fromStdString(item.getTitle()), page});
        collect(item.getKids(), pages, level + 1, out);
    }
}

// Copies everything into plain values before returning, because the qpdf helpers and handles
// belong to the local QPDF object and are of no use after it is gone.
QList<Bookmark> outlineOf(const QString& pdf) {
    QPDF q;
    q.processFile(QFile::encodeName(pdf).constData());
    QPDFOutlineDocumentHelper outlines(q);
    QList<Bookmark> out;
    collect(outlines.getTopLevelOutlines(), QPDFPageDocumentHelper(q).getAllPages(), 0, out);
    return out;
}

// Picks one "Name:   value" line of pdfinfo's output. The colon is part of the match, so a field
// name that is only the beginning of another does not match it: "Page" would not find "Pages:".
// For "Pages:   4" the first six characters are cut and "4" is left.
QString infoField(const QString& pdf, const QString& field) {
    for (const QString& line : ProgramOutput("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
    // Tells a property the PDF does not carry from one that is there but empty; tests compare with
    // this word to check that no Subject was written.
    return "(none)";
}

// Giving the same number as first and last page limits the text to that page. With -layout, words
// printed on one line stay on one line, which the matching of contents lines in the book test
// needs.
QString pageText(const QString& pdf, int page) {
    return ProgramOutput("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}
}  // namespace

TEST(PdfOutline, CodeJobHasAFileEntryWithOneChildPerEntryOnItsPage) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        Fixture f;
        const QString pdf = f.dir.file("code.pdf");
        QStringList args = f.base() << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm"
                                    << "--all" << "--output" << pdf;
        if (continuous) args << "--continuous";
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);

        const QList<Bookmark> outline = outlineOf(pdf);
        // Four entries: the file, its declarations and two procedures. It is an ASSERT because the
        // lines below index into the list.
        ASSERT_EQ(outline.size(), 4);
        EXPECT_EQ(outline[0].level, 0);
        EXPECT_EQ(outline[0].title, "frmmain.frm");
        EXPECT_EQ(outline[0].page, 1);
        QStringList children;
        for (qsizetype i = 1; i < outline.size(); ++i) {
            EXPECT_EQ(outline[i].level, 1);
            children << outline[i].title;
            // The entry's page holds its first line.
            const QString text = pageText(pdf, outline[i].page);
            // Procedure titles leave out the parameters, so " (" is added to match the heading
            // itself: "Private Function Total" is looked for as "Private Function Total (".
            const QString first = outline[i].title == "(declarations)" ? "(declarations)" : outline[i].title + " (";
            EXPECT_TRUE(text.contains(first)) << qPrintable(outline[i].title) << " not on page " << outline[i].page;
        }
        EXPECT_EQ(children, QStringList({"(declarations)", "Private Function Total", "Private Sub cmdGo_Click"}));
        // With a page per procedure the three blocks take pages 1 to 3, so the last one is on 3.
        // In a continuous job they share a page, and this does not hold.
        if (!continuous) {
            EXPECT_EQ(outline.last().page, 3);
        }

        EXPECT_EQ(infoField(pdf, "Title"), "Demo - code");
        // "Varnel 32 " with its final space is exactly ten characters; whatever follows it is left
        // unchecked.
        EXPECT_EQ(infoField(pdf, "Creator").left(10), "Varnel 32 ");
        EXPECT_EQ(infoField(pdf, "Subject"), "frmmain.frm");
    }
}

TEST(PdfOutline, IndexHasOneEntryPerFileHeadingAndTheProjectOne) {
    Fixture f;
    const QString index = f.dir.file("index.pdf");
    CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "index" << "--output" << index);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    QStringList titles;
    for (const Bookmark& b : outlineOf(index)) {
        EXPECT_EQ(b.level, 0);
        EXPECT_EQ(b.page, 1);
        titles << b.title;
    }
    EXPECT_EQ(titles.size(), 3) << qPrintable(titles.join(" | "));
    // The index writes a space before the colon, "Form 1 : FRMMAIN.FRM", where the book's outline
    // has "Form 1: FRMMAIN.FRM"; the two spellings are not interchangeable in these tests.
    EXPECT_TRUE(titles.contains("Form 1 : FRMMAIN.FRM")) << qPrintable(titles.join(" | "));
    EXPECT_EQ(infoField(index, "Title"), "Demo - index");
    EXPECT_EQ(infoField(index, "Subject"), "(none)");

    const QString project = f.dir.file("project.pdf");
    r = runCli(f.base() << "print" << f.project << "--mode" << "project" << "--output" << project);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // The extra parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas.
    EXPECT_EQ(outlineOf(project), (QList<Bookmark>{{0, "Demo.vbp", 1}}));
    EXPECT_EQ(infoField(project, "Subject"), "Demo.vbp");
}

TEST(PdfOutline, SwitchesReachTheRecordForOneRunOnly) {
    Fixture f;
    const QString out = f.dir.file("code.json");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "modutil.bas"
                                     << "--entry" << "Sub Main ()" << "--line-numbers" << "--bold-keywords"
                                     << "--output" << out);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).object()["pages"].toArray()[0].toObject()["items"].toArray();
    // Numbers end where the four-digit gutter's digits do (8-point code: 96 twips a digit).
    QStringList numbers, bold;
    // Height of the line numbered 6. If that number is not found it stays -1, which no item is
    // expected to have, and the list of bold words comes out empty.
    double endLine = -1;
    for (const auto& v : items) {
        const QJsonObject it = v.toObject();
        if (it["kind"] != "text") continue;
        const QString text = it["text"].toString();
        bool ok = false;
        text.toInt(&ok);
        // Gutter numbers are right-aligned, so the test is on the right edge, 1152 + 384 = 1536. A
        // one-digit number is 96 wide and must start at 1440, a two-digit one at 1344. A number
        // standing in the code itself has another edge and is passed over.
        if (ok && it["x"].toDouble() + 96 * text.size() == 1152 + 4 * 96) numbers << text;
        if (text == "6") endLine = it["y"].toDouble();
    }
    for (const auto& v : items)
        if (v.toObject()["y"].toDouble() == endLine && v.toObject()["bold"].toBool()) bold << v.toObject()["text"].toString();
    // The single entry printed is numbered 4 to 6, not 1 to 3: numbering does not restart at the
    // entry.
    EXPECT_EQ(numbers, QStringList({"4", "5", "6"}));
    EXPECT_EQ(bold, QStringList({"End", "Sub"}));
    // Not stored: the settings command still reads both off.
    const CliRun settings = runCli(f.base() << "settings");
    EXPECT_FALSE(settings.json["PrntLineNumbers"].toBool());
    EXPECT_FALSE(settings.json["PrntBoldKeywords"].toBool());
}

// The book to a PDF and to a record: each page its contents give is, read back from the PDF, the
// first on which the file's name stands in the header, or the entry's first line; the outline points
// at the same pages; the record has the same pages as the PDF.
TEST(PdfOutline, BookContentsNameThePagesOfThePdf) {
    for (const bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "a page per procedure");
        Fixture f;
        QStringList args = f.base() << "print" << f.project << "--mode" << "book";
        if (continuous) args << "--continuous";
        const QString pdf = f.dir.file("book.pdf");
        // The arguments are copied first, since << would otherwise append this output to args,
        // which is used again below for the record.
        const CliRun r = runCli(QStringList(args) << "--output" << pdf);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
        // The page count the program reports is the yardstick for the rest: the PDF's own count,
        // the upper bound for the contents' numbers, the place of the project file and the length
        // of the record.
        const int pages = r.json["pages"].toInt();
        EXPECT_EQ(r.json["PageCount"].toInt(), pages);
        EXPECT_EQ(infoField(pdf, "Pages").toInt(), pages);
        EXPECT_EQ(infoField(pdf, "Title"), "Demo - book");
        // One question for the job, the confirmation (opening the project offers compare files before).
        const QJsonArray messages = r.json["messages"].toArray();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().toObject()["title"], "Your Header and Footer are set as follows:");
        // The pages are numbered whatever the footer switch says, and the question shows it.
        EXPECT_TRUE(r.json["confirmation"].toString().contains("Prt.Pg# ON")) << qPrintable(r.json["confirmation"].toString());
        for (const auto& m : messages) EXPECT_NE(m.toObject()["title"], "Print Error");

        // "<text> . . . . <page>" lines of the contents page.
        static const QRegularExpression kLine(QStringLiteral("^\\s*(\\S.*?)\\s+\\.(?:\\s*\\.)*\\s+(\\d+)\\s*$"));
        QList<QPair<QString, int>> contents;
        for (const QString& line : pageText(pdf, 1).split('\n')) {
            const QRegularExpressionMatch m = kLine.match(line);
            // The leader has to begin with a space and a dot, so the dot inside a file name does
            // not end the text: "Form 1: FRMMAIN.FRM . . . 4" gives "Form 1: FRMMAIN.FRM" and 4.
            // Runs of spaces inside the text are reduced to one.
            if (m.hasMatch()) contents.append({m.captured(1).simplified(), m.captured(2).toInt()});
        }
        // Three file lines and seven entries: two for the class, three for the form, two for the
        // module. The later use of contents[5] depends on this count.
        ASSERT_EQ(contents.size(), 10) << qPrintable(pageText(pdf, 1));
        QString file;
        // A file's line sets file and filePage, and the entry lines after it use that page until
        // the next file's line; the loop therefore depends on the contents being read in order.
        int filePage = 0;
        QMap<QString, int> fileFirst;
        for (const auto& [text, page] : contents) {
            // Page 1 is the contents page, so nothing listed can be on it. This also keeps page -
            // 1 below a valid page number.
            ASSERT_GT(page, 1) << qPrintable(text);
            ASSERT_LE(page, pages) << qPrintable(text);
            // A colon marks a file's line, "Module 1: MODUTIL.BAS"; what follows the colon, in
            // lower case, is how the name is looked for in the page text.
            if (text.contains(':')) {
                file = text.section(':', 1).trimmed().toLower();
                filePage = page;
                fileFirst[file] = page;
                EXPECT_TRUE(pageText(pdf, page).contains(file)) << qPrintable(text);
                // The page before must not carry the name, or the contents would point past the
                // file's first page.
                EXPECT_FALSE(pageText(pdf, page - 1).contains(file)) << qPrintable(text);
                continue;
            }
            const QString first = text == "Declarations" ? QString("(declarations)") : text;
            EXPECT_TRUE(pageText(pdf, page).contains(first)) << qPrintable(text) << " not on page " << page;
            // The search for an earlier appearance starts at the file's own first page, not at
            // page 1, because "(declarations)" also stands in other files. When the entry is on
            // the file's first page there is nothing to search.
            for (int p = filePage; p < page; ++p)
                EXPECT_FALSE(pageText(pdf, p).contains(first)) << qPrintable(text) << " already on page " << p;
        }
        // QMap returns its keys sorted, so this list is alphabetical whatever the order of the
        // contents.
        EXPECT_EQ(fileFirst.keys(), QStringList({"clsdata.cls", "frmmain.frm", "modutil.bas"}));
        EXPECT_TRUE(pageText(pdf, pages).contains("Project File"));

        const QList<Bookmark> outline = outlineOf(pdf);
        // The contents page and the project file come on top of the ten contents lines. "Contents"
        // shifts the rest by one, so outline[6] belongs to contents[5].
        ASSERT_EQ(outline.size(), 1 + 10 + 1);
        EXPECT_EQ(outline.first(), (Bookmark{0, "Contents", 1}));
        EXPECT_EQ(outline.last(), (Bookmark{0, "Project File", pages}));
        EXPECT_EQ(outline[1], (Bookmark{0, "Class 1: CLSDATA.CLS", fileFirst["clsdata.cls"]}));
        EXPECT_EQ(outline[4], (Bookmark{0, "Form 1: FRMMAIN.FRM", fileFirst["frmmain.frm"]}));
        EXPECT_EQ(outline[6], (Bookmark{1, "Private Function Total", contents[5].second}));
        EXPECT_EQ(outline[8], (Bookmark{0, "Module 1: MODUTIL.BAS", fileFirst["modutil.bas"]}));

        // The record of the same book: as many pages, each footer numbered.
        const QString json = f.dir.file("book.json");
        const CliRun rec = runCli(QStringList(args) << "--output" << json);
        ASSERT_EQ(rec.exitCode, 0) << qPrintable(rec.err);
        const QJsonArray recorded = readJson(json)["pages"].toArray();
        EXPECT_EQ(recorded.size(), pages);
        EXPECT_EQ(rec.json["pages"].toInt(), pages);
    }
}

// The changes packet: an entry for its first page, then each changed file with its changed entries,
// each on the page where it starts.
TEST(PdfOutline, ChangesPacketHasItsFirstPageThenEachFileWithItsChangedEntries) {
    Fixture f;
    // Two edits in two procedures of the form, so that both get an entry. The edits go into the
    // compare file, and the project's own source stays as it was.
    f.dir.write("frmmain.fld", f.dir.read("FRMMAIN.FRM").replace("Total = a + 1", "Total = a + 2").replace("Total 1", "Total 3"));
    f.dir.write("modutil.bld", f.dir.read("modutil.bas").replace("Counter = 0", "Counter = 1"));
    // An identical copy: the class is compared and found unchanged, so the first page lists it
    // with "no changes" and the outline leaves it out.
    f.dir.write("clsdata.cld", f.dir.read("clsData.cls"));
    const QString pdf = f.dir.file("changes.pdf");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "changes" << "--output" << pdf);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    // A file's entry shares the page of its first changed procedure, and each changed procedure
    // starts a page: 1 + 2 + 1 gives the four pages checked below.
    EXPECT_EQ(outlineOf(pdf), (QList<Bookmark>{{0, "Changed Procedures", 1},
                                               {0, "frmmain.frm", 2},
                                               {1, "Private Function Total", 2},
                                               {1, "Private Sub cmdGo_Click", 3},
                                               {0, "modutil.bas", 4},
                                               {1, "Sub Main", 4}}));
    EXPECT_EQ(infoField(pdf, "Title"), "Demo - changes");
    EXPECT_EQ(infoField(pdf, "Subject"), "(none)");
    EXPECT_EQ(infoField(pdf, "Pages"), "4");
    const QString first = pageText(pdf, 1);
    for (const char* text : {"Changed Procedures", "frmmain.frm", "Private Function Total (a As Integer) As Long",
                             "Private Sub cmdGo_Click ()", "modutil.bas", "Sub Main ()", "clsdata.cls", "no changes"})
        EXPECT_TRUE(first.contains(text)) << text << "\n" << qPrintable(first);
    // The packet prints the project's current text, "a + 1", not the "a + 2" written to the
    // compare file.
    EXPECT_TRUE(pageText(pdf, 2).contains("Total = a + 1"));
    EXPECT_TRUE(pageText(pdf, 3).contains("Total 1"));
    EXPECT_TRUE(pageText(pdf, 4).contains("Counter = 0"));
}

namespace {
// Each outline entry's destination: its page (1-based) and the height it brings to the window's top,
// in points from the page's bottom; with the entry's /Count.
struct Destination {
    QString title;
    int page;
    QString kind;  // "/XYZ", "/Fit", ...
    // -1 when the destination gives no height.
    double top;
    // Positive when the entry is shown open, negative when closed.
    int count;
};
void destinations(std::vector<QPDFOutlineObjectHelper> items, const std::vector<QPDFPageObjectHelper>& pages,
                  QList<Destination>& out) {
    for (QPDFOutlineObjectHelper& item : items) {
        QPDFObjectHandle dest = item.getDest();
        int page = 0;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].getObjectHandle().getObjGen() == item.getDestPage().getObjGen()) page = int(i) + 1;
        // An explicit destination is an array of page, kind and then the kind's own values; for
        // /XYZ these are left, top and zoom, so the top is element 3. The length is checked before
        // each access, and a destination that is not an array leaves the kind empty.
        const QString kind = dest.isArray() && dest.getArrayNItems() > 1 ? QString::fromStdString(dest.getArrayItem(1).getName()) : "";
        const double top = kind == "/XYZ" && dest.getArrayNItems() > 3 ? dest.getArrayItem(3).getNumericValue() : -1;
        out.append({QString::fromStdString(item.getTitle()), page, kind, top, item.getCount()});
        destinations(item.getKids(), pages, out);
    }
}
// rootCount is optional and is read from the catalogue's /Outlines dictionary, since the walk over
// the entries yields only the entries' own counts.
QList<Destination> destinationsOf(const QString& pdf, int* rootCount = nullptr) {
    QPDF q;
    q.processFile(QFile::encodeName(pdf).constData());
    QPDFOutlineDocumentHelper outlines(q);
    QList<Destination> out;
    destinations(outlines.getTopLevelOutlines(), QPDFPageDocumentHelper(q).getAllPages(), out);
    if (rootCount) *rootCount = int(q.getRoot().getKey("/Outlines").getKey("/Count").getIntValue());
    return out;
}
// The top of the first line on a page that begins with the words `start`, in points from the page's
// bottom (pdftotext -bbox gives word boxes from the page's top); -1 when there is none.
double lineTop(const QString& pdf, int page, const QStringList& start) {
    const QString xml = ProgramOutput("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const QRegularExpression kPage(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">"));
    static const QRegularExpression kWord(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    const double height = kPage.match(xml).captured(1).toDouble();
    QList<QPair<double, QString>> words;
    for (auto it = kWord.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2)});
    }
    // Slides over the words in the order pdftotext gives them and takes the first place where all
    // of start follow one another. The bound on i keeps the last comparison inside the list, and
    // an outline too short for start gives -1.
    for (qsizetype i = 0; i + start.size() <= words.size(); ++i) {
        bool all = true;
        for (qsizetype k = 0; k < start.size() && all; ++k) all = words[i + k].second == start[k];
        // pdftotext measures down from the page's top and PDF destinations up from its bottom: on
        // a page 792 high, a word at 72 gives 720.
        if (all) return height - words[i].first;
    }
    return -1;
}
}  // namespace

// Each entry opens its page at the line its text starts on, not at the page's top: in a continuous job
// the three blocks share a page, each at its own height.
TEST(PdfOutline, EntriesPointAtTheLineTheirTextStartsOn) {
    Fixture f;
    const QString pdf = f.dir.file("code.pdf");
    const CliRun r = runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "frmmain.frm"
                                     << "--all" << "--continuous" << "--output" << pdf);
    ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
    const QList<Destination> outline = destinationsOf(pdf);
    ASSERT_EQ(outline.size(), 4);
    // One list per child entry in outline order; the file's entry has none, hence the i - 1 below.
    const QList<QStringList> firstWords{{"(declarations)"}, {"Private", "Function", "Total"}, {"Private", "Sub", "cmdGo_Click"}};
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const Destination& d = outline[i];
        EXPECT_EQ(d.kind, "/XYZ") << qPrintable(d.title);
        EXPECT_EQ(d.page, 1);
        const double top = lineTop(pdf, 1, firstWords[i - 1]);
        // Stops at lineTop's -1, so a heading that was not found is not compared as a height.
        ASSERT_GT(top, 0) << qPrintable(d.title);
        // One point of tolerance, because the word box comes from pdftotext's reading of the font
        // and not from the printing program.
        EXPECT_NEAR(d.top, top, 1.0) << qPrintable(d.title);
    }
    // The file's entry: where its first block begins.
    EXPECT_EQ(outline[0].kind, "/XYZ");
    EXPECT_EQ(outline[0].top, outline[1].top);
}

// An outline of more than fifty entries opens with its files' entries closed; a short one open.
TEST(PdfOutline, LongOutlinesOpenClosed) {
    // One file entry, one for the declarations and the procedures make 5 and 62 entries, on either
    // side of the limit of fifty.
    for (const int procedures : {3, 60}) {
        SCOPED_TRACE(procedures);
        Fixture f;
        QStringList code{"Attribute VB_Name = \"Many\""};
        for (int i = 0; i < procedures; ++i) code << QStringLiteral("Sub P%1 ()").arg(i) << "End Sub";
        f.dir.write("modutil.bas", (code.join("\r\n") + "\r\n").toLatin1());
        const QString pdf = f.dir.file("code.pdf");
        ASSERT_EQ(runCli(f.base() << "print" << f.project << "--mode" << "code" << "--file" << "modutil.bas" << "--all"
                                  << "--continuous" << "--output" << pdf)
                      .exitCode,
                  0);
        int root = 0;
        const QList<Destination> outline = destinationsOf(pdf, &root);
        ASSERT_EQ(outline.size(), 1 + 1 + procedures);  // the file, its declarations, its procedures
        const int children = procedures + 1;
        // Closed, only the file's entry is visible: its count is -61 and the root's is 1. Open,
        // all are visible: 4 below the file and 5 at the root.
        if (outline.size() > 50) {
            EXPECT_EQ(outline[0].count, -children);
            EXPECT_EQ(root, 1);
        } else {
            EXPECT_EQ(outline[0].count, children);
            EXPECT_EQ(root, outline.size());
        }
    }
}
