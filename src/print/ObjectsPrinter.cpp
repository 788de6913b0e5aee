// The form description of the selected file.
#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/PageFlow.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
QStringView afterLeadingBlanks(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == QLatin1Char(' ')) ++i;
    return QStringView(line).mid(i);
}

// A line that opens a block of the description: "Begin VB.Form frmMain", "BeginProperty Font".
bool opensBlock(const QString& line) {
    const QStringView text = afterLeadingBlanks(line);
    if (!text.startsWith(QLatin1String("Begin"), Qt::CaseInsensitive)) return false;
    const QStringView rest = text.mid(5);
    return rest.isEmpty() || rest.at(0) == QLatin1Char(' ') || rest.at(0) == QLatin1Char('\t') ||
           rest.compare(QLatin1String("Property"), Qt::CaseInsensitive) == 0 ||
           rest.startsWith(QLatin1String("Property "), Qt::CaseInsensitive);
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
    BlankTail blanks;
    while (job.input.ReadLine(line)) {
        if (blanks.Ends(job, line, [&] { return TextLineHeight(job, line, 0); })) break;
        // A block's first line goes on with the line after it, never alone at the page's foot.
        if (opensBlock(line))
            PeekNext(job, [&](const QString& next, int) {
                MakeRoom(job, TextLineHeight(job, next, 0), TextLineHeight(job, line, 0));
                return true;
            });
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
