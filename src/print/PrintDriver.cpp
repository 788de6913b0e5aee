#include "print/PrintDriver.h"

#include <array>

#include "common/Workspace.h"
#include "compare/CompareFiles.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintJob.h"
#include "print/ProcPrinter.h"
#include "scan/SelectedFile.h"

namespace v32 {

namespace {
const QString kPrintedTo = QStringLiteral("Printed to ");

// What the Project, Objects and Index printers change in the window when they finish.
struct ShellState {
    std::array<bool, 3> groupPressed{};
    bool printButton = false;
    bool printMenu = false;

    explicit ShellState(const Workspace& ws)
        : groupPressed{ws.toolbar.pressed[BtnProject], ws.toolbar.pressed[BtnObjects], ws.toolbar.pressed[BtnIndex]},
          printButton(ws.toolbar.enabled[BtnPrint]),
          printMenu(ws.menu.mnuPrnt) {}

    void restore(Workspace& ws) const {
        ws.toolbar.pressed[BtnProject] = groupPressed[0];
        ws.toolbar.pressed[BtnObjects] = groupPressed[1];
        ws.toolbar.pressed[BtnIndex] = groupPressed[2];
        ws.toolbar.enabled[BtnPrint] = printButton;
        ws.menu.mnuPrnt = printMenu;
    }
};

void startJob(PrintJob& job) {
    Workspace& ws = job.ws;
    // Cleared before the Cancel Print window shows, so that a click as soon as it is there counts.
    ws.trackers.PrtCancel = false;
    ws.jobRunning = true;
    ws.io.ShowCancelPrint(true);
    job.LetEventsRun();
    job.ShowStatus(QStringLiteral("Formatting Print"));
    job.codeJob = false;
}

// A code job reads its file once, at its start: every entry prints from what was on disk then, even
// when the file changes or goes away while the job runs.
// A file that cannot be read then still gives each entry its page with the header and footer, and
// the job says afterwards which file and why.
void readCodeFile(PrintJob& job) {
    QString path;
    if (!OpenSelFile(job.ws, job.input, path) && !path.isEmpty())
        job.unreadable = QStringLiteral("%1 could not be read: %2.").arg(path, job.input.ErrorText());
    job.starts.Find(job.input, job.ws.pages[job.ws.CurList].lstProcFunc.items);
}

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
        PrtProcedure(job, first, ++job.lineNo);
        if (job.ws.trackers.BlockDone) return;
        --skipped;
    }
    job.lineNo += skipped;
    job.input.Seek(start->fromPos);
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
        if (declarations) PrtDeclarations(job, line, job.lineNo);
        else PrtProcedure(job, line, job.lineNo);
    }
}

// Ends or discards the document, then what follows a job.
JobResult finishJob(PrintJob& job, const JobOptions& options, const ShellState& before) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    JobResult result;
    result.PageCount = job.PageCount;
    result.discarded = job.Cancelled();
    result.unreadable = job.unreadable;
    if (result.discarded) {
        // "Cancelling Print" shows while the document is thrown away.
        ws.io.ProcessEvents();
        s.AbortDoc();
    }
    const bool delivered = s.EndDoc();
    result.failed = !delivered;
    if (delivered && !result.discarded && s.Delivered()) {
        result.pages = s.PagesOutput();
        result.output = s.Destination();
    }

    ws.io.ShowCancelPrint(false);
    ws.jobRunning = false;
    if (options.preview) {
        before.restore(ws);
        result.output.clear();
    }
    ws.panel1 = result.output.isEmpty() ? QString() : PrintedToText(result.output);
    if (result.failed) {
        result.error = QStringLiteral("the output could not be written to %1 (%2)").arg(s.Destination(), s.Error());
        ShowPrintError(ws, QStringLiteral("the output could not be written to ") + s.Destination() +
                               QStringLiteral(".\r") + s.Error());
        return result;
    }
    if (result.discarded || options.preview) return result;
    if (!result.unreadable.isEmpty()) {
        ws.io.Ask({.text = result.unreadable + QStringLiteral("\rIts pages hold only the header and footer."),
                   .title = QStringLiteral("Print Error"),
                   .buttons = Buttons::OK,
                   .icon = Icon::Stop,
                   .defaultAnswer = Answer::OK});
        return result;  // a compare file is no copy of a file that cannot be read
    }
    if (job.codeJob && ws.menu.mnuAutoUpDt) UpdateCmpFile(ws);
    return result;
}
}  // namespace

QString PrintedToText(const QString& output) { return kPrintedTo + output; }

QString PrintedOutputOf(const QString& text) {
    return text.startsWith(kPrintedTo) ? text.mid(kPrintedTo.size()) : QString();
}

void ShowPrintError(Workspace& ws, const QString& why) {
    ws.io.Ask({.text = QStringLiteral("Nothing was printed: ") + why,
               .title = QStringLiteral("Print Error"),
               .buttons = Buttons::OK,
               .icon = Icon::Stop,
               .defaultAnswer = Answer::OK});
}

JobResult PrtJob(Workspace& ws, PrinterSurface& surface, int mode, const JobOptions& options) {
    const ShellState before(ws);
    PrintJob job(ws, surface);
    startJob(job);
    job.PageCount = 0;
    switch (mode) {
    case 9: PrtProjFile(job); break;
    case 10: PrtObjects(job); break;
    case 11: PrtIndex(job); break;
    default: {
        job.codeJob = true;
        readCodeFile(job);
        const ListState& procs = ws.pages[ws.CurList].lstProcFunc;
        for (int i = 0; i < procs.count() && !job.Cancelled(); ++i) {
            if (procs.selected.value(i)) {
                job.CurEntry = procs.items[i];
                surface.PrintLine();
                PrtHeader(job);
                surface.CurrentX = ws.printSettings.LMrgn;
                surface.CurrentY = job.BodyTop;
                printBlock(job, procs.items[i]);
                if (job.Cancelled()) break;
                PrtFooter(job);
                surface.NewPage();
                job.CountPage();
            }
            job.LetEventsRun();
        }
        job.input.Close();
        break;
    }
    }
    return finishJob(job, options, before);
}

JobResult PrtContinuous(Workspace& ws, PrinterSurface& surface, const JobOptions& options) {
    const ShellState before(ws);
    PrintJob job(ws, surface);
    startJob(job);
    // Each job counts its own pages: every page break adds one, and the last page one more.
    job.PageCount = 0;
    job.codeJob = true;
    readCodeFile(job);
    if (!job.Cancelled()) {
        surface.PrintLine();
        PrtHeader(job);
    }
    const ListState& procs = ws.pages[ws.CurList].lstProcFunc;
    for (int i = 0; i < procs.count() && !job.Cancelled(); ++i) {
        if (procs.selected.value(i)) {
            job.CurEntry = procs.items[i];
            surface.CurrentX = ws.printSettings.LMrgn;
            surface.CurrentY = job.BodyTop;
            printBlock(job, procs.items[i]);
        }
        job.LetEventsRun();
    }
    job.input.Close();
    if (!job.Cancelled()) {
        PrtFooter(job);
        job.CountPage();
    }
    return finishJob(job, options, before);
}

}  // namespace v32
