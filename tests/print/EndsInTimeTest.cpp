// Jobs on inputs far beyond any real project end, each printing what it should: a header line of
// 100,000 characters in every mode, a source line of 10 MB, a module of 100,000 tiny procedures.
// CTest holds every case of this suite to a time limit (tests/CMakeLists.txt): measured with the
// square of their length, such inputs kept a job running for many minutes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PrintFixture.h"
#include "print/PageFrame.h"
#include "print/PainterSurface.h"
#include "session/Browsing.h"
#include "session/Opening.h"
#include "session/Printing.h"

using namespace v32;
using namespace v32test;

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
const QString kMarkEnd = QStringLiteral(" \u00BB");
const QString kMarkStart = QStringLiteral(" \u00BB ");

// Clicks item in its kind's file list, as the window (and varnel32-cli's --file) does.
void clickFile(Session& s, const QString& item) { ASSERT_TRUE(ChooseFile(s, item)) << "no file " << qPrintable(item); }

// A text of n characters, words and blanks.
QString longText(const char* word, qsizetype n) {
    return QString(QLatin1String(word)).repeated(n / qsizetype(qstrlen(word)) + 1).left(n);
}

// "TAG" + text + dots + label: the confirmation's line for a text whose switch is on.
void expectLeaderLine(const QString& line, const QString& start, const QString& label) {
    ASSERT_TRUE(line.startsWith(start)) << qPrintable(line.left(80));
    ASSERT_TRUE(line.endsWith(label)) << qPrintable(line.right(80));
    const QString dots = line.mid(start.size(), line.size() - start.size() - label.size());
    EXPECT_FALSE(dots.isEmpty());
    EXPECT_EQ(dots, QString(dots.size(), QLatin1Char('.')));
}

// Rows of a page by their y: the texts of each row in order, with where the row's last text ends.
struct Row {
    QStringList texts;
    double firstX = 0, lastX = 0, end = 0;
};
QList<Row> rows(const RecordedPage& page) {
    QList<Row> out;
    double y = -1;
    for (const RecordedItem& it : page.items) {
        if (it.kind != RecordedItem::Text) continue;
        if (out.isEmpty() || it.y != y) {
            out.append(Row{{}, it.x, it.x, 0});
            y = it.y;
        }
        out.last().texts << it.text;
        out.last().lastX = it.x;
        out.last().end = endX(it);
    }
    return out;
}

}  // namespace

// A header line of 100,000 characters with the header's name beside it, and as long lines for the
// second header line and the first footer line: every mode prints each shortened to what fits before
// the name, date or page number at its right, ending in "…", on the recording surface and in a PDF;
// the confirmation carries each switch label after its whole text.
TEST(EndsInTime, HeaderAndFooterLinesOf100000CharactersInEveryMode) {
    PrintFixture f;
    f.dir.write("F.frm", crlf({"VERSION 5.00", "Begin VB.Form F", "End", "Sub Form_Load ()", "End Sub"}));
    f.dir.write("M.bas", crlf({"Attribute VB_Name = \"M\"", "Sub One ()", "    Dim x", "End Sub"}));
    const QString project = f.dir.write("Shop.vbp", "Form=F.frm\r\nModule=M; M.bas\r\n");
    f.ws.curDir = f.dir.path();
    ASSERT_EQ(OpenProject(f.session, project), Opened::Yes);

    const QString h1 = longText("Header words ", 100000);
    const QString h2 = longText("Second\tline ", 100000);  // tabs: stops measured all along
    const QString f1 = longText("Footer ", 100000);
    for (const auto& [key, value] : {std::pair{"HdrLn1", h1}, {"HdrLn2", h2}, {"FtrLn1", f1}, {"FtrLn2", QString()},
                                     {"FrmModHdr", QStringLiteral("1")}, {"SubFuncHdr", QStringLiteral("1")},
                                     {"DatTimFtr", QStringLiteral("1")}, {"PgNumFtr", QStringLiteral("1")}})
        f.store().WriteSetting(kAppName, QStringLiteral("Printer"), QLatin1String(key), value);

    // The confirmation: every dot leader after its whole text, the last one after an empty text.
    clickFile(f.session, "m.bas");
    SelectAll(f.session);
    f.io.answers = {Answer::Yes};
    const QString record = f.dir.file("code.json");
    const PrintCommandResult r = PrintCommand(f.session, {JobKind::Code, false}, [&](JobKind, QString*) -> std::unique_ptr<PrinterSurface> {
        return std::make_unique<RecordingSurface>(record);
    });
    ASSERT_TRUE(r.ran);
    const QStringList lines = r.confirmation.split(QLatin1Char('\r'));
    ASSERT_GE(lines.size(), 4);
    expectLeaderLine(lines[0], "H1: " + h1, "Prt.F/M ON");
    expectLeaderLine(lines[1], "H2: " + h2, "Prt.S/F ON");
    expectLeaderLine(lines[2], "F1: " + f1, "Prt.D/T ON");
    expectLeaderLine(lines[3], "F2: ", "Prt.Pg# ON");
    // (declarations) and Sub One, a page each
    EXPECT_EQ(QJsonDocument::fromJson(f.dir.read("code.json")).object()["pages"].toArray().size(), 2);

    struct Mode {
        const char* name;
        JobKind kind;
        bool continuous;
        const char* file;    // clicked first
        QString header;      // the name at the right of header line 1
        QString procedure;   // at the right of header line 2 (continuous: none, and no line 2 either)
    } modes[] = {
        {"code", JobKind::Code, false, "m.bas", "m.bas", "Sub One "},
        {"continuous", JobKind::Code, true, "m.bas", "m.bas", QString()},
        {"index", JobKind::Index, false, "m.bas", "Index", QString()},
        {"objects", JobKind::Objects, false, "f.frm", "f.frm", QString()},
        {"project", JobKind::Project, false, "m.bas", f.ws.lblProject.toLower(), QString()},
    };
    const double left = f.ps().LMrgn, right = RecordingSurface::kWidth - f.ps().RMrgn;
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        clickFile(f.session, m.file);
        SelectAll(f.session);
        f.ps().PrntContinuous = m.continuous;
        f.store().WriteSetting(kAppName, QStringLiteral("StartUp"), QStringLiteral("PrntContinuous"),
                               m.continuous ? QStringLiteral("True") : QStringLiteral("False"));
        if (m.kind != JobKind::Code) ChooseJobKind(f.session, m.kind);
        else ClearGroupButtons(f.session);

        RecordingSurface surface;
        ASSERT_FALSE(RunCurrentJob(f.session, surface, JobOptions{.preview = true}).discarded);
        ASSERT_FALSE(surface.pages().isEmpty());
        const QList<Row> page = rows(surface.pages().last());  // code: Sub One's, after (declarations)
        ASSERT_GE(page.size(), 4);
        // Header line 1, header line 2 (code page by page only: its procedure's name at the right)
        // A row: the text's pieces (one between each two tabs), shortened, then the item at the right.
        auto expectShortened = [&](const Row& row, const QString& full, const QString& item) {
            QStringList pieces = row.texts;
            if (!item.isEmpty()) {
                ASSERT_EQ(pieces.takeLast(), item);
                EXPECT_EQ(row.end, right);
            }
            QString shown = pieces.join(QString());
            ASSERT_TRUE(shown.endsWith(kEllipsis)) << qPrintable(shown);
            shown.chop(1);
            EXPECT_TRUE(QString(full).remove(QLatin1Char('\t')).startsWith(shown)) << qPrintable(shown);
            EXPECT_GE(row.firstX, left);
            EXPECT_LE(row.end, right);
        };
        expectShortened(page[0], h1, m.header);
        if (!m.continuous) expectShortened(page[1], h2, m.procedure);
        // The footer: the dated line shortened, then the page number alone.
        expectShortened(page[page.size() - 2], f1, MediumDate(f.session.printDate));
        EXPECT_EQ(page.last().texts, QStringList{QStringLiteral("Page %1").arg(surface.pages().size())});
    }

    // The same on paper: every mode to a PDF, each header line shortened there too.
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        clickFile(f.session, m.file);
        SelectAll(f.session);
        if (m.kind != JobKind::Code) ChooseJobKind(f.session, m.kind);
        else ClearGroupButtons(f.session);
        const QString pdf = f.dir.file(QStringLiteral("%1.pdf").arg(m.name));
        QString error;
        std::unique_ptr<PainterSurface> surface = PainterSurface::ForPdf(pdf, PageSetup{}, "limits", &error);
        ASSERT_TRUE(surface) << qPrintable(error);
        ASSERT_FALSE(RunCurrentJob(f.session, *surface, JobOptions{.preview = true}).discarded);
        surface->EndDoc();
        surface.reset();
        const QString text = ProgramOutput("pdftotext", {"-l", "1", pdf, "-"});
        EXPECT_TRUE(text.contains("Header words Header") && text.contains(kEllipsis)) << qPrintable(text.left(300));
        EXPECT_LT(text.size(), 2000) << "a header line was printed whole";
    }
}

// One source line of 10 MB, in a procedure's body and as a procedure's first line, page by page
// and continuous: all of its text comes out in order, broken into lines that each end inside the
// right margin; the continuation mark on every page after the first names only the start of a first
// line that long, on one line.
TEST(EndsInTime, ASourceLineOf10Megabytes) {
    const QByteArray word = QByteArray(10 << 20, 'a');
    const QByteArray body = "    s = \"" + word + "\"";
    const QByteArray first = "Sub " + word + " ()";
    // The mark on every page after the first is one line (9-point procedure font, 108 twips a character,
    // from the 0.8-inch left margin): as much of the first line as fits before "… (continued) ]".
    const qsizetype markRoom = qsizetype((RecordingSurface::kWidth - 1152) / 108);
    const qsizetype nameRoom = markRoom - QString("[ " + kEllipsis + " (continued) ]").size();
    struct Case {
        const char* name;
        QByteArray file;
        QString expected;  // what the long line's font prints, blanks left out
        QString mark;      // the continuation mark, when the long line is the one continued
    } cases[] = {
        {"in the body", "Sub One ()\r\n" + body + "\r\nEnd Sub\r\n", QString::fromLatin1(body + "End Sub"), {}},
        {"first line", first + "\r\n    Dim x\r\nEnd Sub\r\n", QString::fromLatin1(first),
         "[ " + QString::fromLatin1(first.left(nameRoom)) + kEllipsis + " (continued) ]"},
    };
    auto withoutBlanks = [](QString s) { return s.remove(QLatin1Char(' ')); };
    for (const Case& c : cases) {
        for (bool continuous : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (continuous ? ", continuous" : ""));
            PrintFixture f;
            // The long line's own font: the code's, or the procedure's for a first line (and its marks).
            const QString face = c.mark.isEmpty() ? QStringLiteral("CodeFace") : QStringLiteral("ProcFace");
            f.ps().CodeFnt = QStringLiteral("CodeFace");
            f.ps().ProcedureFnt = QStringLiteral("ProcFace");
            f.ps().PrntContinuous = continuous;
            f.open(1, "big.bas", c.file);
            f.select(f.ws.pages[1].lstProcFunc.items);
            ASSERT_FALSE((continuous ? f.printContinuous() : f.print()).discarded);

            const double right = RecordingSurface::kWidth - f.ps().RMrgn;
            QString printed;
            for (const RecordedPage& page : f.surface.pages()) {
                for (const RecordedItem& it : page.items) {
                    if (it.kind != RecordedItem::Text || it.font.name != face) continue;
                    ASSERT_LE(endX(it), right) << "page " << page.number;
                    if (it.text != kMarkEnd && it.text != kMarkStart) printed += it.text;
                }
            }
            const qsizetype pages = f.surface.pages().size();
            EXPECT_GT(pages, 1000);
            printed = withoutBlanks(printed);
            if (!c.mark.isEmpty()) {
                const QString mark = withoutBlanks(c.mark);
                EXPECT_EQ(printed.count(mark), pages - 1);
                printed.remove(mark);
            }
            EXPECT_TRUE(printed == withoutBlanks(c.expected)) << "the line's text did not all come out, in order";
        }
    }
}

// A module of 100,000 procedures of two lines, every one printed: each gets its page, under a header
// naming it, with its two lines; the list, the selection, the block starts and the pages all cost
// the same for each procedure.
TEST(EndsInTime, AModuleOf100000TinyProcedures) {
    constexpr int kCount = 100000;
    QByteArray module = "Attribute VB_Name = \"Tiny\"\r\n";
    for (int i = 0; i < kCount; ++i) module += "Sub P" + QByteArray::number(i) + " ()\r\nEnd Sub\r\n";

    // Keeps only the procedures' first lines, with the page each is on.
    struct FirstLines : RecordingSurface {
        QList<std::pair<int, QString>> lines;
        void DrawText(double, double, const QString& text) override {
            if (Font().name == QLatin1String("ProcFace")) lines.append({Page(), text});
        }
        void DrawLine(double, double, double, double) override {}
    };
    PrintFixture f;
    f.ps().ProcedureFnt = QStringLiteral("ProcFace");
    f.open(1, "tiny.bas", module);
    ASSERT_EQ(f.ws.pages[1].lstProcFunc.count(), kCount + 1);  // with (declarations)
    SelectAll(f.session);
    FirstLines surface;
    const JobResult r = RunJob(f.session, {JobKind::Code, false}, surface);
    ASSERT_FALSE(r.discarded);
    EXPECT_EQ(r.PageCount, kCount + 1);

    // Page n holds the n-th entry of the sorted list.
    const EntryList& entries = f.ws.pages[1].lstProcFunc.items;
    ASSERT_EQ(surface.lines.size(), kCount + 1);
    for (int n = 0; n <= kCount; ++n) {
        ASSERT_EQ(surface.lines[n].first, n + 1);
        ASSERT_EQ(surface.lines[n].second, entries[n]);
    }
}
