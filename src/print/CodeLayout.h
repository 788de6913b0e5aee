#pragma once
// One source line on paper: the code part and a trailing comment in their own styles, and lines too
// wide for the page broken into continuation lines marked with " »".
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// The width between the left and right margins, in twips.
double LineRoom(const PrintJob& job);
// Prints line from the left margin and ends it. The caller has put the Code style into force.
void PrtCodeLine(PrintJob& job, const QString& line);
// Prints text from the current position, breaking it before a word that would pass the right margin;
// does not end the last line.
void WrapLine(PrintJob& job, const QString& text);
// The 1-based position of the space that begins the line's trailing comment, or 0: the last
// space-apostrophe pair, when it lies after the last closing of a quoted argument.
int CmntStart(const QString& line);

}  // namespace v32
