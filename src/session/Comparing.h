#pragma once
// The compare-file workflows: Scan, and Update Compare Files.
#include "compare/CompareFiles.h"

namespace v32 {

struct Session;

// Scan on the selected file of the current file list: the changed procedures left selected. A file
// without a compare file is offered one instead.
void Scan(Session& s);
// UpDate Compare Files on the selected file of the current file list.
CmpUpdateResult UpdateCompareFiles(Session& s);

}  // namespace v32
