#pragma once
// Paths from project files are Windows paths ("\" separators, drive letters, any letter case). Every
// file open and existence test resolves them through PathResolver against the disk.
#include <set>
#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

namespace v32 {

struct SplitPath;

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
    // A folder as the file system knows it (device and inode), whatever path led to it.
    using FolderId = std::pair<quint64, quint64>;
    // One resolution under way: the parts, the folders on the path so far, and the folders and
    // parts that led nowhere.
    struct Walk {
        const QStringList& parts;
        bool lastIsFile;
        std::vector<FolderId> chain;
        std::set<std::pair<FolderId, qsizetype>> failed;
    };
    static bool folderId(const QString& dir, FolderId& id);
    // Folder listings are kept for the life of the resolver, so one resolver per operation; a folder
    // is listed once, whatever path reaches it.
    const QStringList& listing(const QString& dir, const FolderId& id) const;
    QString resolveComponents(const QString& start, qsizetype at, Walk& walk) const;
    QString resolve(const SplitPath& sp, bool lastIsFile) const;

    QString baseDir_;
    mutable QHash<FolderId, QStringList> listings_;
    // What each path looked up is: 'f' regular file, 'd' folder, 'o' other, '-' nothing.
    mutable QHash<QString, char> kinds_;
};

}  // namespace v32
