#pragma once
// Replaces a file so that an interrupted write (a crash, a full disk, a kill) never leaves it
// partial: the new contents go to a temporary file beside it, which is renamed over it only once
// complete. The writing process holds a lock on its temporary file for as long as it exists, so a
// later write can tell what a killed process left behind (unlocked) from a write still in progress
// (locked), and removes only the former.
#include <QByteArray>
#include <QString>

namespace v32 {

class ReplacingFile {
public:
    explicit ReplacingFile(QString target);
    ~ReplacingFile();  // discards the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the locked temporary file beside the target (a symbolic link's final target), after
    // removing what killed writers left in that folder. False when it cannot be created.
    bool Open();
    // The temporary file, for writers that need a file name (they open it by name and write it
    // whole; the lock stays with this object).
    const QString& TempPath() const { return tempPath_; }
    bool Write(const QByteArray& data);
    // Flushes the temporary file's data to disk, gives it the target's permissions and renames it over
    // the target. False (and the target untouched) when any step fails.
    bool Commit();
    void Discard();

private:
    QString target_;
    QString tempPath_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole write: target holds data afterwards, or, on failure, what it held before.
bool WriteReplacing(const QString& target, const QByteArray& data);

// True for the names of the temporary files above (".<name>.varnel32-XXXXXX").
bool IsReplacingTempName(const QString& fileName);
// Removes the temporary files of this kind in folder that no running process holds; returns how
// many it removed.
int RemoveStaleTemps(const QString& folder);

}  // namespace v32
