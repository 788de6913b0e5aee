#pragma once
// Running one print job: the Cancel Print window, the printer of the job's kind, and at the end the
// document delivered or discarded.
#include <QString>

#include "print/PrintJob.h"
#include "print/PrinterSurface.h"

namespace v32 {

struct Workspace;
struct PrintSettings;
class UserIo;

struct JobResult {
    bool discarded = false;  // cancelled, or the user declined a file: nothing came out
    bool failed = false;     // the document could not be delivered (Error() of the surface)
    int pages = 0;           // pages in the document
    int sheets = 0;          // the sheets they take: fewer when two pages share a sheet
    int PageCount = 0;       // the job's count, as the status bar showed it
    QString output;          // where it went: a file or a printer; "" when nothing came out
    QString error;           // why the document could not be delivered, when it failed, in one line
    QString errorMessage;    // the same as the user is told it
    QString unreadable;      // a code job whose file could not be read: which file and why
    QString warning;         // what the delivered document lacks (Warning() of the surface)
};

// How a job ends. A preview only shows its pages: it claims no delivery in the status bar.
struct JobOptions {
    bool preview = false;
};

// Status panel 1 after a delivered job: "Printed to " and where it went.
QString PrintedToText(const QString& output);
// Where a job went, when text is such a message; "" for any other text.
QString PrintedOutputOf(const QString& text);

// Prints the job the request describes on surface, from the selected file and lists of ws, and ends or
// discards the document. What the failure of a document means to the user is the caller's to say.
JobResult PrtJob(Workspace& ws, UserIo& io, const PrintSettings& settings, const JobRequest& request,
                 PrinterSurface& surface, const JobOptions& options = {});

}  // namespace v32
