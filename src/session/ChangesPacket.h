#pragma once
// The Print Changes command: every file of the project compared with its compare files, and what
// changed printed in one job.
#include <QList>

#include "model/FileChanges.h"
#include "session/Printing.h"

namespace v32 {

struct Session;

struct ChangesCommandResult {
    QList<FileChanges> files;  // every file of the project as the scan found it, in project order
    bool changed = false;      // some entry changed: the job was offered
    bool noCompareFiles = false;  // no file of the project has compare files: nothing was compared
    PrintCommandResult print;  // the confirmation and the job, when one was offered
};

// What status panel 1 says when no file of the project has compare files.
extern const QString kNoCompareFilesText;

// Scans every file of the project that has a compare file as Scan does one. With nothing changed
// nothing is printed or asked and status panel 1 says "No procedure has changed.", or, when no file
// has compare files to compare with, kNoCompareFilesText; else the Print command's confirmation
// comes, and on Yes the changes packet prints on the surface open gives. No compare file is brought
// up to date afterwards. Exit during the scan ends it with nothing printed.
ChangesCommandResult PrintChanges(Session& s, const SurfaceOpener& open);

}  // namespace v32
