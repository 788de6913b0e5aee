// The project file listing.
#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/PageFlow.h"
#include "scan/ProcRecognition.h"

namespace v32 {

void PrtProjFile(PrintJob& job) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString title = QStringLiteral("Project File");

    const bool opened = job.OpenProjectFileInput();

    s.PrintLine();
    StartListing(job, title, quint32(p.PrjF));

    SetCodeStyle(job);
    s.SetForeColor(quint32(p.PrjL));
    if (!opened) PrtTextLine(job, QStringLiteral("File could not be found."));
    // A project file longer than a page goes on to the next one instead of into the footer: a line
    // that finds the page full breaks it first, so the last line never leaves a page of its own.
    QString line;
    job.BreakPage = [&job, &line, title] { PageBreak(job, title, QString(), QString(), !IsProcEnd(line)); };
    QString next;
    BlankTail blanks;
    while (job.input.ReadLine(next)) {
        if (blanks.Ends(job, next, [&] { return TextLineHeight(job, next, 0); })) break;
        PrtTextLine(job, next);
        line = next;  // the last line printed, for the break before the next one
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;
    job.input.Close();

    job.BodyTop = s.CurrentY;
    PrtFooter(job);
}

}  // namespace v32
