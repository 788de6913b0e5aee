#include "print/CodeLayout.h"

#include <algorithm>
#include <cmath>

#include "common/HiddenCharacters.h"
#include "settings/PrintSettings.h"
#include "print/PrintStyles.h"
#include "print/PageFlow.h"
#include "scan/VbLexer.h"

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

// Puts a span's style into force while it lives: bold for a keyword, the comment style for an escape.
// The font and colour before come back when it goes.
class SpanStyle {
public:
    SpanStyle(PrintJob& job, const StyledSpan& span) : s_(job.s), font_(job.s.Font()), colour_(job.s.ForeColor()) {
        if (span.escape) SetCmntStyle(job);
        else s_.SetFontBold(true);
    }
    ~SpanStyle() {
        s_.SetFont(font_);
        s_.SetForeColor(colour_);
    }
    SpanStyle(const SpanStyle&) = delete;
    SpanStyle& operator=(const SpanStyle&) = delete;

private:
    PrinterSurface& s_;
    const FontStyle font_;
    const quint32 colour_;
};

// Calls plain(from, to) and styled(from, to, span) for the stretches of [at, end) of the line
// printing, in order: those outside its spans (job.spans) and those inside one.
template <typename Plain, typename Styled>
void forEachStretch(const PrintJob& job, qsizetype at, qsizetype end, Plain plain, Styled styled) {
    qsizetype pos = at;
    if (job.spans) {
        for (const StyledSpan& span : *job.spans) {
            if (span.to <= pos) continue;
            if (span.from >= end) break;
            const qsizetype start = qMax(span.from, pos), stop = qMin(span.to, end);
            if (start > pos) plain(pos, start);
            styled(start, stop, span);
            pos = stop;
        }
    }
    if (pos < end) plain(pos, end);
}

// The width of text (no tab in it) standing at position at of the line printing: its spans measured
// in their styles, as printRun prints them.
double runWidth(PrintJob& job, QStringView text, qsizetype at) {
    PrinterSurface& s = job.s;
    if (!job.spans) return s.TextWidth(text.toString());
    double width = 0;
    auto piece = [&](qsizetype from, qsizetype to) { return text.mid(from - at, to - from).toString(); };
    forEachStretch(
        job, at, at + text.size(), [&](qsizetype from, qsizetype to) { width += s.TextWidth(piece(from, to)); },
        [&](qsizetype from, qsizetype to, const StyledSpan& span) {
            const SpanStyle style(job, span);
            width += s.TextWidth(piece(from, to));
        });
    return width;
}

// How many characters from the start of word, standing at position at of the line, fit in room.
qsizetype fittingPrefix(PrintJob& job, QStringView word, double room, qsizetype at) {
    return LargestFitting(word.size(), [&](qsizetype n) { return runWidth(job, word.left(n), at) <= room; });
}

// Prints text[at, at + length) from the current position, its spans (job.spans) in their styles.
void printRun(PrintJob& job, const QString& text, qsizetype at, qsizetype length) {
    PrinterSurface& s = job.s;
    if (length <= 0) return;
    if (!job.spans) {
        s.PrintOpen(text.mid(at, length));
        return;
    }
    forEachStretch(
        job, at, at + length, [&](qsizetype from, qsizetype to) { s.PrintOpen(text.mid(from, to - from)); },
        [&](qsizetype from, qsizetype to, const StyledSpan& span) {
            const SpanStyle style(job, span);
            s.PrintOpen(text.mid(from, to - from));
        });
}

// A line's number in the gutter, right-aligned before the gap that parts it from the code, in the
// code font; the text's position then moves right of the gutter.
constexpr int kGutterGap = 2;  // digit widths between the number and the code

// Sets the gutter for one numbered line, and clears it when the line is done.
class NumberedLine {
public:
    NumberedLine(PrintJob& job, int number) : job_(job) {
        if (number <= 0 || !job.ps().PrntLineNumbers) return;
        PrinterSurface& s = job.s;
        const FontStyle font = s.Font();
        const quint32 colour = s.ForeColor();
        SetCodeStyle(job);
        const int digits = qMax(4, int(QString::number(qMax(job.fileLines, number)).size()));
        job.gutter = (digits + kGutterGap) * s.TextWidth(QStringLiteral("0"));
        s.SetFont(font);
        s.SetForeColor(colour);
        number_ = number;
    }
    ~NumberedLine() { job_.gutter = 0; }
    NumberedLine(const NumberedLine&) = delete;
    NumberedLine& operator=(const NumberedLine&) = delete;

    // Prints the number on the line about to print, on the baseline of the font its text begins in
    // (lineFont); its text goes on after the gutter.
    void Print(const FontStyle& lineFont) {
        if (number_ <= 0) return;
        PrinterSurface& s = job_.s;
        const FontStyle font = s.Font();
        const quint32 colour = s.ForeColor();
        s.SetFont(lineFont);
        const double lineAscent = s.Ascent();
        SetCodeStyle(job_);
        const QString text = QString::number(number_);
        const double gap = kGutterGap * s.TextWidth(QStringLiteral("0"));
        s.CurrentX = job_.ps().LMrgn + job_.gutter - gap - s.TextWidth(text);
        s.PrintOpenLowered(text, lineAscent - s.Ascent());
        s.SetFont(font);
        s.SetForeColor(colour);
        s.CurrentX = TextLeft(job_);
    }
    bool Numbered() const { return number_ > 0; }

private:
    PrintJob& job_;
    int number_ = 0;
};

}  // namespace

double TextLeft(const PrintJob& job) { return job.ps().LMrgn + job.gutter; }

double LineRoom(const PrintJob& job) { return job.s.ScaleWidth() - (TextLeft(job) + job.ps().RMrgn); }

double TabStop(PrintJob& job, double x) {
    const double left = TextLeft(job);
    const double u = job.s.TextWidth(QStringLiteral("0"));
    if (u <= 0) return x;
    const qint64 c = qint64(std::nearbyint((x - left) / u));
    return left + u * double(c - c % 10 + 10);
}

double TextEnd(PrintJob& job, double x, QStringView text, qsizetype at) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
        x += runWidth(job, text.mid(from, tab < 0 ? -1 : tab - from), at + from);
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
        printRun(job, text, from, (tab < 0 ? text.size() : tab) - from);
        if (tab < 0) return;
        s.CurrentX = TabStop(job, s.CurrentX);
        from = tab + 1;
    }
}

double LeadingIndent(PrintJob& job, const QString& text) {
    const double left = TextLeft(job);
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
    const double limit = rightLimit(job);
    const double space = s.TextWidth(QStringLiteral(" "));
    const double markEnd = s.TextWidth(kMarkEnd);
    // Continuation lines start at the text's indentation, but never so far in that fewer than twenty
    // digits (or half the line) fit after it.
    const double room = LineRoom(job);
    const double kept = qMin(20 * s.TextWidth(QStringLiteral("0")), room / 2);
    const double deepest = qMax(0.0, room - s.TextWidth(kMarkStart) - markEnd - kept);
    const double indent = qMin(options.indent < 0 ? LeadingIndent(job, text) : options.indent, deepest);
    const double left = TextLeft(job);
    const double continued = left + indent + s.TextWidth(kMarkStart);  // where their text begins

    // Every word but the last on a printed line left room for the mark, so the mark fits where the
    // blanks after that word would have gone.
    bool freshLine = false;  // nothing but the " » " of a continuation line on this line yet
    auto breakLine = [&] {
        s.CurrentX = qMax(left, qMin(s.CurrentX, limit - markEnd));
        s.PrintLine(kMarkEnd);
        MakeRoom(job, qMax(s.TextHeight(QString()), options.lineHeight));
        s.CurrentX = left + indent;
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
            if (!EndPast(job, s.CurrentX, rest, pastLimit, i + from)) break;
            if (!EndPast(job, continued, rest, pastLimit, i + from)) {  // it fits on a line of its own
                breakLine();
                break;
            }
            // Wider than a whole line: as much of it as fits here, the rest on the lines after.
            qsizetype k = fittingPrefix(job, rest, limit - markEnd - s.CurrentX, i + from);
            if (k == 0 && !freshLine) {
                breakLine();
                continue;
            }
            k = qMax<qsizetype>(k, 1);
            printRun(job, text, i + from, k);
            from += k;
            breakLine();
        }
        if (from < word.size()) {
            printRun(job, text, i + from, word.size() - from);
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
                s.CurrentX = left;
                freshLine = false;
                break;
            case '\t': s.CurrentX = TabStop(job, s.CurrentX); break;
            default: break;  // other control characters print nothing
            }
            ++i;
        }
    }
}

namespace {
// The height of a line in the font set style puts into force; the font and colour in force stay.
double heightIn(PrintJob& job, void (*style)(PrintJob&)) {
    PrinterSurface& s = job.s;
    const FontStyle before = s.Font();
    const quint32 colour = s.ForeColor();
    style(job);
    const double h = s.TextHeight(QString());
    s.SetFont(before);
    s.SetForeColor(colour);
    return h;
}


// The escapes of a line as spans, escapes side by side in one; those of its first `size` characters
// only when size >= 0.
QList<StyledSpan> escapeSpans(const QList<QPair<qsizetype, qsizetype>>& escapes, qsizetype size = -1) {
    QList<StyledSpan> out;
    for (const auto& [from, to] : escapes) {
        if (size >= 0 && to > size) break;
        if (!out.isEmpty() && out.last().to == from) out.last().to = to;
        else out.append({from, to, true});
    }
    return out;
}

// The spans of a code part: its keywords and its escapes, in order (they never overlap: an escape is
// no part of a word).
QList<StyledSpan> codePartSpans(const QList<QPair<qsizetype, qsizetype>>& keywords,
                                const QList<QPair<qsizetype, qsizetype>>& escapes, qsizetype size) {
    QList<StyledSpan> out = escapeSpans(escapes, size);
    for (const auto& [from, to] : keywords) out.append({from, to, false});
    std::sort(out.begin(), out.end(), [](const StyledSpan& a, const StyledSpan& b) { return a.from < b.from; });
    return out;
}

// Clears job.spans when the line that set them is done.
struct SpanScope {
    PrintJob& job;
    ~SpanScope() { job.spans = nullptr; }
};

// The height the first printed line of a text takes: its own font, the comment font where it shows
// an escape, the code font where it carries a number.
double textLineHeight(PrintJob& job, bool escapes, bool numbered) {
    double h = job.s.TextHeight(QString());
    if (escapes) h = qMax(h, heightIn(job, SetCmntStyle));
    if (numbered) h = qMax(h, heightIn(job, SetCodeStyle));
    return h;
}
}  // namespace

double CodeLineHeight(PrintJob& job, const QString& sourceLine, int number) {
    QList<QPair<qsizetype, qsizetype>> escapes;
    const QString line = WithVisibleControls(sourceLine, &escapes);
    const int k = CmntStart(line);
    const double code = heightIn(job, SetCodeStyle);
    const double comment = heightIn(job, SetCmntStyle);
    double h = k == 0 ? code : k == 1 ? comment : qMax(code, comment);
    if (!escapes.isEmpty()) h = qMax(h, comment);
    if (number > 0 && job.ps().PrntLineNumbers) h = qMax(h, code);
    return h;
}

double TextLineHeight(PrintJob& job, const QString& text, int number) {
    bool escapes = false;
    for (QChar c : text) escapes = escapes || IsHiddenCharacter(c);
    return textLineHeight(job, escapes, number > 0 && job.ps().PrntLineNumbers);
}

void PrtCodeLine(PrintJob& job, const QString& sourceLine, int number) {
    PrinterSurface& s = job.s;
    NumberedLine numbered(job, number);
    QList<QPair<qsizetype, qsizetype>> escapes;
    const QString line = WithVisibleControls(sourceLine, &escapes);
    const double left = TextLeft(job);
    const double right = rightLimit(job);
    auto pastRight = [right](double end) { return end > right; };
    s.CurrentX = left;
    const SpanScope spanScope{job};
    const QList<StyledSpan> lineEscapes = escapeSpans(escapes);
    job.spans = lineEscapes.isEmpty() ? nullptr : &lineEscapes;
    // Too wide for the page in the caller's style: broken in that style, the comment in its own.
    const bool tooWide = EndPast(job, left, line, pastRight);
    if (!tooWide) {
        SetCodeStyle(job);
        s.SetFontItalic(false);
    }
    const int k = CmntStart(line);
    // The code part's keywords and escapes; the comment part prints in its own style throughout.
    const qsizetype codeSize = k == 0 ? line.size() : k - 1;
    const QList<StyledSpan> spans = codePartSpans(
        job.ps().PrntBoldKeywords ? KeywordSpans(line.left(codeSize)) : QList<QPair<qsizetype, qsizetype>>(), escapes,
        codeSize);
    job.spans = spans.isEmpty() ? nullptr : &spans;
    if (k == 0) {
        MakeRoom(job, textLineHeight(job, !escapes.isEmpty(), numbered.Numbered()));
        numbered.Print(s.Font());
        if (EndPast(job, left, line, pastRight)) WrapLine(job, line);
        else PrintTabbed(job, line);
        s.PrintLine();
        return;
    }

    const QString code = line.left(k - 1);
    const QString comment = line.mid(k - 1);
    const FontStyle codeFont = s.Font();
    const quint32 codeColour = s.ForeColor();
    const double codeHeight = s.TextHeight(QString());
    // A code part that ends past the margin is broken, and its comment after it, wherever exactly it
    // ends; only one that fits needs its end.
    const bool codePast = EndPast(job, left, code, pastRight);
    const double codeEnd = codePast ? right : TextEnd(job, left, code);
    // Wrapped comment lines start where the line's code does, wherever the comment began.
    const double indent = LeadingIndent(job, line);
    double mark = s.TextWidth(kMarkEnd);

    SetCmntStyle(job);
    const double commentHeight = s.TextHeight(QString());
    const FontStyle cmntFont = s.Font();
    mark = qMax(mark, s.TextWidth(kMarkEnd));
    const bool commentWraps = tooWide || EndPast(job, left, line, pastRight) || codePast ||
                              EndPast(job, codeEnd, comment, pastRight, k - 1);
    s.SetFont(codeFont);
    s.SetForeColor(codeColour);

    double height = code.isEmpty() ? commentHeight : qMax(codeHeight, commentHeight);
    if (numbered.Numbered()) height = qMax(height, heightIn(job, SetCodeStyle));
    MakeRoom(job, height);
    numbered.Print(code.isEmpty() ? cmntFont : codeFont);
    if (!code.isEmpty()) {
        if (!codePast && codeEnd + (commentWraps ? mark : 0) <= right) PrintTabbed(job, code);
        else WrapLine(job, code, WrapOptions{indent, mark, commentHeight});
    }
    job.spans = nullptr;
    SetCmntStyle(job);
    if (commentWraps) WrapLine(job, comment, WrapOptions{indent, 0, 0});
    else PrintTabbed(job, comment);
    s.PrintLine();
}

void PrtTextLine(PrintJob& job, const QString& sourceText, int number) {
    PrinterSurface& s = job.s;
    NumberedLine numbered(job, number);
    QList<QPair<qsizetype, qsizetype>> escapes;
    const QString text = WithVisibleControls(sourceText, &escapes);
    const SpanScope spanScope{job};
    const QList<StyledSpan> spans = escapeSpans(escapes);
    job.spans = spans.isEmpty() ? nullptr : &spans;
    const double left = TextLeft(job);
    const double right = rightLimit(job);
    s.CurrentX = left;
    MakeRoom(job, textLineHeight(job, !escapes.isEmpty(), numbered.Numbered()));
    numbered.Print(s.Font());
    if (EndPast(job, left, text, [right](double end) { return end > right; })) WrapLine(job, text);
    else PrintTabbed(job, text);
    s.PrintLine();
}

}  // namespace v32
