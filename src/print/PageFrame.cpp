#include "print/PageFrame.h"

#include <QLocale>

#include "common/Workspace.h"
#include "print/PrintStyles.h"

namespace v32 {

namespace {
// Prints item so that it ends at the right margin, on the line already begun, and ends the line.
// Nothing is shortened: an item too wide overprints the text to its left.
void printRightAligned(PrintJob& job, const QString& item) {
    PrinterSurface& s = job.s;
    s.CurrentX = s.ScaleWidth() - s.TextWidth(item) - job.ps().RMrgn;
    s.PrintLine(item);
}
}  // namespace

QString MediumDate(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale::system().monthName(date.month(), QLocale::ShortFormat))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

void PrtHeader(PrintJob& job) {
    Workspace& ws = job.ws;
    const PrintSettings& p = job.ps();
    PrinterSurface& s = job.s;

    QString name;
    QString procName;
    int colour = 0;
    switch (CurrentPrintMode(ws)) {
    case PrintMode::Project: name = ws.lblProject; colour = p.PrjHdr; break;
    case PrintMode::Objects: name = ws.SelectedFileEntry(); colour = p.ObjHdr; break;
    case PrintMode::Index: name = QStringLiteral("Index"); colour = p.IdxHdr; break;
    case PrintMode::Code:
        name = ws.SelectedFileEntry();
        colour = p.Hdr1;
        if (!job.CurEntry.isEmpty()) {
            procName = job.CurEntry.left(job.CurEntry.indexOf(QLatin1Char('(')));
            qsizetype lead = 0;
            while (lead < procName.size() && procName.at(lead) == QLatin1Char(' ')) ++lead;
            procName = procName.mid(lead);
        }
        break;
    }

    s.SetForeColor(quint32(colour));
    SetHeaderFont(job);
    s.CurrentX = p.LMrgn;
    s.CurrentY = p.TMrgn;

    if (p.FrmModHdr == 1) {
        s.PrintOpen(p.HdrLn1);
        printRightAligned(job, name);
    } else {
        s.PrintLine(p.HdrLn1);
    }

    s.CurrentX = p.LMrgn;
    if (p.SubFuncHdr == 1 && !p.PrntContinuous) {
        if (!p.HdrLn2.isEmpty()) s.PrintOpen(p.HdrLn2);
        printRightAligned(job, procName);
    } else if (!p.HdrLn2.isEmpty()) {
        s.PrintLine(p.HdrLn2);
    }

    s.SetDrawWidth(6);
    s.SetForeColor(0);
    s.CurrentX = p.LMrgn;
    s.Line(p.LMrgn, s.CurrentY, s.ScaleWidth() - p.RMrgn, s.CurrentY);
    s.PrintLine();
    job.BodyTop = s.CurrentY;
}

void PrtFooter(PrintJob& job) {
    const PrintSettings& p = job.ps();
    PrinterSurface& s = job.s;

    SetFooterFont(job);
    s.SetDrawWidth(4);
    const double h = s.TextHeight(p.FtrLn1);
    s.CurrentY = s.ScaleHeight() - 3 * h - p.BMrgn;
    s.CurrentX = p.LMrgn;
    s.SetForeColor(0);
    // This rule ignores the right margin and runs to the edge of the printable area.
    s.Line(p.LMrgn, s.CurrentY, s.ScaleWidth(), s.CurrentY);
    s.SetForeColor(ElemColor(job, QStringLiteral("Footer")));
    s.PrintLine();

    s.CurrentX = p.LMrgn;
    if (p.DatTimFtr == 1) {
        s.PrintOpen(p.FtrLn1);
        printRightAligned(job, MediumDate(job.date));
    } else {
        s.PrintLine(p.FtrLn1);
    }

    s.CurrentX = p.LMrgn;
    if (p.PgNumFtr == 1) {
        s.PrintOpen(p.FtrLn2);
        printRightAligned(job, QStringLiteral("Page ") + QString::number(s.Page()));
    } else {
        s.PrintLine(p.FtrLn2);
    }
}

}  // namespace v32
