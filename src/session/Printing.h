#pragma once
// The print workflows: the Print command with its confirmation and the compare file brought up to
// date after printed code, the job Print Preview shows, Print Setup's choice, and Cancel Print.
#include <functional>
#include <memory>

#include <QString>

#include "common/UserIo.h"
#include "model/FileChanges.h"
#include "model/JobKind.h"
#include "print/PrintDriver.h"
#include "print/PrinterSurface.h"

class QPrinter;

namespace v32 {

struct Session;
struct PrinterChoice;

// Opens the surface for a job of kind; null with *error set when it cannot.
using SurfaceOpener = std::function<std::unique_ptr<PrinterSurface>(JobKind kind, QString* error)>;

// A job to print.
struct JobChoice {
    JobKind kind = JobKind::Code;
    bool continuous = false;  // code as one running text
    QList<FileChanges> changes = {};  // the changes packet: what the scan of the project found
};
// The job the Print command starts now: the kind of the group button last clicked while one is down,
// else code, as one running text when the continuous switch is on.
JobChoice CurrentJobChoice(const Session& s);
// The project book, its code as one running text when the continuous switch is on.
JobChoice BookJobChoice(const Session& s);

struct PrintCommandResult {
    Answer answer = Answer::Cancel;  // the answer to the confirmation
    QString confirmation;            // its text
    bool ran = false;                // a job ran
    QString error;                   // why none ran when the output could not be opened
    JobResult job;
};

// The Print command: the print settings loaded afresh, the confirmation that shows the header and
// footer, and on Yes the job of choice on the surface open gives. On No the caller opens the
// Header/Footer dialog; on Cancel Print is disabled (the changes packet, a command of its own, leaves
// it as it is).
PrintCommandResult PrintCommand(Session& s, const JobChoice& choice, const SurfaceOpener& open);
// Runs the job of choice on surface with the print settings as they are, and what follows it: the
// printers of the project file, objects and index give back their group button and Print; a failed
// document is said; printed code brings its compare file up to date when the Automatic Update Notice
// is on. A preview (options.preview) changes nothing of that.
JobResult RunJob(Session& s, const JobChoice& choice, PrinterSurface& surface, const JobOptions& options = {});
// Runs the job the Print command would start now on surface without the confirmation, with the print
// settings loaded afresh: what Print Preview shows (options.preview), and what printing from the
// preview delivers.
JobResult RunCurrentJob(Session& s, PrinterSurface& surface, const JobOptions& options);

// "Nothing was printed: " and why, in a "Print Error" box.
void ShowPrintError(UserIo& io, const QString& why);
// Cancel Print, and Exit during a job: the job stops at its next printed line and is discarded.
void CancelPrint(Session& s);

// The printer Print Preview starts from: the one the current job would go to, its paper the sheet.
void PrepareCurrentJobPrinter(QPrinter& printer, const Session& s);
// The printer Print Setup starts from: the same, its paper as a page of the job stands on it.
void PrepareSetupPrinter(QPrinter& printer, const Session& s);
// The pages the current job prints on each sheet, as Print Setup keeps it: 1 or 2.
int CurrentPagesPerSheet(const Session& s);
// The PDF file the printer dialog offers for the job the Print command would start now.
QString OfferedPdfPath(const Session& s);
// After the printer dialog's OK: stores the choice, and says so when the settings file cannot be
// written.
bool StorePrintSetupChoice(Session& s, const PrinterChoice& choice, const QString& offeredPdf);

}  // namespace v32
