// The form description of the selected file.
#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/ProcPrinter.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
QStringView afterLeadingBlanks(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' ')) ++i;
    return QStringView(line).mid(i);
}
}  // namespace

void PrtObjects(PrintJob& job) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString title = QStringLiteral("Object file.");

    QString path;
    job.OpenInput(job.file, path);

    StartListing(job, title, quint32(p.ObjF));

    SetCodeStyle(job);
    s.SetForeColor(quint32(p.Objs));
    s.CurrentX = p.LMrgn;
    // A line that finds the page full goes on to the next one, so the last line never leaves a page
    // holding only the continuation mark.
    job.BreakPage = [&job, title] { PageBreak(job, title, QString(), QString(), true); };
    QString line;
    while (job.input.ReadLine(line)) {
        PrtTextLine(job, line);
        if (StartsWithEnd(line)) break;  // the column-one End closes the description
        if (StartsWithEnd(afterLeadingBlanks(line))) s.PrintLine();
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;
    job.input.Close();

    job.BodyTop = s.CurrentY;
    job.CountPage();
    PrtFooter(job);
    job.ShowStatus(QString());
}

}  // namespace v32
