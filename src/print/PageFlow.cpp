#include "print/PageFlow.h"

#include "common/HiddenCharacters.h"
#include "print/CodeLayout.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "project/PathFunctions.h"
#include "settings/PrintSettings.h"

namespace v32 {

namespace {
// The longest line a Visual Basic editor writes.
constexpr qsizetype kMarkedNameLength = 1023;

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// "[ name (continued) ]" on one line: a name too long for it is shortened as a header line is, to
// what fits before " (continued) ]", ending in "…" (a mark broken over lines at a large font could
// fill the page). Where not even "…" fits, the mark itself is shortened.
QString continuationMark(PrintJob& job, const QString& name) {
    const double left = job.ps().LMrgn;
    const double right = job.s.ScaleWidth() - job.ps().RMrgn;
    auto mark = [](const QString& n) { return QStringLiteral("[ ") + n + QStringLiteral(" (continued) ]"); };
    auto fits = [&](const QString& text) { return !EndPast(job, left, text, [right](double end) { return end > right; }); };
    if (fits(mark(name))) return mark(name);
    auto cut = [&](qsizetype n) {
        QString head = name.left(n);
        while (!head.isEmpty() && isBlank(head.back())) head.chop(1);
        return head + QStringLiteral("\u2026");
    };
    if (!fits(mark(cut(0)))) return ShortenedToRoom(job, mark(name), right - left);
    return mark(cut(LargestFitting(name.size() - 1, [&](qsizetype n) { return fits(mark(cut(n))); })));
}
}  // namespace

bool PageFull(const PrintJob& job) {
    return job.s.CurrentY >= job.s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
}

double BodyBottom(const PrintJob& job) { return job.s.ScaleHeight() - 3 * job.FtrLineHt - job.ps().BMrgn; }

bool HasRoom(const PrintJob& job, double height, double above) {
    const PrinterSurface& s = job.s;
    if (!job.BreakPage || s.CurrentY <= job.PageTop) return true;
    const double y = s.CurrentY + above;
    const bool full = y >= s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
    return !full && y + height <= BodyBottom(job);
}

bool IsBlankLine(const QString& line) {
    for (QChar c : line)
        if (!isBlank(c)) return false;
    return true;
}

bool BlankTail::endsAt(PrintJob& job, double height) {
    if (HasRoom(job, height)) return false;
    SourceFile& in = job.input;
    const qsizetype pos = in.Pos();
    if (pos <= textAt_) return false;
    const int number = in.LineNumber();
    bool text = false;
    QString next;
    for (qsizetype at = pos; in.ReadLine(next); at = in.Pos()) {
        if (ends_ && ends_(next)) break;
        if (!IsBlankLine(next)) {
            textAt_ = at;
            text = true;
            break;
        }
    }
    in.Seek(pos, number);
    return !text;
}

void MakeRoom(PrintJob& job, double height, double above) {
    PrinterSurface& s = job.s;
    if (HasRoom(job, height, above)) return;
    const FontStyle font = s.Font();
    const quint32 colour = s.ForeColor();
    const double x = s.CurrentX;
    // The break prints a header and maybe a wrapped mark: it must not break again itself.
    const std::function<void()> breakPage = job.BreakPage;
    job.BreakPage = nullptr;
    breakPage();
    job.BreakPage = breakPage;
    s.SetFont(font);
    s.SetForeColor(colour);
    s.CurrentX = x;
}

void PageBreak(PrintJob& job, const QString& name, const QString& idxLabel, const QString& idxEntry, bool mark) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const std::function<void()> breakPage = job.BreakPage;
    job.BreakPage = nullptr;
    // The frame and the mark start at the margin and print plain; the line that broke goes on as it was.
    const double gutter = job.gutter;
    const auto spans = job.spans;
    job.gutter = 0;
    job.spans = nullptr;

    PrtFooter(job);
    s.NewPage();
    job.CountPage();
    PrtHeader(job);

    SetProcStyle(job);
    s.SetForeColor(ElemColor(job, Element::Procedure));
    s.CurrentX = p.LMrgn;
    if (mark) {
        // A block named by a line longer than any a Visual Basic editor writes is named by its start,
        // so that the mark on every page of it does not print the whole line again.
        const QString shownName = WithVisibleControls(
            name.size() > kMarkedNameLength ? name.left(kMarkedNameLength) + QStringLiteral("\u2026") : name);
        PrintTabbed(job, continuationMark(job, shownName));
        s.PrintLine();
        s.PrintLine();
    }
    job.BodyTop = s.CurrentY;

    if ((job.kind == JobKind::Index || job.kind == JobKind::Book) && !idxEntry.isEmpty()) {
        SetProcStyle(job);
        s.SetForeColor(quint32(p.IdxFM));
        s.CurrentY = job.BodyTop;
        PrtTextLine(job, QStringLiteral("        ") + idxLabel + QStringLiteral("   ") + EntryTail(idxEntry).toUpper() +
                             QStringLiteral(" (continued)"));
        s.PrintLine();
        job.BodyTop = s.CurrentY;
    }

    SetCodeStyle(job);
    s.SetForeColor(ElemColor(job, Element::Code));
    job.PageTop = job.BodyTop;
    job.BreakPage = breakPage;
    job.gutter = gutter;
    job.spans = spans;
}

}  // namespace v32
