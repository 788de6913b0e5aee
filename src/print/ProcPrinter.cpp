#include "print/ProcPrinter.h"

#include "model/Workspace.h"
#include "settings/PrintSettings.h"
#include "print/CodeLayout.h"
#include "print/PageFlow.h"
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

// Reads the next line of the job's file; false at its end (the line is then left alone).
bool readNext(PrintJob& job, QString& line) { return job.input.ReadLine(line); }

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
    } else if (lead.afterEnd && !(lead.lines.isEmpty() && IsBlankLine(line))) {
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
        if (lines.isEmpty() && !IsBlankLine(line)) firstNumber = job.input.LineNumber();
        if (!lines.isEmpty() || !IsBlankLine(line)) lines << line;
    }
    while (!lines.isEmpty() && IsBlankLine(lines.last())) lines.removeLast();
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
