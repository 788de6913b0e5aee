#include "common/ReplacingFile.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace v32 {

namespace {

const QString kTag = QStringLiteral(".varnel32-");
constexpr int kRandomChars = 6;
constexpr qsizetype kNameMax = 255;  // bytes in one file name
constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isAsciiAlnum(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Saving through a symbolic link replaces the file it points to and keeps the link.
QString finalTarget(const QString& target) {
    const QFileInfo info(target);
    if (!info.isSymLink()) return target;
    const QString canonical = info.canonicalFilePath();  // empty while the link points nowhere
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// ".<name>.varnel32-XXXXXX", with the name shortened where the whole would not fit in one file name.
QString tempNameFor(QString name) {
    const qsizetype fixed = 1 + kTag.size() + kRandomChars;
    while (!name.isEmpty() && native(name).size() + fixed > kNameMax) name.chop(1);
    QString out = QLatin1Char('.') + name + kTag;
    for (int i = 0; i < kRandomChars; ++i)
        out += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return out;
}

// Removes path when it is a temporary file nobody holds. The lock is taken on what was opened, and
// the name removed only while it still names that file, so a file renamed into place meanwhile
// (a finished write) is never touched.
bool removeIfAbandoned(const QString& path) {
    const QByteArray p = native(path);
    const int fd = ::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(p.constData(), &named) == 0 && sameFile(opened, named))
        removed = ::unlink(p.constData()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

ReplacingFile::ReplacingFile(QString target) : target_(std::move(target)) {}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open() {
    if (fd_ >= 0) return true;
    if (target_.isEmpty()) return false;
    target_ = finalTarget(target_);
    const QFileInfo info(target_);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    if (name.isEmpty() || info.isDir()) return false;
    RemoveStaleTemps(folder);

    // Until it replaces an existing file, the copy is private to its owner, as that file may be.
    const mode_t mode = info.exists() ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder + QLatin1Char('/') + tempNameFor(name);
        const QByteArray p = native(path);
        const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // Another process may have taken the new file for a leftover before the lock was on;
        // then the name no longer leads to it, and a fresh name is tried.
        struct stat mine {}, named {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &mine) != 0) {
            ::unlink(p.constData());
            ::close(fd);
            return false;
        }
        if (::lstat(p.constData(), &named) != 0 || !sameFile(mine, named)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        tempPath_ = path;
        failed_ = false;
        return true;
    }
    return false;
}

bool ReplacingFile::Write(const QByteArray& data) {
    if (fd_ < 0 || failed_) return false;
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

bool ReplacingFile::Commit() {
    if (fd_ < 0 || failed_) {
        Discard();
        return false;
    }
    const QByteArray target = native(target_);
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    if (::fdatasync(fd_) != 0 || ::rename(native(tempPath_).constData(), target.constData()) != 0) {
        Discard();
        return false;
    }
    // The lock goes only now, after the rename, so no other process ever removes a finished file.
    ::close(fd_);
    fd_ = -1;
    tempPath_.clear();
    return true;
}

void ReplacingFile::Discard() {
    if (fd_ < 0) return;
    const QByteArray p = native(tempPath_);
    struct stat mine {}, named {};
    if (::fstat(fd_, &mine) == 0 && ::lstat(p.constData(), &named) == 0 && sameFile(mine, named))
        ::unlink(p.constData());
    ::close(fd_);
    fd_ = -1;
    tempPath_.clear();
}

bool WriteReplacing(const QString& target, const QByteArray& data) {
    ReplacingFile file(target);
    return file.Open() && file.Write(data) && file.Commit();
}

bool IsReplacingTempName(const QString& fileName) {
    const qsizetype tail = kTag.size() + kRandomChars;
    if (!fileName.startsWith(QLatin1Char('.')) || fileName.size() < 1 + tail) return false;
    if (QStringView(fileName).sliced(fileName.size() - tail, kTag.size()) != kTag) return false;
    for (qsizetype i = fileName.size() - kRandomChars; i < fileName.size(); ++i)
        if (!isAsciiAlnum(fileName.at(i))) return false;
    return true;
}

int RemoveStaleTemps(const QString& folder) {
    DIR* d = ::opendir(native(folder).constData());
    if (!d) return 0;
    QStringList names;
    while (const dirent* e = ::readdir(d)) {
        const QString name = QFile::decodeName(e->d_name);
        if (IsReplacingTempName(name)) names.append(name);
    }
    ::closedir(d);
    int removed = 0;
    for (const QString& name : names)
        if (removeIfAbandoned(folder + QLatin1Char('/') + name)) ++removed;
    return removed;
}

}  // namespace v32
