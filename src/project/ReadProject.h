#pragma once
#include <QString>

namespace v32 {

struct Workspace;

// Reads the project file at path (always ProjPath) into the model and the browser. Returns false,
// with the browser left as ResetBrowser left it and the model empty, when the file cannot be read.
bool ReadProject(Workspace& ws, const QString& path);

}  // namespace v32
