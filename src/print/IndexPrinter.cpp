// The index of the whole project.
#include "model/ListState.h"
#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/ProcPrinter.h"
#include "project/PathFunctions.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
const QString kEight = QStringLiteral("        ");
const QString kTen = QStringLiteral("          ");

struct IndexCounters {
    qint64 forms = 0, modules = 0, classes = 0, controls = 0;
};

// "Form 1  :", "Module 1:", "Class 1:", "Control 1:"; every kind the entry names counts, the last gives
// the label. A control counts as a control only, as the project reader counts it.
QString headingLabel(const QString& entry, IndexCounters& n) {
    if (IsControlPath(entry)) return QStringLiteral("Control %1:").arg(++n.controls);
    const QString up = entry.toUpper();
    QString label;
    if (up.contains(QLatin1String(".FRM"))) label = QStringLiteral("Form %1  :").arg(++n.forms);
    if (up.contains(QLatin1String(".BAS"))) label = QStringLiteral("Module %1:").arg(++n.modules);
    if (up.contains(QLatin1String(".CLS"))) label = QStringLiteral("Class %1:").arg(++n.classes);
    return label;
}

ListState sortedList() {
    ListState l;
    l.sorted = true;
    return l;
}
}  // namespace

void PrtIndex(PrintJob& job) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString projectName = ws.lblProject.toUpper();

    IndexCounters counters;
    ListState files = sortedList();

    s.PrintLine();
    StartListing(job, QStringLiteral("Project:   ") + projectName, quint32(p.IdxProj));

    files.AddMany(ws.project.ProjectFileList);
    const PathResolver resolver(ws.curDir);
    for (qsizetype n = 0; n < files.items.size(); ++n) {
        const QString& entry = files.items.at(n);
        SetProcStyle(job);
        s.SetForeColor(quint32(p.IdxFM));
        const QString label = headingLabel(entry, counters);
        s.CurrentX = p.LMrgn;
        auto breakPage = [&] { PageBreak(job, projectName, label, entry, true); };
        // A line that has no room left goes on to the next page, under the heading continued.
        job.BreakPage = breakPage;
        const double headingHeight = s.TextHeight(QString());
        const QString outlined = (label + QLatin1Char(' ') + EntryTail(entry).toUpper()).simplified();
        if (PageFull(job) || s.CurrentY + headingHeight > BodyBottom(job)) {
            breakPage();
            s.AddOutline(0, outlined);
        } else {
            s.AddOutline(0, outlined);
            PrtTextLine(job, kEight + label + QStringLiteral("   ") + EntryTail(entry).toUpper());
            s.PrintLine();
        }

        job.input.Close();
        const bool opened = job.input.Open(resolver.ResolveFile(entry));
        SetCodeStyle(job);
        s.SetForeColor(quint32(p.IdxSF));

        if (!opened) {
            // The file went away after the project was opened.
            PrtTextLine(job, kTen + QStringLiteral("File could not be found."));
        } else {
            ListState functions = sortedList(), properties = sortedList(), subs = sortedList();
            QString line;
            while (job.input.ReadLine(line)) {
                const ProcKind kind = ProcKindOf(line);
                if (kind != ProcKind::None) {
                    if (kind == ProcKind::Function) functions.Add(line);
                    else if (kind == ProcKind::Sub) subs.Add(line);
                    else properties.Add(line);
                    s.CurrentX = p.LMrgn;
                    job.BodyTop = s.CurrentY;
                    if (PageFull(job)) {
                        breakPage();
                        SetCodeStyle(job);
                        s.SetForeColor(quint32(p.IdxSF));
                        job.BodyTop = s.CurrentY;
                    }
                }
                if (!job.LetEventsRun()) break;
            }
            if (job.Cancelled()) break;

            PrtTextLine(job, kTen + QStringLiteral("Declarations"));
            for (ListState* group : {&functions, &properties, &subs}) {
                for (const QString& header : std::as_const(group->items)) {
                    if (header.isEmpty()) continue;
                    PrtTextLine(job, kTen + header);
                }
            }
        }

        job.BodyTop = s.CurrentY;
        // No break after the last file: nothing follows to go on the next page.
        if (PageFull(job) && n + 1 < files.items.size()) breakPage();
        s.PrintLine();
        job.input.Close();
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;

    job.BodyTop = s.CurrentY;
    job.CountPage();
    PrtFooter(job);
}

}  // namespace v32
