#pragma once
// How a body goes down the page and on to the next: the room left above the footer, the page break
// every printer shares (the footer, a new page, the header and a continuation mark), and the looks
// ahead that keep a block's lines together.
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// The body has reached the line kept free above the footer.
bool PageFull(const PrintJob& job);
// Where the footer begins (its rule): no body line may reach below it.
double BodyBottom(const PrintJob& job);
// Reads on from the job's file, handing each line and its number to `look` until it returns true or
// the file ends, then goes back to where reading stood: what follows, without moving on.
template <typename Look>
void PeekNext(PrintJob& job, Look look) {
    SourceFile& in = job.input;
    const qsizetype pos = in.Pos();
    const int number = in.LineNumber();
    QString line;
    while (in.ReadLine(line))
        if (look(line, in.LineNumber())) break;
    in.Seek(pos, number);
}

// Whether a body line of the given height that starts `above` below the current position prints on
// this page: there is room for it, or nothing has been printed on this page's body yet, or the block
// does not go on to a new page (no job.BreakPage).
bool HasRoom(const PrintJob& job, double height, double above = 0);
// Nothing but spaces and tabs.
bool IsBlankLine(const QString& line);
// Blank lines at a block's end never start a page: a blank line that has no room left on its page,
// with nothing but blank lines after it up to the block's end, ends the block there.
class BlankTail {
public:
    // endsBlock: a line that ends the block without belonging to it (the header after the
    // declarations); null when only the file's end does.
    explicit BlankTail(bool (*endsBlock)(const QString&) = nullptr) : ends_(endsBlock) {}
    // line was read last from job.input, height() gives its height: true when the block ends before it.
    template <typename Height>
    bool Ends(PrintJob& job, const QString& line, Height height) {
        return IsBlankLine(line) && endsAt(job, height());
    }

private:
    // A blank line of this height is next: whether it has no room and nothing but blank lines follows.
    bool endsAt(PrintJob& job, double height);

    bool (*ends_)(const QString&);
    qsizetype textAt_ = -1;  // where the next line with text begins, once looked for
};
// Before a body line of the given height that starts `above` below the current position: when the
// page is full there or the line would reach into the footer, the block goes on to a new page first
// (job.BreakPage), unless nothing has been printed on this page's body yet. The font, colour and
// CurrentX in force stay as they were.
void MakeRoom(PrintJob& job, double height, double above = 0);
// Ends the page and starts the next with its header and, when mark is set (the block goes on), the
// mark "[ name (continued) ]". In Index mode the file heading of idxEntry, when there is one, follows
// with " (continued)".
void PageBreak(PrintJob& job, const QString& name, const QString& idxLabel, const QString& idxEntry, bool mark);

}  // namespace v32
