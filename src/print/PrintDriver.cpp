#include "print/PrintDriver.h"

#include "common/Workspace.h"
#include "compare/CompareFiles.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintJob.h"
#include "print/ProcPrinter.h"
#include "scan/SelectedFile.h"

namespace v32 {

namespace {
void startJob(PrintJob& job) {
    Workspace& ws = job.ws;
    ws.jobRunning = true;
    ws.io.ShowCancelPrint(true);
    job.LetEventsRun();
    job.ShowStatus(QStringLiteral("Formatting Print"));
    ws.trackers.PrtCancel = false;
    job.codeJob = false;
}

// Reads the selected file for one entry and hands its lines to the block printer.
void printBlock(PrintJob& job, const QString& entry) {
    Workspace& ws = job.ws;
    ws.trackers.BlockDone = false;
    job.FindText = entry;
    QString path;
    OpenSelFile(ws, job.input, path);
    const bool declarations = job.FindText == kDeclarationsEntry;
    QString line;
    while (!ws.trackers.BlockDone && job.input.ReadLine(line)) {
        ++job.lineNo;
        if (declarations) PrtDeclarations(job, line, job.lineNo);
        else PrtProcedure(job, line, job.lineNo);
    }
    job.input.Close();
}

void showPage(PrintJob& job) {
    ++job.PageCount;
    job.ShowStatus(QStringLiteral("Printing Page ") + QString::number(job.PageCount));
}

// Ends or discards the document, then what follows a job.
JobResult finishJob(PrintJob& job) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    JobResult result;
    result.PageCount = job.PageCount;
    result.discarded = ws.trackers.PrtCancel;
    if (result.discarded) s.AbortDoc();
    const bool delivered = s.EndDoc();
    result.failed = !delivered;
    if (delivered && !result.discarded && s.PagesOutput() > 0) {
        result.pages = s.PagesOutput();
        result.output = s.Destination();
    }

    ws.io.ShowCancelPrint(false);
    ws.jobRunning = false;
    ws.panel1 = result.output.isEmpty() ? QString() : QStringLiteral("Printed to ") + result.output;
    if (result.failed) {
        ws.io.Ask({.text = QStringLiteral("Nothing was printed: the output could not be written to ") +
                           s.Destination() + QStringLiteral(".\r") + s.Error(),
                   .title = QStringLiteral("Print Error"),
                   .buttons = Buttons::OK,
                   .icon = Icon::Stop,
                   .defaultAnswer = Answer::OK});
        return result;
    }
    if (!result.discarded && job.codeJob && ws.menu.mnuAutoUpDt) UpdateCmpFile(ws);
    return result;
}
}  // namespace

JobResult PrtJob(Workspace& ws, PrinterSurface& surface, int mode) {
    PrintJob job(ws, surface);
    startJob(job);
    job.PageCount = 0;
    switch (mode) {
    case 9: PrtProjFile(job); break;
    case 10: PrtObjects(job); break;
    case 11: PrtIndex(job); break;
    default: {
        job.codeJob = true;
        const ListState& procs = ws.pages[ws.CurList].lstProcFunc;
        for (int i = 0; i < procs.count(); ++i) {
            if (procs.selected.value(i)) {
                job.CurEntry = procs.items[i];
                surface.PrintLine();
                PrtHeader(job);
                surface.CurrentX = ws.printSettings.LMrgn;
                surface.CurrentY = job.BodyTop;
                printBlock(job, procs.items[i]);
                PrtFooter(job);
                surface.NewPage();
                showPage(job);
            }
            job.LetEventsRun();
        }
        break;
    }
    }
    return finishJob(job);
}

JobResult PrtContinuous(Workspace& ws, PrinterSurface& surface) {
    PrintJob job(ws, surface);
    startJob(job);
    // Each job counts its own pages: every page break adds one, and the last page one more.
    job.PageCount = 0;
    job.codeJob = true;
    surface.PrintLine();
    PrtHeader(job);
    const ListState& procs = ws.pages[ws.CurList].lstProcFunc;
    for (int i = 0; i < procs.count(); ++i) {
        if (procs.selected.value(i)) {
            job.CurEntry = procs.items[i];
            surface.CurrentX = ws.printSettings.LMrgn;
            surface.CurrentY = job.BodyTop;
            printBlock(job, procs.items[i]);
        }
        job.LetEventsRun();
    }
    PrtFooter(job);
    showPage(job);
    return finishJob(job);
}

}  // namespace v32
