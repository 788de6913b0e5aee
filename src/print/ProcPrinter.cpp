#include "print/ProcPrinter.h"

#include "common/HiddenCharacters.h"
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

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

bool isBlank(const QString& line) {
    for (QChar c : line)
        if (!isBlank(c)) return false;
    return true;
}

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

bool HasRoom(const PrintJob& job, double height, double above) {
    const PrinterSurface& s = job.s;
    if (!job.BreakPage || s.CurrentY <= job.PageTop) return true;
    const double y = s.CurrentY + above;
    const bool full = y >= s.ScaleHeight() - 4 * job.FtrLineHt - job.ps().BMrgn;
    return !full && y + height <= BodyBottom(job);
}

bool IsBlankLine(const QString& line) { return isBlank(line); }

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
        if (!isBlank(next)) {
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
    s.SetForeColor(ElemColor(job, QStringLiteral("Procedure")));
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
    s.SetForeColor(ElemColor(job, QStringLiteral("Code")));
    job.PageTop = job.BodyTop;
    job.BreakPage = breakPage;
    job.gutter = gutter;
    job.spans = spans;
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
    // The first body line, measured in the fonts it uses (0 when the file ends with the first line).
    double bodyHeight = 0;
    PeekNext(job, [&](const QString& line, int number) {
        bodyHeight = CodeLineHeight(job, line, number);
        return true;
    });
    auto leadHeight = [&](qsizetype i) { return CodeLineHeight(job, lead.at(i), leadNumbers.value(i)); };

    SetProcStyle(job);
    s.SetFontItalic(false);
    s.CurrentX = p.LMrgn;
    const double emptyLineHeight = s.TextHeight(QString());
    const double firstHeight = TextLineHeight(job, first, firstNumber);
    const double right = s.ScaleWidth() - p.RMrgn;
    const bool wrapped = EndPast(job, p.LMrgn, first, [right](double end) { return end > right; });
    // In a continuous job an empty line parts the block from the one above: above its leading lines
    // when it has some, else above its first line unless that is wrapped.
    const bool emptyLine = p.PrntContinuous && (!lead.isEmpty() || !wrapped);
    const double emptyHeight = emptyLine ? emptyLineHeight : 0;

    // Before the block starts, its first two lines must have room on this page; else it starts on the
    // next one, where nothing of it is continued yet.
    job.BreakPage = [&job, blockName] { PageBreak(job, blockName, QString(), QString(), false); };
    const double line1 = lead.isEmpty() ? firstHeight : leadHeight(0);
    const double line2 = lead.isEmpty() ? bodyHeight : lead.size() == 1 ? firstHeight : leadHeight(1);
    MakeRoom(job, line2, emptyHeight + line1);
    job.BreakPage = [&job, blockName] { PageBreak(job, blockName, QString(), QString(), true); };
    if (emptyLine) {
        s.PrintLine();
        s.CurrentX = p.LMrgn;
    }
    outlineBlock(job);

    printCodeLines(job, lead, leadNumbers);

    SetProcStyle(job);
    s.SetFontItalic(false);
    // The first line never ends a page below the lines before it: it goes on with its first body line.
    if (!lead.isEmpty()) MakeRoom(job, bodyHeight, firstHeight);
    PrtTextLine(job, first, firstNumber);
    // Every line printed moves the body on: a block that ends with it leaves the next one below it.
    job.BodyTop = s.CurrentY;

    QString line;
    bool more = readNext(job, line);
    BlankTail blanks;
    while (more) {
        SetCodeStyle(job);
        const int number = job.input.LineNumber();
        if (blanks.Ends(job, line, [&] { return CodeLineHeight(job, line, number); })) break;
        PrtCodeLine(job, line, number);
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
    // The first line printed under the heading, measured in the fonts it uses: the first line of the
    // file, or the first after a form's description (0 when the section has no line).
    SetCodeStyle(job);
    double firstHeight = 0;
    if (!opensFormDescription(first)) {
        firstHeight = TextLineHeight(job, first, job.input.LineNumber());
    } else {
        bool described = false;
        PeekNext(job, [&](const QString& line, int number) {
            if (!described) {
                described = StartsWithEnd(line);
                return false;
            }
            if (!IsProcHeader(line)) firstHeight = CodeLineHeight(job, line, number);
            return true;
        });
    }
    SetProcStyle(job);
    // The heading and the line under it start the section on the next page when they have no room here.
    job.BreakPage = [&job] { PageBreak(job, kDeclarationsEntry, QString(), QString(), false); };
    s.CurrentX = p.LMrgn;
    MakeRoom(job, firstHeight, s.TextHeight(QString()));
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
    job.BodyTop = s.CurrentY;

    QString line;
    BlankTail blanks(IsProcHeader);
    while (readNext(job, line)) {
        SetCodeStyle(job);
        if (IsProcHeader(line)) break;
        s.CurrentX = p.LMrgn;
        const int number = job.input.LineNumber();
        if (blanks.Ends(job, line, [&] { return CodeLineHeight(job, line, number); })) break;
        PrtCodeLine(job, line, number);
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;
    ws.trackers.BlockDone = true;
}

}  // namespace v32
