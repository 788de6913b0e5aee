#pragma once
// Replaces a file so that an interrupted write (a crash, a full disk, a kill) never leaves it
// partial: the new contents go to a temporary file beside it, which is renamed over it only once
// complete. The writing process holds a lock on its temporary file for as long as it exists, so a
// later write can tell what a killed process left behind (unlocked) from a write still in progress
// (locked), and removes only the former.
//
// Names are given as DecodeNativeName makes them (common/NativeName.h), so a name that is not UTF-8
// is written under its own bytes.
#include <QByteArray>
#include <QString>

namespace v32 {

// What a write does with a target that is a symbolic link.
enum class LinkPolicy {
    Follow,  // the user named it: the file it points to is replaced and the link kept
    Refuse,  // a file the program names itself in a folder it was given: never written through a link
};

class ReplacingFile {
public:
    explicit ReplacingFile(QString target, LinkPolicy links = LinkPolicy::Follow);
    ~ReplacingFile();  // discards the temporary file unless committed
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Checks that the target can be replaced (its folder exists, its name is not too long, it is no
    // folder, and no link where links are refused), then creates the locked temporary file beside it
    // (beside a followed link's final target), after removing what killed writers left in that folder.
    // False when it cannot; ErrorText() says why.
    bool Open();
    // The temporary file, for writers that need a file name (they open it by name and write it
    // whole; the lock stays with this object).
    const QString& TempPath() const { return tempPath_; }
    bool Write(const QByteArray& data);
    // Flushes the temporary file's data to disk, gives it the target's permissions and renames it over
    // the target. False (and the target untouched) when any step fails.
    bool Commit();
    void Discard();
    // Why the last step failed, in words for the user ("its folder does not exist", "File name too
    // long", "No space left on device"); "" while nothing failed.
    const QString& ErrorText() const { return error_; }

private:
    bool fail(const QString& why);
    bool failErrno(int err);

    QString target_;
    LinkPolicy links_;
    QString tempPath_;
    QString error_;
    int fd_ = -1;
    bool failed_ = false;
};

// The whole write: target holds data afterwards, or, on failure, what it held before; *why (when
// given) then says what failed.
bool WriteReplacing(const QString& target, const QByteArray& data, LinkPolicy links = LinkPolicy::Follow,
                    QString* why = nullptr);
// Whether target could be replaced now, found by making (and dropping) its temporary file: the check
// made before a long job, so that it does not fail only at its end. *why says why not.
bool CanReplace(const QString& target, LinkPolicy links, QString* why);

// True for the names of the temporary files above (".<name>.varnel32-XXXXXX").
bool IsReplacingTempName(const QString& fileName);
// Removes the temporary files of this kind in folder that no running process holds; returns how
// many it removed.
int RemoveStaleTemps(const QString& folder);

}  // namespace v32
