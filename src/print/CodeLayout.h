#pragma once
// One source line on paper: the code part and a trailing comment in their own styles, and lines too
// wide for the page broken into continuation lines marked with " »". Also the pieces every printed
// line is made of: tab stops, and a body line printed whole or broken.
#include <QString>
#include <QStringView>

#include "print/PrintJob.h"

namespace v32 {

// Where body text starts: the left margin, or right of the line-number gutter while a numbered line prints.
double TextLeft(const PrintJob& job);
// The width between where body text starts and the right margin, in twips.
double LineRoom(const PrintJob& job);

// Tab stops lie every ten widths of the digit zero (in the font in force) from the left margin; a
// tab at x moves to the next stop beyond the column it stands in (rounded, halves to even).
double TabStop(PrintJob& job, double x);
// Where text printed from x ends in the font in force, tabs moving to their stops. While a line
// prints with keywords bold, at is where text starts in that line: its keywords are measured bold.
double TextEnd(PrintJob& job, double x, QStringView text, qsizetype at = 0);
// Whether past(end) holds where text printed from x ends, past being a test that, once true, stays
// true further right. A long text is found past as soon as a piece of its start is, so the test costs
// what fits of a long line rather than all of it, however often a page asks. at as for TextEnd.
constexpr qsizetype kMeasuredWhole = 256;  // texts up to this long are measured whole, at once
template <typename Past>
bool EndPast(PrintJob& job, double x, QStringView text, Past past, qsizetype at = 0) {
    for (qsizetype n = kMeasuredWhole; n < text.size(); n *= 2)
        if (past(TextEnd(job, x, text.left(n), at))) return true;
    return past(TextEnd(job, x, text, at));
}
// Prints text from the current position, leaving the line open; each tab moves to its stop, so no
// tab ever reaches the surface (a painter would use stops of its own).
void PrintTabbed(PrintJob& job, const QString& text);
// The width of the blanks (spaces and tabs) that begin text, from the left margin, in the font in force.
double LeadingIndent(PrintJob& job, const QString& text);

// The largest n in [0, limit] for which fits(n) holds, fits holding up to some n and not after it;
// 0 when none does. Searched from 0, doubling and then halving, so that it costs what fits rather
// than the whole of a text that may be far longer than a line.
template <typename Fits>
qsizetype LargestFitting(qsizetype limit, Fits fits) {
    qsizetype lo = 0, hi = 1;  // lo fits (or is 0), hi does not (or is past limit)
    while (hi <= limit && fits(hi)) {
        lo = hi;
        hi *= 2;
    }
    hi = qMin(hi, limit + 1);
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    return lo;
}

struct WrapOptions {
    double indent = -1;      // where continuation lines start, from the left margin; < 0: the text's own
    double tail = 0;         // room kept free after the text's last word (something follows it on the line)
    double lineHeight = 0;   // the least height a continuation line is given room for
};
// Prints text from the current position, breaking it before a word that would pass the right margin
// so that every printed line, its " »" mark included, ends inside the margin; a word wider than a
// whole line is broken inside the word. Before each continuation line the page is broken when it has
// no room. Does not end the last line.
void WrapLine(PrintJob& job, const QString& text, const WrapOptions& options);
void WrapLine(PrintJob& job, const QString& text);

// The height the first printed line of this code line takes, measured in the fonts it uses: the code
// font for its code part and its number, the comment font for its comment part and for the escapes
// of characters no font shows. The font and colour in force stay.
double CodeLineHeight(PrintJob& job, const QString& line, int number);
// The same for a text PrtTextLine prints in the style in force.
double TextLineHeight(PrintJob& job, const QString& text, int number);
// Prints line from the left margin and ends it. The caller has put the Code style into force.
// number: the line's number in its source file, printed in the gutter when the job numbers lines;
// 0 for none. Characters no font shows print as their escapes, in the comment style.
void PrtCodeLine(PrintJob& job, const QString& line, int number = 0);
// Prints text from the left margin as one body line in the style in force, unaltered, broken only
// when it is too wide for the page, and ends it; number as for PrtCodeLine.
void PrtTextLine(PrintJob& job, const QString& text, int number = 0);

}  // namespace v32
