#pragma once
// The state of one print job: the surface it draws on, where the page body goes on, the page count,
// the entry being printed and the one source file open for reading. Every printing routine takes it.
#include <functional>
#include <memory>

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "common/SourceReader.h"
#include "model/FileChanges.h"
#include "model/JobKind.h"
#include "print/BlockStarts.h"
#include "print/PrinterSurface.h"
#include "project/ProjectFiles.h"

namespace v32 {

struct Workspace;
struct PrintSettings;
class UserIo;

// A stretch [from, to) of a text printing in a style of its own: a keyword in bold, or the escape
// that shows a character no font shows (common/HiddenCharacters.h), in the comment style.
struct StyledSpan {
    qsizetype from = 0, to = 0;
    bool escape = false;
};

// What one job prints: its kind and, for code, its entries.
struct JobRequest {
    JobKind kind = JobKind::Code;
    bool continuous = false;  // code as one running text, not a page (or more) per procedure
    EntryList entries;        // code: the procedure-list entries to print, in list order
    QDate date;               // the date in the footer; invalid: today
    QList<FileChanges> changes = {};  // changes: every file of the project as its scan found it
};

// Where a job reads its files from instead of the disk: copies it took before (the book reads each
// file once and prints every one of its passes from that reading).
class JobSources {
public:
    virtual ~JobSources() = default;
    // Opens the file of a project entry (in any letter case) into file; path gets the entry as the
    // project lists it, "" when it lists none. False when the file could not be read (file.ErrorText()).
    virtual bool OpenEntry(const QString& entry, SourceFile& file, QString& path) = 0;
    virtual bool OpenProjectFile(SourceFile& file) = 0;
};

struct PrintJob {
    // ws: the open project and its lists, whose selected file the job prints from, and whose
    // trackers and job flag it keeps; io: the user, who may cancel.
    PrintJob(Workspace& ws, UserIo& io, const PrintSettings& settings, const JobRequest& request, PrinterSurface& surface);

    Workspace& ws;
    UserIo& io;
    const PrintSettings& settings;
    // The kind of what prints now: the request's kind, which a job that prints several parts changes
    // as each part starts (its headers, colours and page breaks are those of the part's kind).
    JobKind kind;
    const JobRequest& request;
    PrinterSurface& s;

    double BodyTop = 0;   // where the page body's next line goes
    int PageCount = 0;    // pages finished, as the status bar shows them
    QString file;         // the project entry of the file printing now: the selected file's at the start
    QString CurEntry;     // the procedure-list entry being printed (the header names it)
    QString FindText;     // the entry whose block is being printed
    double FtrLineHt = 0; // one footer line, for the page-full test
    bool codeJob = false; // the job printed code: only then may compare files follow
    SourceFile input;     // the job's one open input file
    QString unreadable;   // a code job's file could not be read: which and why
    BlockStarts starts;   // where each entry's block begins in a code job's file
    qint64 lineNo = 0;    // lines read in the job, over all its entries (a million entries pass 2^31)
    bool outlinedFile = false;  // the code job's file has its outline entry
    int fileLines = 0;    // lines in a code job's file: the line-number gutter holds the longest number
    // While a numbered source line prints: the gutter's width, by which its text starts right of the
    // left margin; 0 otherwise (headers, footers, marks and other jobs' lines start at the margin).
    double gutter = 0;
    // While a line prints: the stretches of the text printing in a style of their own, in order
    // (keywords in bold, escapes of characters no font shows in the comment style); null for none.
    const QList<StyledSpan>* spans = nullptr;
    QDate date;           // the date in the footer
    struct {
        QString entry;                 // the entry the header last named
        qsizetype from = 0, size = 0;  // where the procedure's name stands in it
    } HeaderProcName;

    // How the block being printed goes on to a new page when a line has no room left on this one
    // (footer, new page, header, continuation mark); empty outside a block.
    std::function<void()> BreakPage;
    // Where the body of the current page began, under its header and any continuation mark: a line
    // that has no room there has none anywhere, so the page is not broken for it.
    double PageTop = 0;
    // The lines read since the last procedure's end line, less the blank lines directly after it:
    // they print with the procedure that follows them.
    struct {
        QStringList lines;
        QList<int> numbers;     // each line's number in the file
        bool afterEnd = false;  // a procedure's end line has been read and no header since
    } Lead;

    JobSources* sources = nullptr;  // the job's own copies of its files; null: the disk

    const PrintSettings& ps() const;
    // Opens input from the file of a project entry, in any letter case (the last entry equal to it, as
    // FindProjFile finds it); path gets the entry as listed, "" when the project lists none. False when
    // the file cannot be read: input.ErrorText() says why.
    bool OpenInput(const QString& entry, QString& path);
    // Opens input from the project file.
    bool OpenProjectFileInput();
    // The project's files, looked up in tables made at the first call, once for the whole job.
    const ProjectFiles& Files();
    // Lets window events run so that Cancel Print can be clicked. False once the job is cancelled:
    // the loop that asked stops there, since a cancelled job is discarded anyway.
    bool LetEventsRun();
    bool Cancelled() const;
    // Status panel 1; a cancelled job leaves "Cancelling Print" on show.
    void ShowStatus(const QString& text);
    // Counts a finished page and shows "Printing Page N"; window events run so that every count
    // shows, the last one of a job too.
    void CountPage();

private:
    std::unique_ptr<ProjectFiles> files_;
};

// Cancel Print, and Exit during a job: the job stops at its next printed line and is discarded.
void RequestCancelPrint(Workspace& ws, UserIo& io);

}  // namespace v32
