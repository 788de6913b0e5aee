#pragma once
// Running one print job: the Cancel Print window, the mode's printer, and at the end the document
// delivered or discarded, then the compare file brought up to date after printed code.
#include <QString>

#include "print/PrinterSurface.h"

namespace v32 {

struct Workspace;

struct JobResult {
    bool discarded = false;  // cancelled, or the user declined a file: nothing came out
    bool failed = false;     // the document could not be delivered (Error() of the surface)
    int pages = 0;           // pages in the document
    int PageCount = 0;       // the job's count, as the status bar showed it
    QString output;          // where it went: a file or a printer; "" when nothing came out
    QString error;           // why the document could not be delivered, when it failed
    QString unreadable;      // a code job whose file could not be read: which file and why
};

// How a job ends. A preview only shows its pages: it brings no compare file up to date, claims no
// delivery in the status bar, and gives back the group buttons and the Print enabling that the
// Project, Objects and Index printers change when they finish, so the window is as it was.
struct JobOptions {
    bool preview = false;
};

// Status panel 1 after a delivered job: "Printed to " and where it went.
QString PrintedToText(const QString& output);
// Where a job went, when text is such a message; "" for any other text.
QString PrintedOutputOf(const QString& text);

// "Nothing was printed: " and why, in a "Print Error" box.
void ShowPrintError(Workspace& ws, const QString& why);

// mode: 9 project file, 10 objects, 11 index, anything else code page by page.
JobResult PrtJob(Workspace& ws, PrinterSurface& surface, int mode, const JobOptions& options = {});
// Code as one running text.
JobResult PrtContinuous(Workspace& ws, PrinterSurface& surface, const JobOptions& options = {});

}  // namespace v32
