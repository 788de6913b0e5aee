// The project book: contents naming the page on which each file and each of its entries starts, then
// every file in the contents' order (a form's or control's description, its declarations and its
// procedures as a code job prints them), then the project file, with the pages numbered through.
//
// The contents come first but name pages that follow them. So the body is laid out first on a surface
// that draws nothing (with the real surface's metrics), which tells where each part begins; then the
// contents are laid out the same way until the number of their pages stays the same (wider page
// numbers may need more lines); then both are printed, page for page as they were laid out.
#include <tuple>

#include "common/SourceReader.h"
#include "common/UserIo.h"
#include "model/Workspace.h"
#include "print/IndexLayout.h"
#include "print/MeasuringSurface.h"
#include "print/ModePrinters.h"
#include "print/ProcPrinter.h"
#include "project/PathFunctions.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcLists.h"

namespace v32 {

namespace {

// One file of the book, in the contents' order.
struct BookFile {
    QString entry;  // the project entry
    QString label;  // its heading's label: "Form 1:"
    enum class State { Read, Missing, Unreadable } state = State::Read;
    bool description = false;   // a form or control: its description comes first
    bool declarations = false;  // the file has a declarations section
    IndexGroups groups;         // its procedure headers as the contents list them
    QStringList procList;       // its procedure-list entries
    // Where the parts begin in the body as laid out, counted from its first page (1); 0: nowhere.
    int page = 0;
    int declarationsPage = 0;
    QList<int> headerPages;  // one for each header of groups, in their order
    // Where on those pages the declarations and each header's text begin, for the outline.
    int declarationsTop = 0;
    QList<int> headerTops;
};

struct Book {
    QList<BookFile> files;
    int projectPage = 0;  // the project file's listing
};

// The user as the book's passes meet them. While the book is laid out, window events run (Cancel Print
// stays live) and questions are asked, their answers kept, but the status bar keeps "Formatting
// Print"; while it is printed, the same questions come again and get the same answers unasked.
class BookIo : public UserIo {
public:
    explicit BookIo(UserIo& io) : io_(io) {}
    bool layingOut = true;

    Answer Ask(const Message& message) override {
        if (layingOut) {
            answers_.append(io_.Ask(message));
            return answers_.last();
        }
        return next_ < answers_.size() ? answers_.at(next_++) : io_.Ask(message);
    }
    void Beep() override {
        if (layingOut) io_.Beep();
    }
    void ProcessEvents() override { io_.ProcessEvents(); }
    void SetBusy(bool busy) override { io_.SetBusy(busy); }
    void ShowStatus(int panel, const QString& text) override {
        if (!layingOut) io_.ShowStatus(panel, text);
    }

private:
    UserIo& io_;
    QList<Answer> answers_;
    qsizetype next_ = 0;
};

QString pageText(int page, int offset) { return page > 0 ? QString::number(page + offset) : QString(); }

// Reads every file once for its headers, in the index's order.
Book readBook(PrintJob& job) {
    Book book;
    IndexCounters counters;
    const PathResolver resolver(job.ws.curDir);
    for (const QString& entry : IndexFileOrder(job.ws)) {
        BookFile f;
        f.entry = entry;
        f.label = ContentsHeadingLabel(entry, counters);
        const QString onDisk = resolver.ResolveFile(entry);
        SourceFile file;
        if (onDisk.isEmpty()) {
            f.state = BookFile::State::Missing;
        } else if (!file.Open(onDisk)) {
            f.state = BookFile::State::Unreadable;
        } else {
            f.description = HasFrmDesc(entry);
            ProcCounts counts;
            QStringList headers;
            f.procList = ProcEntriesOf(file, entry, counts, &headers);
            f.declarations = !f.procList.isEmpty() && f.procList.first() == kDeclarationsEntry;
            for (const QString& header : std::as_const(headers)) f.groups.Add(header, ProcKindOf(header));
        }
        book.files.append(std::move(f));
        if (!job.LetEventsRun()) break;
    }
    return book;
}

// The entries a file's code prints, in the contents' order: the declarations, then its headers.
QStringList codeEntries(const BookFile& f) {
    QStringList entries;
    if (f.declarations) entries << kDeclarationsEntry;
    for (const EntryList* group : f.groups.InOrder())
        for (const QString& header : *group) entries << TrimBlanks(header);
    return entries;
}

// A part ends its page; the next begins on a page of its own.
void endPart(PrinterSurface& s) {
    if (s.PageStarted()) s.NewPage();
}

// Bound two-sided, a file begins on a front (an odd page): the back before it stays blank, a page of
// the book like any other.
void startOnFront(PrintJob& job) {
    PrinterSurface& s = job.s;
    if (!s.TwoSided() || s.Page() % 2 == 1) return;
    s.KeepPage();
    s.NewPage();
    job.CountPage();
}

// The pages on which the code job's entries began, and where on them, from the outline entries it
// added from `from` on: the n-th entry's name is looked for after the (n-1)-th one found; page 0 for
// one not found.
QList<QPair<int, int>> entryPages(const PrinterSurface& s, qsizetype from, const QStringList& entries) {
    const OutlineList& outline = s.Outline();
    QList<QPair<int, int>> pages;
    for (const QString& entry : entries) {
        const QString name = OutlineName(entry);
        QPair<int, int> page{0, 0};
        for (auto k = outline.iteratorAt(from); k != outline.end(); ++k) {
            if (k.level() != 1) continue;
            const OutlineEntry e = *k;
            if (e.title == name) {
                page = {e.page + 1, e.top};
                from = k.index() + 1;
                break;
            }
        }
        pages << page;
    }
    return pages;
}

// Every file, then the project file. Laying out (measure set), notes where each part begins.
void printBody(PrintJob& job, Book& book, bool measure) {
    PrinterSurface& s = job.s;
    for (BookFile& f : book.files) {
        if (f.state == BookFile::State::Missing) continue;
        if (job.Cancelled()) return;
        startOnFront(job);
        job.file = f.entry.toLower();
        const int first = s.Page();
        const qsizetype outlined = s.Outline().size();
        const QStringList entries = codeEntries(f);
        if (f.state == BookFile::State::Unreadable) {
            // Its one page holds the header and the footer, and the job says afterwards why.
            PrtCode(job, {QString()}, {});
        } else {
            if (f.description) {
                job.kind = JobKind::Objects;
                PrtObjects(job);
                endPart(s);
            }
            PrtCode(job, entries, f.procList);
        }
        if (measure) {
            f.page = s.Page() > first || s.PageStarted() ? first : 0;
            QList<QPair<int, int>> pages = entryPages(s, outlined, entries);
            if (f.declarations) std::tie(f.declarationsPage, f.declarationsTop) = pages.takeFirst();
            f.headerPages.clear();
            f.headerTops.clear();
            for (const auto& [page, top] : std::as_const(pages)) {
                f.headerPages << page;
                f.headerTops << top;
            }
        }
        endPart(s);
    }
    if (job.Cancelled()) return;
    startOnFront(job);
    if (measure) book.projectPage = s.Page();
    job.kind = JobKind::Project;
    PrtProjFile(job);
    // The listing leaves its last page uncounted in a job of its own.
    job.CountPage();
}

// The contents, naming the body's pages as they come after `offset` pages of contents.
void printContents(PrintJob& job, const Book& book, int offset) {
    job.kind = JobKind::Book;
    StartIndex(job);
    for (qsizetype n = 0; n < book.files.size(); ++n) {
        const BookFile& f = book.files.at(n);
        PrtIndexHeading(job, f.label, f.entry, pageText(f.page, offset), true);
        if (f.state == BookFile::State::Missing) {
            PrtIndexEntry(job, QStringLiteral("File could not be found."), QString());
        } else if (f.state == BookFile::State::Unreadable) {
            PrtIndexEntry(job, QStringLiteral("File could not be read."), QString());
        } else {
            PrtIndexEntries(job, f.groups, [&](qsizetype i) {
                if (i == 0) return f.declarations ? pageText(f.declarationsPage, offset) : QString();
                return i <= f.headerPages.size() ? pageText(f.headerPages.at(i - 1), offset) : QString();
            });
        }
        EndIndexFile(job, n + 1 == book.files.size());
        if (!job.LetEventsRun()) return;
    }
    EndIndex(job);
}

// A pass of the book: `job` on another surface, with another user and the book's settings; the same
// date in its footers.
struct PassJob : PrintJob {
    PassJob(const PrintJob& job, UserIo& io, const PrintSettings& settings, PrinterSurface& surface)
        : PrintJob(job.ws, io, settings, job.request, surface) {
        date = job.date;
    }
};

// The outline of the book: the contents, each file with its entries, and the project file.
OutlineList bookOutline(const Book& book, int offset) {
    OutlineList outline{{0, QStringLiteral("Contents"), 0}};
    auto add = [&](int level, const QString& title, int page, int top = 0) {
        if (page > 0) outline.append({level, title, page + offset - 1, top});
    };
    for (const BookFile& f : book.files) {
        if (f.page == 0) continue;
        add(0, IndexOutlineTitle(f.label, f.entry), f.page);
        if (f.declarations) add(1, QStringLiteral("Declarations"), f.declarationsPage, f.declarationsTop);
        qsizetype n = 0;
        for (const EntryList* group : f.groups.InOrder())
            for (const QString& header : *group) {
                if (n < f.headerPages.size()) add(1, OutlineName(TrimBlanks(header)), f.headerPages.at(n), f.headerTops.at(n));
                ++n;
            }
    }
    add(0, QStringLiteral("Project File"), book.projectPage);
    return outline;
}

}  // namespace

PrintSettings BookSettings(PrintSettings settings) {
    settings.PgNumFtr = 1;
    return settings;
}

void PrtBook(PrintJob& job) {
    BookIo io(job.io);
    const PrintSettings settings = BookSettings(job.settings);
    Book book = readBook(job);

    MeasuringSurface bodySurface(job.s);
    PassJob body(job, io, settings, bodySurface);
    printBody(body, book, true);

    // Contents laid out with the page numbers they would show after a given number of their own
    // pages, from one on, until that number holds. More contents pages only widen the numbers, so the
    // count only grows, and stops.
    // Bound two-sided, the body begins on a front: contents of an odd number of pages are followed by
    // a blank back, which the page numbers count.
    auto bodyOffset = [&job](int pages) { return job.s.TwoSided() ? pages + pages % 2 : pages; };
    int contentsPages = 1;
    while (!job.Cancelled()) {
        MeasuringSurface contentsSurface(job.s);
        PassJob contents(job, io, settings, contentsSurface);
        printContents(contents, book, bodyOffset(contentsPages));
        if (contentsSurface.Page() <= contentsPages) break;
        contentsPages = contentsSurface.Page();
    }
    if (job.Cancelled()) return;

    io.layingOut = false;
    PassJob out(job, io, settings, job.s);
    printContents(out, book, bodyOffset(contentsPages));
    endPart(job.s);
    printBody(out, book, false);
    job.PageCount = out.PageCount;
    job.unreadable = out.unreadable;
    job.s.SetOutline(bookOutline(book, bodyOffset(contentsPages)));
}

}  // namespace v32
