#pragma once
#include <QString>

namespace v32 {

struct Workspace;

// Reads the project file at path (always ProjPath) into the model and the browser's lists: every
// line into the Project list (a line naming a missing source file marked), the existing source files
// into ProjectFileList with their counts, the version kind, and one kind page per kind present with
// empty counters. Returns false, with the lists empty and the model empty, when the file cannot be
// read. It asks nothing and writes nothing; whether compare files exist is the caller's to find.
bool ReadProject(Workspace& ws, const QString& path);

// A project file is text: no NUL byte anywhere, and a first character below 127 as for source files.
// A file that cannot be read counts as text: the reader then reports it as not found.
bool IsTextProject(const QString& curDir, const QString& projPath);
// The project's folder as a folder on this machine, relative paths against curDir; "" when it does
// not exist.
QString ProjectFolder(const QString& curDir, const QString& projPath);

}  // namespace v32
