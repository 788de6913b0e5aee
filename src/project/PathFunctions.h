#pragma once
// Paths from project files are Windows paths ("\" separators, drive letters, any letter case): the
// text functions that cut them, and the lookups that go through PathResolver (project/PathResolver.h).
#include <QString>

namespace v32 {

struct ProjectModel;

// True when path names an existing regular file (not a folder), relative paths against baseDir.
bool FileExists(const QString& path, const QString& baseDir);
// The text before the last separator ("\" or "/"), without it; the whole text when there is none.
QString DirOf(const QString& path);
// Leaves the part after the last separator in path and returns the number of parts it had.
int StripDir(QString& path);
// The tail of a project file line or index entry: after its first ";", else after its first "=",
// else all of it.
QString EntryTail(const QString& entry);
// The last entry of ProjectFileList equal to name without regard to case; "" when none is.
QString FindProjFile(const ProjectModel& model, const QString& name);

}  // namespace v32
