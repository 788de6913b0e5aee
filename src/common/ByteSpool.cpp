/*
 * Appends each piece to the end of one temporary file and remembers its offset and length, so a
 * later read goes straight to it by number. Reads and writes name their offsets and never use the
 * file position, which lets Put and Take alternate in any order. A piece the file did not take
 * whole is held in memory, and Take gives back either kind alike.
 */
#include "common/ByteSpool.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace v32 {

namespace {
int unnamedFile() {
    const QByteArray dir = QFile::encodeName(QDir::tempPath());
#ifdef O_TMPFILE
    const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
#endif
    // A file system without unnamed files: a named one, its name removed at once.
    QByteArray name = dir + "/varnel32-spool-XXXXXX";
    // mkostemp overwrites the X's in place, so the buffer must be writable, and the unlink below
    // needs the resulting name.
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0) ::unlink(name.constData());
    return named;
}
}  // namespace

ByteSpool::ByteSpool() : fd_(unnamedFile()) {}

ByteSpool::~ByteSpool() {
    if (fd_ >= 0) ::close(fd_);
}

qsizetype ByteSpool::Put(const QByteArray& bytes) {
    Piece piece;
    piece.at = end_;
    piece.size = bytes.size();
    qint64 done = 0;
    while (fd_ >= 0 && done < piece.size) {
        const ssize_t n = ::pwrite(fd_, bytes.constData() + done, size_t(piece.size - done), off_t(end_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    piece.inFile = done == piece.size;
    // end_ moves only after a whole write, so what a failed one left behind is overwritten by the
    // next piece.
    if (piece.inFile) end_ += piece.size;
    else piece.kept = bytes;
    pieces_.push_back(piece);
    return qsizetype(pieces_.size()) - 1;
}

bool ByteSpool::Take(qsizetype n, QByteArray& into, QString* why) const {
    into.clear();
    if (n < 0 || n >= qsizetype(pieces_.size())) return false;
    const Piece& piece = pieces_[size_t(n)];
    if (!piece.inFile) {
        into = piece.kept;
        return true;
    }
    // Exactly the size: resize alone rounds a large buffer up to the next power of two.
    into.reserve(piece.size);
    into.resize(piece.size);
    qint64 done = 0;
    while (done < piece.size) {
        const ssize_t r = ::pread(fd_, into.data() + done, size_t(piece.size - done), off_t(piece.at + done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // A read of 0 bytes sets no errno, so a file that ends too early is reported as EIO.
            if (why) *why = QString::fromLocal8Bit(std::strerror(r < 0 ? errno : EIO));
            into.clear();
            return false;
        }
        done += r;
    }
    return true;
}

}  // namespace v32
