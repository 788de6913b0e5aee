#include "print/CodeLayout.h"

#include <cmath>

#include "common/Workspace.h"
#include "print/PrintStyles.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
const QString kMarkEnd = QStringLiteral(" \u00BB");
const QString kMarkStart = QStringLiteral(" \u00BB ");

// Tab stops lie every ten widths of the digit zero from the left margin; a tab always moves to the
// next stop beyond the column it stands in (rounded, halves to even).
void nextTabStop(PrintJob& job) {
    PrinterSurface& s = job.s;
    const double left = job.ps().LMrgn;
    const double u = s.TextWidth(QStringLiteral("0"));
    if (u <= 0) return;
    const qint64 c = qint64(std::nearbyint((s.CurrentX - left) / u));
    s.CurrentX = left + u * double(c - c % 10 + 10);
}
}  // namespace

double LineRoom(const PrintJob& job) { return job.s.ScaleWidth() - (job.ps().LMrgn + job.ps().RMrgn); }

int CmntStart(const QString& line) {
    const qsizetype q = line.lastIndexOf(QLatin1String("\")")) + 1;
    const qsizetype p = line.lastIndexOf(QLatin1String(" '")) + 1;
    return p > q ? int(p) : 0;
}

void WrapLine(PrintJob& job, const QString& text) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const double space = s.TextWidth(QStringLiteral(" "));
    const int indent = IndentCount(text);
    const double limit = s.ScaleWidth() - p.RMrgn;

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && text.at(end).unicode() > 32) ++end;
        const QString word = text.mid(i, end - i);
        if (s.CurrentX + s.TextWidth(word) > limit) {
            s.PrintLine(kMarkEnd);
            s.CurrentX = p.LMrgn + indent * space;
            s.PrintOpen(kMarkStart);
        }
        s.PrintOpen(word);
        i = end;
        while (i < n && text.at(i).unicode() <= 32) {
            switch (text.at(i).unicode()) {
            case ' ': s.PrintOpen(QStringLiteral(" ")); break;
            case '\n':
                s.PrintLine();
                s.CurrentX = p.LMrgn;
                break;
            case '\t': nextTabStop(job); break;
            default: break;  // other control characters print nothing
            }
            ++i;
        }
    }
}

void PrtCodeLine(PrintJob& job, const QString& line) {
    PrinterSurface& s = job.s;
    s.CurrentX = job.ps().LMrgn;
    if (s.TextWidth(line) > LineRoom(job)) {
        // Too wide: broken in the caller's style, comment and all.
        WrapLine(job, line);
        s.PrintLine();
        return;
    }

    const int a = line.startsWith(QLatin1Char('\'')) ? 1 : CmntStart(line);
    const int r = int(line.indexOf(QLatin1String("Rem ")) + 1);
    // Both rules may find a start; the comment runs to the end of the line, so the earlier start
    // holds the other one.
    int k = 0;
    if (r == 0) k = a;
    else if (a == 0) k = r;
    else k = qMin(a, r);

    SetCodeStyle(job);
    s.SetFontItalic(false);
    if (k == 0) {
        s.PrintLine(line);
        return;
    }
    s.PrintOpen(line.left(k - 1));
    SetCmntStyle(job);
    const QString comment = line.mid(k - 1);
    if (s.TextWidth(line) > LineRoom(job)) {
        WrapLine(job, comment);
        s.PrintLine();
    } else {
        s.PrintLine(comment);
    }
}

}  // namespace v32
