#include "print/PrintDriver.h"

#include <limits>

#include <QFileInfo>

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "print/JobKinds.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/ProcPrinter.h"
#include "settings/PrintSettings.h"

namespace v32 {

namespace {
const QString kPrintedTo = QStringLiteral("Printed to ");

void startJob(PrintJob& job) {
    Workspace& ws = job.ws;
    // Cleared before the Cancel Print window shows, so that a click as soon as it is there counts.
    ws.trackers.PrtCancel = false;
    ws.jobRunning = true;
    job.io.ShowCancelPrint(true);
    job.LetEventsRun();
    job.ShowStatus(QStringLiteral("Formatting Print"));
    job.codeJob = false;
}

// A code job reads its file once, at its start: every entry prints from what was on disk then, even
// when the file changes or goes away while the job runs.
// A file that cannot be read then still gives each entry its page with the header and footer, and
// the job says afterwards which file and why.
// A job of several files names the first that could not be read.
void readCodeFile(PrintJob& job, const EntryList& procList) {
    QString path;
    if (!job.OpenInput(job.file, path) && !path.isEmpty() && job.unreadable.isEmpty())
        job.unreadable = QStringLiteral("%1 could not be read: %2.").arg(path, job.input.ErrorText());
    job.fileLines = job.ps().PrntLineNumbers ? job.input.LineCount() : 0;
    job.starts.Find(job.input, procList);
}

// The job's line count as the trackers take it: they only ask for the first lines, so a count past
// the largest int stays there.
int countedLine(const PrintJob& job) { return int(qMin<qint64>(job.lineNo, std::numeric_limits<int>::max())); }

// Moves the file on to where the block of job.FindText begins, counting the lines passed over: the
// block printer skips every line before the procedure's first line but the job's first line (the
// form check) and the lines since the last header (they may print before the procedure).
void skipToBlock(PrintJob& job) {
    const BlockStart* start = job.starts.Of(job.FindText);
    if (!start || start->fromLine == 0) return;
    int skipped = start->fromLine;
    if (job.lineNo == 0) {
        QString first;
        if (!job.input.ReadLine(first)) return;
        ++job.lineNo;
        PrtProcedure(job, first, countedLine(job));
        if (job.ws.trackers.BlockDone) return;
        --skipped;
    }
    job.lineNo += skipped;
    job.input.Seek(start->fromPos, start->fromLine);
}

// Hands the lines of the job's file to the block printer for one entry.
void printBlock(PrintJob& job, const QString& entry) {
    Workspace& ws = job.ws;
    ws.trackers.BlockDone = false;
    job.FindText = entry;
    job.Lead = {};
    job.input.Rewind();
    const bool declarations = job.FindText == kDeclarationsEntry;
    if (!declarations && !job.Cancelled()) skipToBlock(job);
    QString line;
    while (!ws.trackers.BlockDone && !job.Cancelled() && job.input.ReadLine(line)) {
        ++job.lineNo;
        if (declarations) PrtDeclarations(job, line, countedLine(job));
        else PrtProcedure(job, line, countedLine(job));
    }
}

}  // namespace

void PrtCodeRequest(PrintJob& job) {
    PrtCode(job, job.request.entries, job.ws.pages[job.ws.CurList].lstProcFunc.items);
}

void PrtCode(PrintJob& job, const EntryList& entries, const EntryList& procList) {
    PrinterSurface& s = job.s;
    const bool continuous = job.request.continuous;
    job.kind = JobKind::Code;
    job.codeJob = true;
    job.lineNo = 0;
    job.outlinedFile = false;
    readCodeFile(job, procList);
    if (continuous && !job.Cancelled()) {
        s.PrintLine();
        PrtHeader(job);
    }
    for (const QString& entry : entries) {
        if (job.Cancelled()) break;
        job.CurEntry = entry;
        if (!continuous) {
            s.PrintLine();
            PrtHeader(job);
        }
        s.CurrentX = job.ps().LMrgn;
        s.CurrentY = job.BodyTop;
        printBlock(job, entry);
        if (!continuous) {
            if (job.Cancelled()) break;
            PrtFooter(job);
            s.NewPage();
            job.CountPage();
        }
        job.LetEventsRun();
    }
    // Each job counts its own pages: every page break adds one, and the last page one more.
    job.input.Close();
    if (continuous && !job.Cancelled()) {
        PrtFooter(job);
        job.CountPage();
    }
}

namespace {
// Ends or discards the document.
JobResult finishJob(PrintJob& job, const JobOptions& options) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    JobResult result;
    result.PageCount = job.PageCount;
    result.discarded = job.Cancelled();
    result.unreadable = job.unreadable;
    if (result.discarded) {
        // "Cancelling Print" shows while the document is thrown away.
        job.io.ProcessEvents();
        s.AbortDoc();
    }
    const bool delivered = s.EndDoc();
    result.failed = !delivered;
    if (delivered && !result.discarded && s.Delivered()) {
        result.pages = s.PagesOutput();
        result.sheets = s.SheetsOutput();
        result.output = s.Destination();
        result.warning = s.Warning();
    }

    job.io.ShowCancelPrint(false);
    ws.jobRunning = false;
    if (options.preview) result.output.clear();
    job.io.ShowStatus(1, result.output.isEmpty() ? QString() : PrintedToText(result.output));
    if (result.failed) {
        result.error = QStringLiteral("the output could not be written to %1 (%2)").arg(s.Destination(), s.Error());
        result.errorMessage =
            QStringLiteral("the output could not be written to ") + s.Destination() + QStringLiteral(".\r") + s.Error();
    }
    return result;
}
}  // namespace

QString PrintedToText(const QString& output) { return kPrintedTo + output; }

QString PrintedOutputOf(const QString& text) {
    return text.startsWith(kPrintedTo) ? text.mid(kPrintedTo.size()) : QString();
}

JobResult PrtJob(Workspace& ws, UserIo& io, const PrintSettings& settings, const JobRequest& request, PrinterSurface& surface,
                 const JobOptions& options) {
    PrintJob job(ws, io, settings, request, surface);
    // Bound two-sided, the margins swap on the backs: the wider one stays at the binding.
    surface.SetEvenPageShift(surface.TwoSided() ? settings.RMrgn - settings.LMrgn : 0);
    startJob(job);
    job.PageCount = 0;
    // The document's properties and, for the project file and a description, its one outline entry.
    const JobKindRow& row = KindRow(request.kind);
    const QString file = ws.SelectedFileEntry();
    const QString named = row.document == DocumentNames::ProjectFileWithOutline ? QFileInfo(ws.project.ProjPath).fileName() : file;
    if (row.document != DocumentNames::Nothing) surface.SetSubject(named);
    if (row.document == DocumentNames::FileWithOutline || row.document == DocumentNames::ProjectFileWithOutline)
        surface.AddOutline(0, named);
    row.print(job);
    return finishJob(job, options);
}

}  // namespace v32
