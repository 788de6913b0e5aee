#pragma once
// Paths from project files are Windows paths ("\" separators, drive letters, any letter case).
// Every file open and existence test resolves them through PathResolver against the disk.
#include <QHash>
#include <QString>
#include <QStringList>

namespace v32 {

struct ProjectModel;

class PathResolver {
public:
    // baseDir: the current folder against which relative paths resolve (a path on this machine).
    explicit PathResolver(QString baseDir);

    // The path on this machine of an existing regular file named by path, each component matched
    // without regard to case; "" when there is none. A drive letter that does not exist here is
    // looked up by the path's trailing parts under baseDir.
    QString ResolveFile(const QString& path) const;
    // Like ResolveFile for a path that may not exist yet (a file about to be written): resolves its
    // folder and reuses an existing name that differs only in case; "" when the folder is missing.
    QString ResolveForWrite(const QString& path) const;
    // An existing folder, resolved the same way; "" when there is none.
    QString ResolveDir(const QString& path) const;

private:
    // Folder listings are kept for the life of the resolver, so one resolver per operation.
    const QStringList& listing(const QString& dir) const;
    QString resolveComponents(const QString& start, const QStringList& parts, bool lastIsFile) const;

    QString baseDir_;
    mutable QHash<QString, QStringList> listings_;
    // What each path looked up is: 'f' regular file, 'd' folder, 'o' other, '-' nothing.
    mutable QHash<QString, char> kinds_;
};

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
