#include "print/ProcPrinter.h"

#include "common/Workspace.h"
#include "print/CodeLayout.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
// Forms saved by VB5 and VB6 carry "VERSION 5.00" where VB4 wrote "VERSION 4.00"; both open a form
// description that is not part of the declarations.
bool opensFormDescription(const QString& line) {
    return line.contains(QLatin1String("VERSION 4.00")) || line.contains(QLatin1String("VERSION 5.00"));
}

// The tail of an index entry: after its first ";", else after its first "=", else all of it.
QString entryTail(const QString& entry) {
    qsizetype cut = entry.indexOf(QLatin1Char(';'));
    if (cut < 0) cut = entry.indexOf(QLatin1Char('='));
    return cut < 0 ? entry : entry.mid(cut + 1);
}

// Reads the next line of the job's file; false at its end (the line is then left alone).
bool readNext(PrintJob& job, QString& line) { return job.input.ReadLine(line); }
}  // namespace

double FooterLineHeight(PrintJob& job) {
    PrinterSurface& s = job.s;
    const FontSpec before = s.Font();
    const PrintSettings& p = job.ps();
    s.SetFont(FontSpec{p.FooterFnt, p.FooterSz, p.FooterBld, p.FooterItal});
    const double h = s.TextHeight(p.FtrLn1);
    s.SetFont(before);
    return h;
}

bool PageFull(const PrintJob& job) {
    return job.s.CurrentY >= job.s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
}

void PageBreak(PrintJob& job, const QString& name, const QString& idxLabel, const QString& idxEntry,
               const QString& line) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    PrtFooter(job);
    s.NewPage();
    job.CountPage();
    PrtHeader(job);

    SetProcStyle(job);
    s.SetForeColor(ElemColor(job, QStringLiteral("Procedure")));
    s.CurrentX = p.LMrgn;
    if (!IsProcEnd(line)) {
        const QString mark = QStringLiteral("[ ") + name + QStringLiteral(" (continued) ]");
        if (s.TextWidth(mark) > LineRoom(job)) {
            WrapLine(job, mark);
            s.PrintLine();
        } else {
            s.PrintLine(mark);
            s.PrintLine();
        }
    }
    job.BodyTop = s.CurrentY;

    if (CurrentPrintMode(job.ws) == PrintMode::Index) {
        SetProcStyle(job);
        s.SetForeColor(quint32(p.IdxFM));
        s.CurrentY = job.BodyTop;
        s.CurrentX = p.LMrgn;
        s.PrintLine(QStringLiteral("        ") + idxLabel + QStringLiteral("   ") + entryTail(idxEntry).toUpper() +
                    QStringLiteral(" (continued)"));
        s.PrintLine();
        job.BodyTop = s.CurrentY;
    }

    SetCodeStyle(job);
    s.SetForeColor(ElemColor(job, QStringLiteral("Code")));
}

void PrtProcedure(PrintJob& job, const QString& first, int lineNo) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    job.FtrLineHt = FooterLineHeight(job);
    TrackPrtFrmDesc(ws, first, lineNo);
    if (ws.trackers.BlockDone) return;
    if (!first.contains(job.FindText)) return;

    SetProcStyle(job);
    s.SetFontItalic(false);
    s.CurrentX = p.LMrgn;
    if (s.TextWidth(first) > LineRoom(job)) {
        WrapLine(job, first);
        s.PrintLine();
    } else {
        if (p.PrntContinuous) {
            s.PrintLine();
            s.CurrentX = p.LMrgn;
        }
        s.PrintLine(first);
    }

    const QString blockName = first;
    QString line = first;
    do {
        SetCodeStyle(job);
        // At the end of the file there is nothing more to read (a read there would print the last
        // line a second time).
        if (!readNext(job, line)) break;
        PrtCodeLine(job, line);
        if (PageFull(job)) PageBreak(job, blockName, QString(), QString(), line);
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    } while (!IsProcEnd(line) && !job.input.AtEnd());
    ws.trackers.BlockDone = true;
}

void PrtDeclarations(PrintJob& job, const QString& first, int lineNo) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    job.FtrLineHt = FooterLineHeight(job);
    SetProcStyle(job);
    s.CurrentX = p.LMrgn;
    s.PrintLine(kDeclarationsEntry);
    s.CurrentX = p.LMrgn;

    SetCodeStyle(job);
    TrackPrtFrmDesc(ws, first, lineNo);
    if (opensFormDescription(first)) {
        QString skipped;
        while (readNext(job, skipped) && !StartsWithEnd(skipped)) {
        }
    } else {
        s.PrintLine(first);
    }

    QString line;
    while (!job.input.AtEnd()) {
        SetCodeStyle(job);
        readNext(job, line);
        if (IsProcHeader(line)) break;
        s.CurrentX = p.LMrgn;
        PrtCodeLine(job, line);
        if (PageFull(job)) PageBreak(job, kDeclarationsEntry, QString(), QString(), line);
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    ws.trackers.BlockDone = true;
}

}  // namespace v32
