#include "print/PageFrame.h"

#include <QLocale>

#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/PrintStyles.h"
#include "print/ProcPrinter.h"

namespace v32 {

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// text cut to what fits in room from the left margin, ending in "…"; whole when it fits. The full
// text stays in the settings.
QString shortened(PrintJob& job, const QString& text, double room) {
    const double left = job.ps().LMrgn;
    if (TextEnd(job, left, text) - left <= room) return text;
    auto cut = [&](qsizetype n) {
        QString head = text.left(n);
        while (!head.isEmpty() && isBlank(head.back())) head.chop(1);
        return head + kEllipsis;
    };
    if (job.s.TextWidth(kEllipsis) > room) return QString();
    qsizetype lo = 0, hi = text.size() - 1;  // the longest head whose cut form fits
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (TextEnd(job, left, cut(mid)) - left <= room) lo = mid;
        else hi = mid - 1;
    }
    return cut(lo);
}

// An item wider than the whole line keeps its end after "…": a path is known by its file name.
QString keepingEnd(PrintJob& job, const QString& item, double room) {
    PrinterSurface& s = job.s;
    if (s.TextWidth(item) <= room) return item;
    qsizetype lo = 0, hi = item.size() - 1;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (s.TextWidth(kEllipsis + item.right(mid)) <= room) lo = mid;
        else hi = mid - 1;
    }
    return s.TextWidth(kEllipsis) > room ? QString() : kEllipsis + item.right(lo);
}

// One header or footer line from the left margin, ended: text, and item right-aligned when there is
// one (it ends at the right margin, on the same line). A text that would run into the item, or past
// the right margin, is shortened to what fits before it (a blank apart), ending in "…".
void printFrameLine(PrintJob& job, const QString& text, const QString* item) {
    PrinterSurface& s = job.s;
    const double left = job.ps().LMrgn;
    const double right = s.ScaleWidth() - job.ps().RMrgn;
    s.CurrentX = left;
    if (!item) {
        PrintTabbed(job, shortened(job, text, right - left));
        s.PrintLine();
        return;
    }
    // A right-aligned item has no tab stops to keep: its tabs print as blanks.
    const QString shownItem = keepingEnd(job, QString(*item).replace(QLatin1Char('\t'), QLatin1Char(' ')), right - left);
    const double itemX = right - s.TextWidth(shownItem);
    QString shownText = text;
    if (TextEnd(job, left, text) > itemX)
        shownText = shortened(job, text, itemX - left - (shownItem.isEmpty() ? 0 : s.TextWidth(QStringLiteral(" "))));
    PrintTabbed(job, shownText);
    s.CurrentX = itemX;
    s.PrintLine(shownItem);
}
}  // namespace

QString MediumDate(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLocale::system().monthName(date.month(), QLocale::ShortFormat))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

void StartListing(PrintJob& job, const QString& title, quint32 titleColor) {
    PrinterSurface& s = job.s;
    job.FtrLineHt = FooterLineHeight(job);
    PrtHeader(job);
    s.CurrentX = job.ps().LMrgn;
    s.CurrentY = job.BodyTop;
    SetProcStyle(job);
    s.SetForeColor(titleColor);
    PrtTextLine(job, title);
    s.PrintLine();
}

void PrtHeader(PrintJob& job) {
    Workspace& ws = job.ws;
    const PrintSettings& p = job.ps();
    PrinterSurface& s = job.s;

    QString name;
    QString procName;
    int colour = 0;
    switch (job.kind) {
    case JobKind::Project: name = ws.lblProject; colour = p.PrjHdr; break;
    case JobKind::Objects: name = ws.SelectedFileEntry(); colour = p.ObjHdr; break;
    case JobKind::Index: name = QStringLiteral("Index"); colour = p.IdxHdr; break;
    case JobKind::Code:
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

    printFrameLine(job, p.HdrLn1, p.FrmModHdr == 1 ? &name : nullptr);
    // Line 2 is taken for the procedure's name even when both are empty; else only for a text.
    if (p.SubFuncHdr == 1 && !p.PrntContinuous) printFrameLine(job, p.HdrLn2, &procName);
    else if (!p.HdrLn2.isEmpty()) printFrameLine(job, p.HdrLn2, nullptr);

    s.SetDrawWidth(6);
    s.SetForeColor(0);
    s.CurrentX = p.LMrgn;
    s.Line(p.LMrgn, s.CurrentY, s.ScaleWidth() - p.RMrgn, s.CurrentY);
    s.PrintLine();
    job.BodyTop = s.CurrentY;
    job.PageTop = job.BodyTop;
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

    const QString date = MediumDate(job.date);
    printFrameLine(job, p.FtrLn1, p.DatTimFtr == 1 ? &date : nullptr);
    const QString page = QStringLiteral("Page ") + QString::number(s.Page());
    printFrameLine(job, p.FtrLn2, p.PgNumFtr == 1 ? &page : nullptr);
}

}  // namespace v32
