#pragma once
// The Print command: fresh print settings, the confirmation that shows the header and footer, and on
// Yes one job in the mode of the group buttons.
#include <functional>
#include <memory>

#include <QString>

#include "common/UserIo.h"
#include "print/PrintDriver.h"
#include "print/PrinterSurface.h"

namespace v32 {

struct Workspace;

// Opens the surface for a job of mode (9, 10, 11, else code); null with *error set when it cannot.
using SurfaceOpener = std::function<std::unique_ptr<PrinterSurface>(int mode, QString* error)>;

struct PrintCommandResult {
    Answer answer = Answer::Cancel;  // the answer to the confirmation
    QString confirmation;            // its text
    bool ran = false;                // a job ran
    QString error;                   // why none ran when the output could not be opened
    JobResult job;
};

// The command as the Print menu item and toolbar button run it. On No the caller opens the
// Header/Footer dialog; on Cancel Print is disabled.
PrintCommandResult PrintCommand(Workspace& ws, const SurfaceOpener& open);

// The job the Print command starts now: the mode of the group button last clicked while one is down,
// else code, as one running text when the continuous switch is on.
struct JobChoice {
    int mode = 0;  // 9, 10, 11, or 0 for code
    bool continuous = false;
};
JobChoice CurrentJobChoice(const Workspace& ws);
// Runs that job on surface without the confirmation, with the print settings loaded afresh: what
// Print Preview shows, and what printing from the preview delivers.
JobResult RunCurrentJob(Workspace& ws, PrinterSurface& surface, const JobOptions& options);

// The widest of the four header and footer texts in the main window's font, in twips.
double HdrFtrWidth(const Workspace& ws);
// Dots that carry a switch label to about the same place after text on every line.
QString DotLeader(const QString& text, double hdrFtrWidth);
// The confirmation's text, lines separated by "\r".
QString PrintConfirmationText(const Workspace& ws);

}  // namespace v32
