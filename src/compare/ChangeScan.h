#pragma once
#include <QString>

namespace v32 {

struct Workspace;

// The Scan command on the selected file of the current file list.
void ScanChanges(Workspace& ws);

}  // namespace v32
