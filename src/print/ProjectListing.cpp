// The project file listing.
#include "common/Shell.h"
#include "common/Workspace.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/ProcPrinter.h"
#include "print/PrintTarget.h"

namespace v32 {


void PrtProjFile(PrintJob& job) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString title = QStringLiteral("Project File");

    job.FtrLineHt = FooterLineHeight(job);
    job.input.Close();
    const bool opened = job.input.Open(ProjectFileOnDisk(ws));

    s.PrintLine();
    PrtHeader(job);
    s.CurrentX = p.LMrgn;
    s.CurrentY = job.BodyTop;

    SetProcStyle(job);
    s.SetForeColor(quint32(p.PrjF));
    s.CurrentX = p.LMrgn;
    s.PrintLine(title);
    s.PrintLine();

    SetCodeStyle(job);
    s.SetForeColor(quint32(p.PrjL));
    if (!opened) {
        s.CurrentX = p.LMrgn;
        s.PrintLine(QStringLiteral("File could not be found."));
    }
    QString line;
    while (job.input.ReadLine(line)) {
        s.CurrentX = p.LMrgn;
        s.PrintLine(line);
        // A project file longer than a page goes on to the next one instead of into the footer.
        job.BodyTop = s.CurrentY;
        if (PageFull(job)) PageBreak(job, title, QString(), QString(), line);
        if (!job.LetEventsRun()) break;
    }
    job.input.Close();

    job.BodyTop = s.CurrentY;
    PrtFooter(job);
    ws.toolbar.pressed[BtnProject] = false;
    EnablePrint(ws, false);
}

}  // namespace v32
