#include "print/PageFrame.h"

#include <optional>

#include <QLocale>

#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/JobKinds.h"
#include "print/PrintStyles.h"

namespace v32 {

namespace {
const QString kEllipsis = QStringLiteral("\u2026");

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

}  // namespace

// A header or footer text too long for its room is shortened there; the full text stays in the settings.
QString ShortenedToRoom(PrintJob& job, const QString& text, double room) {
    const double left = job.ps().LMrgn;
    auto tooWide = [&](double end) { return !(end - left <= room); };
    if (!EndPast(job, left, text, tooWide)) return text;
    auto cut = [&](qsizetype n) {
        QString head = text.left(n);
        while (!head.isEmpty() && isBlank(head.back())) head.chop(1);
        return head + kEllipsis;
    };
    if (job.s.TextWidth(kEllipsis) > room) return QString();
    // The longest head whose cut form fits.
    return cut(LargestFitting(text.size() - 1, [&](qsizetype n) { return !tooWide(TextEnd(job, left, cut(n))); }));
}

namespace {
// An item wider than the whole line keeps its end after "…": a path is known by its file name. Its
// tabs print as blanks (a right-aligned item has no tab stops to keep).
QString keepingEnd(PrintJob& job, QStringView item, double room) {
    PrinterSurface& s = job.s;
    auto tail = [&](qsizetype n) { return item.right(n).toString().replace(QLatin1Char('\t'), QLatin1Char(' ')); };
    // Whole when it fits; a long item is known not to as soon as a piece of its end does not.
    bool fits = true;
    for (qsizetype n = kMeasuredWhole; fits && n < item.size(); n *= 2) fits = s.TextWidth(tail(n)) <= room;
    if (fits) {
        const QString whole = tail(item.size());
        if (s.TextWidth(whole) <= room) return whole;
    }
    if (s.TextWidth(kEllipsis) > room) return QString();
    return kEllipsis +
           tail(LargestFitting(item.size() - 1, [&](qsizetype n) { return s.TextWidth(kEllipsis + tail(n)) <= room; }));
}

// One header or footer line from the left margin, ended: text, and item right-aligned when there is
// one (it ends at the right margin, on the same line). A text that would run into the item, or past
// the right margin, is shortened to what fits before it (a blank apart), ending in "…".
void printFrameLine(PrintJob& job, const QString& text, std::optional<QStringView> item) {
    PrinterSurface& s = job.s;
    const double left = job.ps().LMrgn;
    const double right = s.ScaleWidth() - job.ps().RMrgn;
    s.CurrentX = left;
    if (!item) {
        PrintTabbed(job, ShortenedToRoom(job, text, right - left));
        s.PrintLine();
        return;
    }
    const QString shownItem = keepingEnd(job, *item, right - left);
    const double itemX = right - s.TextWidth(shownItem);
    QString shownText = text;
    if (EndPast(job, left, text, [itemX](double end) { return end > itemX; }))
        shownText = ShortenedToRoom(job, text, itemX - left - (shownItem.isEmpty() ? 0 : s.TextWidth(QStringLiteral(" "))));
    PrintTabbed(job, shownText);
    s.CurrentX = itemX;
    s.PrintLine(shownItem);
}
// The procedure's name in the header: the entry's text before its first "(", leading blanks
// removed. Found once an entry, not once a page, and never copied: an entry may be a line of many
// megabytes.
QStringView headerProcName(PrintJob& job) {
    auto& memo = job.HeaderProcName;
    const QString& entry = job.CurEntry;
    const bool same = entry.isSharedWith(memo.entry) && entry.constData() == memo.entry.constData() &&
                      entry.size() == memo.entry.size();
    if (!same) {
        qsizetype end = entry.indexOf(QLatin1Char('('));
        if (end < 0) end = entry.size();
        qsizetype lead = 0;
        while (lead < end && entry.at(lead) == QLatin1Char(' ')) ++lead;
        memo = {entry, lead, end - lead};
    }
    return QStringView(memo.entry).mid(memo.from, memo.size);
}
}  // namespace

double FooterLineHeight(PrintJob& job) {
    PrinterSurface& s = job.s;
    const FontStyle before = s.Font();
    const PrintSettings& p = job.ps();
    s.SetFont(FontStyle{p.FooterFnt, p.FooterSz, p.FooterBld, p.FooterItal});
    const double h = s.TextHeight(p.FtrLn1);
    s.SetFont(before);
    return h;
}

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

    const JobKindRow& row = KindRow(job.kind);
    QString name;
    QStringView procName;
    const int colour = p.*row.headerColour;
    // The project's path prints in lower case, as it always has, while the label shows it as it is.
    switch (row.header) {
    case HeaderNames::Project: name = ws.lblProject.toLower(); break;
    case HeaderNames::File: name = job.file; break;
    case HeaderNames::Index: name = QStringLiteral("Index"); break;
    case HeaderNames::Contents: name = QStringLiteral("Contents"); break;
    case HeaderNames::FileAndProcedure:
        name = job.file;
        procName = headerProcName(job);
        break;
    }

    s.SetForeColor(quint32(colour));
    SetHeaderFont(job);
    s.CurrentX = p.LMrgn;
    s.CurrentY = p.TMrgn;

    printFrameLine(job, p.HdrLn1, p.FrmModHdr == 1 ? std::optional<QStringView>(name) : std::nullopt);
    // Line 2 is taken for the procedure's name even when both are empty; else only for a text.
    if (p.SubFuncHdr == 1 && !p.PrntContinuous) printFrameLine(job, p.HdrLn2, procName);
    else if (!p.HdrLn2.isEmpty()) printFrameLine(job, p.HdrLn2, std::nullopt);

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
    // This rule ignores the right margin and runs to the edge of the printable area (where the
    // margins swap on a back, the edge lies where the page's shift does not move it).
    s.Line(p.LMrgn, s.CurrentY, s.ScaleWidth() - s.PageShift(), s.CurrentY);
    s.SetForeColor(ElemColor(job, Element::Footer));
    s.PrintLine();

    const QString date = MediumDate(job.date);
    printFrameLine(job, p.FtrLn1, p.DatTimFtr == 1 ? std::optional<QStringView>(date) : std::nullopt);
    const QString page = QStringLiteral("Page ") + QString::number(s.Page());
    printFrameLine(job, p.FtrLn2, p.PgNumFtr == 1 ? std::optional<QStringView>(page) : std::nullopt);
}

}  // namespace v32
