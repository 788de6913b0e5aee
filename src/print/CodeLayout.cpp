#include "print/CodeLayout.h"

#include <cmath>

#include "settings/PrintSettings.h"
#include "print/PrintStyles.h"
#include "print/ProcPrinter.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
const QString kMarkEnd = QStringLiteral(" \u00BB");
const QString kMarkStart = QStringLiteral(" \u00BB ");

double rightLimit(const PrintJob& job) { return job.s.ScaleWidth() - job.ps().RMrgn; }

// True when no word follows position i on the same printed line: only blanks remain, or a line feed
// comes first.
bool lastOnLine(const QString& text, qsizetype i) {
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\n') return true;
        if (c > 32) return false;
    }
    return true;
}

// How many characters from the start of word fit in room.
qsizetype fittingPrefix(PrinterSurface& s, QStringView word, double room) {
    return LargestFitting(word.size(), [&](qsizetype n) { return s.TextWidth(word.left(n).toString()) <= room; });
}

bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// "Rem" as a whole word: followed by a blank or the end of the line.
bool isRemAt(const QString& line, qsizetype i) {
    if (line.mid(i, 3).compare(QLatin1String("rem"), Qt::CaseInsensitive) != 0) return false;
    return i + 3 == line.size() || line.at(i + 3) == QLatin1Char(' ') || line.at(i + 3) == QLatin1Char('\t');
}
}  // namespace

double LineRoom(const PrintJob& job) { return job.s.ScaleWidth() - (job.ps().LMrgn + job.ps().RMrgn); }

double TabStop(PrintJob& job, double x) {
    const double left = job.ps().LMrgn;
    const double u = job.s.TextWidth(QStringLiteral("0"));
    if (u <= 0) return x;
    const qint64 c = qint64(std::nearbyint((x - left) / u));
    return left + u * double(c - c % 10 + 10);
}

double TextEnd(PrintJob& job, double x, QStringView text) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
        x += job.s.TextWidth(text.mid(from, tab < 0 ? -1 : tab - from).toString());
        if (tab < 0) return x;
        x = TabStop(job, x);
        from = tab + 1;
    }
}

void PrintTabbed(PrintJob& job, const QString& text) {
    PrinterSurface& s = job.s;
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
        s.PrintOpen(text.mid(from, tab < 0 ? -1 : tab - from));
        if (tab < 0) return;
        s.CurrentX = TabStop(job, s.CurrentX);
        from = tab + 1;
    }
}

double LeadingIndent(PrintJob& job, const QString& text) {
    const double left = job.ps().LMrgn;
    const double space = job.s.TextWidth(QStringLiteral(" "));
    double x = left;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype spaces = 0;
        while (i + spaces < text.size() && text.at(i + spaces) == QLatin1Char(' ')) ++spaces;
        x += double(spaces) * space;
        i += spaces;
        if (i >= text.size() || text.at(i) != QLatin1Char('\t')) break;
        x = TabStop(job, x);
        ++i;
    }
    return x - left;
}

void WrapLine(PrintJob& job, const QString& text) { WrapLine(job, text, WrapOptions{}); }

void WrapLine(PrintJob& job, const QString& text, const WrapOptions& options) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const double limit = rightLimit(job);
    const double space = s.TextWidth(QStringLiteral(" "));
    const double markEnd = s.TextWidth(kMarkEnd);
    // Continuation lines start at the text's indentation, but never so far in that fewer than twenty
    // digits (or half the line) fit after it.
    const double room = LineRoom(job);
    const double kept = qMin(20 * s.TextWidth(QStringLiteral("0")), room / 2);
    const double deepest = qMax(0.0, room - s.TextWidth(kMarkStart) - markEnd - kept);
    const double indent = qMin(options.indent < 0 ? LeadingIndent(job, text) : options.indent, deepest);
    const double continued = p.LMrgn + indent + s.TextWidth(kMarkStart);  // where their text begins

    // Every word but the last on a printed line left room for the mark, so the mark fits where the
    // blanks after that word would have gone.
    bool freshLine = false;  // nothing but the " » " of a continuation line on this line yet
    auto breakLine = [&] {
        s.CurrentX = qMax(p.LMrgn, qMin(s.CurrentX, limit - markEnd));
        s.PrintLine(kMarkEnd);
        MakeRoom(job, qMax(s.TextHeight(QString()), options.lineHeight));
        s.CurrentX = p.LMrgn + indent;
        s.PrintOpen(kMarkStart);
        freshLine = true;
    };

    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype end = i;
        while (end < n && text.at(end).unicode() > 32) ++end;
        const QStringView word = QStringView(text).mid(i, end - i);
        qsizetype from = 0;  // where the rest of it begins: a word wider than a line goes a line at a time
        const double need = lastOnLine(text, end) ? options.tail : markEnd;
        auto pastLimit = [&](double wordEnd) { return wordEnd + need > limit; };
        while (from < word.size()) {
            const QStringView rest = word.mid(from);
            if (!EndPast(job, s.CurrentX, rest, pastLimit)) break;
            if (!EndPast(job, continued, rest, pastLimit)) {  // it fits on a line of its own
                breakLine();
                break;
            }
            // Wider than a whole line: as much of it as fits here, the rest on the lines after.
            qsizetype k = fittingPrefix(s, rest, limit - markEnd - s.CurrentX);
            if (k == 0 && !freshLine) {
                breakLine();
                continue;
            }
            k = qMax<qsizetype>(k, 1);
            s.PrintOpen(word.mid(from, k).toString());
            from += k;
            breakLine();
        }
        if (from < word.size()) {
            s.PrintOpen(word.mid(from).toString());
            freshLine = false;
        }
        i = end;
        while (i < n && text.at(i).unicode() <= 32) {
            switch (text.at(i).unicode()) {
            case ' ':
                // A blank past the margin would show nothing; the next word goes to the next line anyway.
                if (s.CurrentX + space <= limit) s.PrintOpen(QStringLiteral(" "));
                else s.CurrentX += space;
                break;
            case '\n':
                s.PrintLine();
                MakeRoom(job, qMax(s.TextHeight(QString()), options.lineHeight));
                s.CurrentX = p.LMrgn;
                freshLine = false;
                break;
            case '\t': s.CurrentX = TabStop(job, s.CurrentX); break;
            default: break;  // other control characters print nothing
            }
            ++i;
        }
    }
}

int CmntStart(const QString& line) {
    bool inString = false;
    bool statementStart = true;  // only blanks since the line began, a colon, Then or Else
    bool firstToken = true;      // a line number may stand before the first statement
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (inString) {
            // A doubled quote inside a literal closes it and opens it again.
            if (c == QLatin1Char('"')) inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            inString = true;
            statementStart = firstToken = false;
        } else if (c == QLatin1Char('\'')) {
            // The comment part takes the blank before the apostrophe with it.
            return i > 0 && line.at(i - 1) == QLatin1Char(' ') ? int(i) : int(i + 1);
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            // blanks leave a statement's start where it is
        } else if (c == QLatin1Char(':') && !(i + 1 < n && line.at(i + 1) == QLatin1Char('='))) {
            statementStart = true;  // statements separated by a colon (":=" names an argument)
            firstToken = false;
        } else if (isIdentifierChar(c)) {
            if (statementStart && isRemAt(line, i)) return int(i + 1);
            qsizetype end = i;
            while (end < n && isIdentifierChar(line.at(end))) ++end;
            const QString word = line.mid(i, end - i);
            bool number = true;
            for (QChar d : word) number = number && d.isDigit();
            statementStart = (firstToken && number) || word.compare(QLatin1String("Then"), Qt::CaseInsensitive) == 0 ||
                             word.compare(QLatin1String("Else"), Qt::CaseInsensitive) == 0;
            firstToken = false;
            i = end - 1;
        } else {
            statementStart = firstToken = false;
        }
    }
    return 0;
}

double CodeLineHeight(PrintJob& job) {
    PrinterSurface& s = job.s;
    const FontSpec before = s.Font();
    const quint32 colour = s.ForeColor();
    SetCodeStyle(job);
    const double code = s.TextHeight(QString());
    SetCmntStyle(job);
    const double comment = s.TextHeight(QString());
    s.SetFont(before);
    s.SetForeColor(colour);
    return qMax(code, comment);
}

void PrtCodeLine(PrintJob& job, const QString& line) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const double right = rightLimit(job);
    auto pastRight = [right](double end) { return end > right; };
    s.CurrentX = p.LMrgn;
    // Too wide for the page in the caller's style: broken in that style, the comment in its own.
    const bool tooWide = EndPast(job, p.LMrgn, line, pastRight);
    if (!tooWide) {
        SetCodeStyle(job);
        s.SetFontItalic(false);
    }
    const int k = CmntStart(line);
    if (k == 0) {
        MakeRoom(job, s.TextHeight(QString()));
        if (EndPast(job, p.LMrgn, line, pastRight)) WrapLine(job, line);
        else PrintTabbed(job, line);
        s.PrintLine();
        return;
    }

    const QString code = line.left(k - 1);
    const QString comment = line.mid(k - 1);
    const FontSpec codeFont = s.Font();
    const quint32 codeColour = s.ForeColor();
    const double codeHeight = s.TextHeight(QString());
    // A code part that ends past the margin is broken, and its comment after it, wherever exactly it
    // ends; only one that fits needs its end.
    const bool codePast = EndPast(job, p.LMrgn, code, pastRight);
    const double codeEnd = codePast ? right : TextEnd(job, p.LMrgn, code);
    // Wrapped comment lines start where the line's code does, wherever the comment began.
    const double indent = LeadingIndent(job, line);
    double mark = s.TextWidth(kMarkEnd);

    SetCmntStyle(job);
    const double commentHeight = s.TextHeight(QString());
    mark = qMax(mark, s.TextWidth(kMarkEnd));
    const bool commentWraps = tooWide || EndPast(job, p.LMrgn, line, pastRight) || codePast ||
                              EndPast(job, codeEnd, comment, pastRight);
    s.SetFont(codeFont);
    s.SetForeColor(codeColour);

    MakeRoom(job, code.isEmpty() ? commentHeight : qMax(codeHeight, commentHeight));
    if (!code.isEmpty()) {
        if (!codePast && codeEnd + (commentWraps ? mark : 0) <= right) PrintTabbed(job, code);
        else WrapLine(job, code, WrapOptions{indent, mark, commentHeight});
    }
    SetCmntStyle(job);
    if (commentWraps) WrapLine(job, comment, WrapOptions{indent, 0, 0});
    else PrintTabbed(job, comment);
    s.PrintLine();
}

void PrtTextLine(PrintJob& job, const QString& text) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const double right = rightLimit(job);
    s.CurrentX = p.LMrgn;
    MakeRoom(job, s.TextHeight(QString()));
    if (EndPast(job, p.LMrgn, text, [right](double end) { return end > right; })) WrapLine(job, text);
    else PrintTabbed(job, text);
    s.PrintLine();
}

}  // namespace v32
