// The project book: contents naming the page on which each file and each of its entries starts, then
// every file in the contents' order (a form's or control's description, its declarations and its
// procedures as a code job prints them), then the project file, with the pages numbered through.
//
// The contents come first but name pages that follow them. So the body is laid out first on a surface
// that draws nothing (with the real surface's metrics), which tells where each part begins; then the
// contents are laid out the same way until the number of their pages stays the same (wider page
// numbers may need more lines); then both are printed, page for page as they were laid out.
#include <tuple>

#include "common/ByteSpool.h"
#include "common/SourceReader.h"
#include "common/UserIo.h"
#include "model/Workspace.h"
#include "print/IndexLayout.h"
#include "print/MeasuringSurface.h"
#include "print/ModePrinters.h"
#include "print/PrintTarget.h"
#include "print/ProcPrinter.h"
#include "project/PathFunctions.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcLists.h"

namespace v32 {

namespace {

// Each file of the book as it was read, once, for the contents: the layout and the print read that
// copy, so the pages are those the contents name, whatever happens to the files meanwhile. The copies
// wait in a temporary file, not in memory.
class BookCopies : public JobSources {
public:
    explicit BookCopies(PrintJob& job) : files_(job.Files()) {
        QByteArray bytes;
        QString why;
        const QString onDisk = ProjectFileOnDisk(job.ws);
        project_ = ReadFileBytes(onDisk, bytes, &why) ? Copy{spool_.Put(bytes), QString(), QString()}
                                                      : Copy{-1, QString(), why};
    }

    enum class Read { Done, Missing, Unreadable };
    // Reads the file of a project entry (a second entry naming it, in another letter case, shares its
    // copy) and opens the copy into file.
    Read ReadEntry(const QString& entry, SourceFile& file) {
        const QString key = entry.toCaseFolded();
        if (!copies_.contains(key)) {
            Copy copy;
            copy.path = files_.Find(entry);
            const QString onDisk = copy.path.isEmpty() ? QString() : files_.Resolve(copy.path);
            QByteArray bytes;
            if (onDisk.isEmpty()) copy.missing = true;
            else if (ReadFileBytes(onDisk, bytes, &copy.why)) copy.piece = spool_.Put(bytes);
            copies_.insert(key, copy);
        }
        const Copy& copy = copies_[key];
        if (copy.missing) return Read::Missing;
        QString path;
        return OpenEntry(entry, file, path) ? Read::Done : Read::Unreadable;
    }

    bool OpenEntry(const QString& entry, SourceFile& file, QString& path) override {
        const auto it = copies_.constFind(entry.toCaseFolded());
        if (it == copies_.constEnd()) {
            path.clear();
            return file.OpenFailed(QStringLiteral("the file was not read for the book"));
        }
        path = it->path;
        return open(*it, file);
    }
    bool OpenProjectFile(SourceFile& file) override { return open(project_, file); }

private:
    struct Copy {
        qsizetype piece = -1;  // in spool_; -1: not read
        QString path;          // the entry as the project lists it
        QString why;           // why it could not be read
        bool missing = false;  // no file of that name
    };
    bool open(const Copy& copy, SourceFile& file) {
        if (copy.piece < 0) return file.OpenFailed(copy.missing ? QStringLiteral("No such file or directory") : copy.why);
        QByteArray bytes;
        QString why;
        if (!spool_.Take(copy.piece, bytes, &why)) return file.OpenFailed(why);
        return file.OpenBytes(std::move(bytes));
    }

    const ProjectFiles& files_;
    ByteSpool spool_;
    QHash<QString, Copy> copies_;  // by the entry's case-folded text
    Copy project_;
};

// One file of the book, in the contents' order.
struct BookFile {
    QString entry;  // the project entry
    QString label;  // its heading's label: "Form 1:"
    enum class State { Read, Missing, Unreadable } state = State::Read;
    bool description = false;   // a form or control: its description comes first
    bool declarations = false;  // the file has a declarations section
    IndexGroups groups;         // its procedure headers as the contents list them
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

// Reads every file once, in the index's order, for its headers and for the copy the book prints from.
Book readBook(PrintJob& job, BookCopies& copies) {
    Book book;
    IndexCounters counters;
    for (const QString& entry : IndexFileOrder(job.ws)) {
        BookFile f;
        f.entry = entry;
        f.label = ContentsHeadingLabel(entry, counters);
        SourceFile file;
        const BookCopies::Read read = copies.ReadEntry(entry, file);
        if (read == BookCopies::Read::Missing) {
            f.state = BookFile::State::Missing;
        } else if (read == BookCopies::Read::Unreadable) {
            f.state = BookFile::State::Unreadable;
        } else {
            f.description = HasFrmDesc(entry);
            ProcCounts counts;
            QStringList headers;
            const QStringList entries = ProcEntriesOf(file, entry, counts, &headers);
            f.declarations = !entries.isEmpty() && entries.first() == kDeclarationsEntry;
            for (const QString& header : std::as_const(headers)) f.groups.Add(header, ProcKindOf(header));
            f.groups.Squeeze();
        }
        book.files.append(std::move(f));
        if (!job.LetEventsRun()) break;
    }
    return book;
}

// The entries a file's code prints, in the contents' order: the declarations, then its headers.
EntryList codeEntries(const BookFile& f) {
    EntryList entries;
    if (f.declarations) entries << kDeclarationsEntry;
    for (const EntryList* group : f.groups.InOrder())
        for (const QString& header : *group) entries << TrimBlanks(header);
    entries.squeeze();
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
QList<QPair<int, int>> entryPages(const PrinterSurface& s, qsizetype from, const EntryList& entries) {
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
        // Every entry of the file prints: they are all the blocks the job looks for in it.
        const EntryList entries = codeEntries(f);
        if (f.state == BookFile::State::Unreadable) {
            // Its one page holds the header and the footer, and the job says afterwards why.
            PrtCode(job, {QString()}, {});
        } else {
            if (f.description) {
                job.kind = JobKind::Objects;
                PrtObjects(job);
                endPart(s);
            }
            PrtCode(job, entries, entries);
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
    BookCopies copies(job);
    Book book = readBook(job, copies);

    {
        // Its job goes once measured: what it last printed is not held through the passes after it.
        MeasuringSurface bodySurface(job.s);
        PassJob body(job, io, settings, bodySurface);
        body.sources = &copies;
        printBody(body, book, true);
    }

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
        contents.sources = &copies;
        printContents(contents, book, bodyOffset(contentsPages));
        if (contentsSurface.Page() <= contentsPages) break;
        contentsPages = contentsSurface.Page();
    }
    if (job.Cancelled()) return;

    io.layingOut = false;
    PassJob out(job, io, settings, job.s);
    out.sources = &copies;
    printContents(out, book, bodyOffset(contentsPages));
    endPart(job.s);
    printBody(out, book, false);
    job.PageCount = out.PageCount;
    job.unreadable = out.unreadable;
    job.s.SetOutline(bookOutline(book, bodyOffset(contentsPages)));
}

}  // namespace v32
