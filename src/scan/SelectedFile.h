#pragma once
// The file that View Code, printing and the viewer work on: the selected entry of the current file list.
#include <QString>

namespace v32 {

struct Workspace;
class SourceFile;

// Opens the selected file of the current file list; path is its project entry ("" when the entry is
// not in the project). False when it cannot be opened (file.ErrorText() says why, when it is in the
// project).
bool OpenSelFile(const Workspace& ws, SourceFile& file, QString& path);
// The same for the file of a project entry, selected or not.
bool OpenProjectEntry(const Workspace& ws, const QString& entry, SourceFile& file, QString& path);

}  // namespace v32
