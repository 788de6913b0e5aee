#pragma once
// The header and footer every printed page gets.
#include <QDate>
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// Two header lines with the right-aligned name of what is printed and of the procedure, a thick rule
// under them, and one empty line; BodyTop is then where the body starts.
void PrtHeader(PrintJob& job);
// A thin rule to the right edge over two footer lines with the date and the page number, filling the
// last three footer lines above the bottom margin. Neither ends the page nor changes BodyTop.
void PrtFooter(PrintJob& job);
// The first page of a project file, objects or index job: the header, then the job's title in the
// procedure style and titleColor, and an empty line under it.
void StartListing(PrintJob& job, const QString& title, quint32 titleColor);

// One footer line's height in the footer font set, for the page-full test (the font in force stays).
double FooterLineHeight(PrintJob& job);
// text cut to what fits in room from the left margin in the font in force, ending in "…" (blanks
// before it left out); text itself when it fits.
QString ShortenedToRoom(PrintJob& job, const QString& text, double room);

// "05-Dec-2026": two-digit day, the month's abbreviated name in the system's language, the year.
QString MediumDate(const QDate& date);

}  // namespace v32
