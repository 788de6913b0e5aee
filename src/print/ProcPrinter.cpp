#include "print/ProcPrinter.h"

#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "project/PathFunctions.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
// Forms saved by VB5 and VB6 carry "VERSION 5.00" where VB4 wrote "VERSION 4.00"; both open a form
// description that is not part of the declarations.
bool opensFormDescription(const QString& line) {
    return line.contains(QLatin1String("VERSION 4.00")) || line.contains(QLatin1String("VERSION 5.00"));
}

// The longest line a Visual Basic editor writes.
constexpr qsizetype kMarkedNameLength = 1023;

// Reads the next line of the job's file; false at its end (the line is then left alone).
bool readNext(PrintJob& job, QString& line) { return job.input.ReadLine(line); }

bool isBlank(const QString& line) {
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t')) return false;
    return true;
}

// A line read before the procedure's first line. After a procedure's end line every line belongs to
// the procedure that follows, but for the blank lines directly after that end; a header begins
// another procedure's lines.
void noteLeadLine(PrintJob& job, const QString& line) {
    auto& lead = job.Lead;
    if (IsProcHeader(line)) {
        lead.lines.clear();
        lead.numbers.clear();
        lead.afterEnd = false;
    } else if (IsProcEnd(line) && !lead.afterEnd) {
        lead.lines.clear();
        lead.numbers.clear();
        lead.afterEnd = true;
    } else if (lead.afterEnd && !(lead.lines.isEmpty() && isBlank(line))) {
        lead.lines << line;
        lead.numbers << job.input.LineNumber();
    }
}

// The lines after a procedure's end line when no procedure follows it in the file (the reading stops
// at the next header otherwise): without the blank lines directly after the end and at the file's end.
// The first line's number in the file goes with them.
QStringList trailingLines(PrintJob& job, int& firstNumber) {
    QStringList lines;
    QString line;
    while (readNext(job, line)) {
        if (IsProcHeader(line)) return {};
        if (lines.isEmpty() && !isBlank(line)) firstNumber = job.input.LineNumber();
        if (!lines.isEmpty() || !isBlank(line)) lines << line;
    }
    while (!lines.isEmpty() && isBlank(lines.last())) lines.removeLast();
    return lines;
}

// The outline entry of the block about to print, under its file's entry (added with the first
// block): the procedure's name as the header shows it.
void outlineBlock(PrintJob& job) {
    if (!job.outlinedFile) {
        job.s.AddOutline(0, job.file);
        job.outlinedFile = true;
    }
    job.s.AddOutline(1, OutlineName(job.FindText));
}

// numbers: each line's number in the file.
void printCodeLines(PrintJob& job, const QStringList& lines, const QList<int>& numbers) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        SetCodeStyle(job);
        PrtCodeLine(job, line, i < numbers.size() ? numbers[i] : 0);
        job.BodyTop = job.s.CurrentY;
        if (!job.LetEventsRun()) return;
    }
}
}  // namespace

QString OutlineName(const QString& entry) {
    const QString name = entry.left(entry.indexOf(QLatin1Char('('))).trimmed();
    return name.isEmpty() ? entry.trimmed() : name;
}

double FooterLineHeight(PrintJob& job) {
    PrinterSurface& s = job.s;
    const FontStyle before = s.Font();
    const PrintSettings& p = job.ps();
    s.SetFont(FontStyle{p.FooterFnt, p.FooterSz, p.FooterBld, p.FooterItal});
    const double h = s.TextHeight(p.FtrLn1);
    s.SetFont(before);
    return h;
}

bool PageFull(const PrintJob& job) {
    return job.s.CurrentY >= job.s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
}

double BodyBottom(const PrintJob& job) { return job.s.ScaleHeight() - 3 * job.FtrLineHt - job.ps().BMrgn; }

void MakeRoom(PrintJob& job, double height, double above) {
    PrinterSurface& s = job.s;
    if (!job.BreakPage || s.CurrentY <= job.PageTop) return;
    const double y = s.CurrentY + above;
    const bool full = y >= s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
    if (!full && y + height <= BodyBottom(job)) return;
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
    const auto boldSpans = job.boldSpans;
    job.gutter = 0;
    job.boldSpans = nullptr;

    PrtFooter(job);
    s.NewPage();
    job.CountPage();
    PrtHeader(job);

    SetProcStyle(job);
    s.SetForeColor(ElemColor(job, QStringLiteral("Procedure")));
    s.CurrentX = p.LMrgn;
    if (mark) {
        // A block named by a line longer than any a Visual Basic editor writes is named by its start,
        // so that the mark on every page of it does not print the whole line again.
        const QString shownName = name.size() > kMarkedNameLength
                                      ? name.left(kMarkedNameLength) + QStringLiteral("\u2026")
                                      : name;
        const QString text = QStringLiteral("[ ") + shownName + QStringLiteral(" (continued) ]");
        const double right = s.ScaleWidth() - p.RMrgn;
        if (EndPast(job, p.LMrgn, text, [right](double end) { return end > right; })) {
            WrapLine(job, text);
            s.PrintLine();
        } else {
            PrintTabbed(job, text);
            s.PrintLine();
            s.PrintLine();
        }
    }
    job.BodyTop = s.CurrentY;

    if (job.kind == JobKind::Index && !idxEntry.isEmpty()) {
        SetProcStyle(job);
        s.SetForeColor(quint32(p.IdxFM));
        s.CurrentY = job.BodyTop;
        PrtTextLine(job, QStringLiteral("        ") + idxLabel + QStringLiteral("   ") + EntryTail(idxEntry).toUpper() +
                             QStringLiteral(" (continued)"));
        s.PrintLine();
        job.BodyTop = s.CurrentY;
    }

    SetCodeStyle(job);
    s.SetForeColor(ElemColor(job, QStringLiteral("Code")));
    job.PageTop = job.BodyTop;
    job.BreakPage = breakPage;
    job.gutter = gutter;
    job.boldSpans = boldSpans;
}

void PrtProcedure(PrintJob& job, const QString& first, int lineNo) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    job.FtrLineHt = FooterLineHeight(job);
    TrackPrtFrmDesc(ws, job.io, job.file, first, lineNo);
    if (ws.trackers.BlockDone) return;
    if (!IsHeaderOf(first, job.FindText)) {
        noteLeadLine(job, first);
        return;
    }

    const QString blockName = first;  // the first line, as read, names the block
    const int firstNumber = job.input.LineNumber();
    const QStringList lead = job.Lead.lines;
    const QList<int> leadNumbers = job.Lead.numbers;
    const double codeHeight = CodeLineHeight(job);

    SetProcStyle(job);
    s.SetFontItalic(false);
    s.CurrentX = p.LMrgn;
    const double firstHeight = s.TextHeight(QString());
    const double right = s.ScaleWidth() - p.RMrgn;
    const bool wrapped = EndPast(job, p.LMrgn, first, [right](double end) { return end > right; });
    // In a continuous job an empty line parts the block from the one above: above its leading lines
    // when it has some, else above its first line unless that is wrapped.
    const bool emptyLine = p.PrntContinuous && (!lead.isEmpty() || !wrapped);
    const double emptyHeight = emptyLine ? firstHeight : 0;

    // Before the block starts, its first two lines must have room on this page; else it starts on the
    // next one, where nothing of it is continued yet.
    job.BreakPage = [&job, blockName] { PageBreak(job, blockName, QString(), QString(), false); };
    const double line1 = lead.isEmpty() ? firstHeight : codeHeight;
    const double line2 = lead.size() == 1 ? firstHeight : codeHeight;
    MakeRoom(job, line2, emptyHeight + line1);
    outlineBlock(job);
    job.BreakPage = [&job, blockName] { PageBreak(job, blockName, QString(), QString(), true); };
    if (emptyLine) {
        s.PrintLine();
        s.CurrentX = p.LMrgn;
    }

    printCodeLines(job, lead, leadNumbers);

    SetProcStyle(job);
    s.SetFontItalic(false);
    PrtTextLine(job, first, firstNumber);

    QString line;
    bool more = readNext(job, line);
    while (more) {
        SetCodeStyle(job);
        PrtCodeLine(job, line, job.input.LineNumber());
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
        if (IsProcEnd(line)) {
            int from = 0;
            const QStringList trailing = trailingLines(job, from);
            QList<int> numbers;
            for (qsizetype i = 0; i < trailing.size(); ++i) numbers << from + int(i);
            printCodeLines(job, trailing, numbers);
            break;
        }
        // At the end of the file there is nothing more to read (a read there would print the last
        // line a second time).
        more = readNext(job, line);
    }
    job.BreakPage = nullptr;
    ws.trackers.BlockDone = true;
}

void PrtDeclarations(PrintJob& job, const QString& first, int lineNo) {
    Workspace& ws = job.ws;
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();

    job.FtrLineHt = FooterLineHeight(job);
    const double codeHeight = CodeLineHeight(job);
    SetProcStyle(job);
    // The heading and the line under it start the section on the next page when they have no room here.
    job.BreakPage = [&job] { PageBreak(job, kDeclarationsEntry, QString(), QString(), false); };
    s.CurrentX = p.LMrgn;
    MakeRoom(job, codeHeight, s.TextHeight(QString()));
    outlineBlock(job);
    job.BreakPage = [&job] { PageBreak(job, kDeclarationsEntry, QString(), QString(), true); };
    PrtTextLine(job, kDeclarationsEntry);
    s.CurrentX = p.LMrgn;

    SetCodeStyle(job);
    const int firstNumber = job.input.LineNumber();
    TrackPrtFrmDesc(ws, job.io, job.file, first, lineNo);
    if (opensFormDescription(first)) {
        QString skipped;
        while (readNext(job, skipped) && !StartsWithEnd(skipped)) {
        }
    } else {
        PrtTextLine(job, first, firstNumber);
    }

    QString line;
    while (readNext(job, line)) {
        SetCodeStyle(job);
        if (IsProcHeader(line)) break;
        s.CurrentX = p.LMrgn;
        PrtCodeLine(job, line, job.input.LineNumber());
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;
    ws.trackers.BlockDone = true;
}

}  // namespace v32
