#include "common/ReplacingFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QStringList>

#include "common/NativeName.h"

namespace v32 {

namespace {

const QString kTag = QStringLiteral(".varnel32-");
constexpr int kRandomChars = 6;
constexpr qsizetype kNameMax = 255;  // bytes in one file name where the system does not say
constexpr int kMaxLinks = 40;        // as many links as the system follows in one path
constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray native(const QString& path) { return EncodeNativeName(path); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isAsciiAlnum(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QString systemText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QString currentDir() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? DecodeNativeName(QByteArray(buf)) : QStringLiteral("/");
}

QString absolute(const QString& path) {
    if (path.startsWith(QLatin1Char('/'))) return path;
    const QString cwd = currentDir();
    return cwd.endsWith(QLatin1Char('/')) ? cwd + path : cwd + QLatin1Char('/') + path;
}

QString folderOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Why a node that exists cannot be replaced by a file: a rename over a device, a named pipe or a
// socket would put a file where the system or another program expects that node. "" for a file.
QString notAFile(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QStringLiteral("it is a device, not a file");
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("it is a named pipe, not a file");
    if (S_ISSOCK(st.st_mode)) return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a file");
}

bool isLink(const QString& path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Saving through a symbolic link replaces the file it points to and keeps the link; a link that
// points nowhere yet makes the file where it points.
QString finalTarget(const QString& target) {
    if (!isLink(target)) return target;
    if (char* real = ::realpath(native(target).constData(), nullptr)) {
        const QString out = DecodeNativeName(QByteArray(real));
        std::free(real);
        return out;
    }
    QString path = target;
    for (int i = 0; i < kMaxLinks && isLink(path); ++i) {
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(native(path).constData(), buf, sizeof buf - 1);
        if (n <= 0) break;
        const QString to = DecodeNativeName(QByteArray(buf, n));
        path = to.startsWith(QLatin1Char('/')) ? to : folderOf(path) + QLatin1Char('/') + to;
    }
    return path;
}

// ".<name>.varnel32-XXXXXX", with the name shortened where the whole would not fit in one file name.
QString tempNameFor(QString name, qsizetype nameMax) {
    const qsizetype fixed = 1 + kTag.size() + kRandomChars;
    while (!name.isEmpty() && native(name).size() + fixed > nameMax) {
        const bool pair = name.size() >= 2 && name.back().isLowSurrogate() && name.at(name.size() - 2).isHighSurrogate();
        name.chop(pair ? 2 : 1);
    }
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

ReplacingFile::ReplacingFile(QString target, LinkPolicy links) : target_(std::move(target)), links_(links) {}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::fail(const QString& why) {
    error_ = why;
    return false;
}

bool ReplacingFile::failErrno(int err) { return fail(systemText(err)); }

bool ReplacingFile::Open() {
    if (fd_ >= 0) return true;
    error_.clear();
    if (target_.isEmpty() || target_.endsWith(QLatin1Char('/'))) return fail(QStringLiteral("it names no file"));
    target_ = absolute(target_);
    if (native(target_).size() >= PATH_MAX) return failErrno(ENAMETOOLONG);
    if (links_ == LinkPolicy::Refuse) {
        if (isLink(target_)) return fail(QStringLiteral("it is a symbolic link"));
    } else {
        target_ = finalTarget(target_);
    }
    const QString folder = folderOf(target_);
    const QString name = nameOf(target_);

    struct stat st {};
    if (::stat(native(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return errno == EACCES ? failErrno(EACCES) : fail(QStringLiteral("its folder does not exist"));
    if (::stat(native(target_).constData(), &st) == 0 && !notAFile(st).isEmpty()) return fail(notAFile(st));
    const bool exists = ::lstat(native(target_).constData(), &st) == 0;
    // A name longer than the folder's file system takes would fail only at the rename, after the job.
    const long nameMax = ::pathconf(native(folder).constData(), _PC_NAME_MAX);
    const qsizetype limit = nameMax > 0 ? qsizetype(nameMax) : kNameMax;
    if (native(name).size() > limit) return failErrno(ENAMETOOLONG);
    RemoveStaleTemps(folder);

    // Until it replaces an existing file, the copy is private to its owner, as that file may be.
    const mode_t mode = exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder + QLatin1Char('/') + tempNameFor(name, limit);
        const QByteArray p = native(path);
        const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return failErrno(errno);
        }
        // Another process may have taken the new file for a leftover before the lock was on;
        // then the name no longer leads to it, and a fresh name is tried.
        struct stat mine {}, named {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &mine) != 0) {
            const int err = errno;
            ::unlink(p.constData());
            ::close(fd);
            return failErrno(err);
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
    return fail(QStringLiteral("no temporary file could be made beside it"));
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
            return n < 0 ? failErrno(errno) : failErrno(ENOSPC);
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
    // What stands under the name now: a node put there since Open is not replaced either.
    if (::lstat(target.constData(), &old) == 0 && !notAFile(old).isEmpty()) {
        fail(notAFile(old));
        Discard();
        return false;
    }
    if (::stat(target.constData(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    if (::fdatasync(fd_) != 0 || ::rename(native(tempPath_).constData(), target.constData()) != 0) {
        failErrno(errno);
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

bool WriteReplacing(const QString& target, const QByteArray& data, LinkPolicy links, QString* why) {
    ReplacingFile file(target, links);
    const bool ok = file.Open() && file.Write(data) && file.Commit();
    if (!ok && why) *why = file.ErrorText();
    return ok;
}

bool CanReplace(const QString& target, LinkPolicy links, QString* why) {
    ReplacingFile file(target, links);
    const bool ok = file.Open();
    if (!ok && why) *why = file.ErrorText();
    file.Discard();
    return ok;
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
        const QString name = DecodeNativeName(QByteArray(e->d_name));
        if (IsReplacingTempName(name)) names.append(name);
    }
    ::closedir(d);
    int removed = 0;
    for (const QString& name : names)
        if (removeIfAbandoned(folder + QLatin1Char('/') + name)) ++removed;
    return removed;
}

}  // namespace v32
