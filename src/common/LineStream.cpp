/*
 * Walks a file through a window of 64 KB that is refilled by offset, so moving to another line
 * costs no read by itself. After a successful Open, Next scans from pos_ to the line end,
 * refilling on the way, and leaves pos_ at the start of the following line. Bytes copies from the
 * same window where it holds the whole range and otherwise reads the file directly, leaving window
 * and position as they are.
 */
#include "common/LineStream.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "common/SourceReader.h"

namespace v32 {

namespace {
constexpr qint64 kBufferBytes = 64 * 1024;
}  // namespace

LineStream::~LineStream() { Close(); }

void LineStream::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = pos_ = bufferAt_ = bufferSize_ = 0;
    buffer_.clear();
}

bool LineStream::Open(const QString& resolvedPath, QString* why) {
    Close();
    auto fail = [why](int err) {
        if (why) *why = QString::fromLocal8Bit(std::strerror(err));
        return false;
    };
    if (resolvedPath.isEmpty()) return fail(ENOENT);
    // O_NONBLOCK keeps the open of a named pipe without a writer from waiting. The type is checked
    // afterwards on the descriptor, so the file judged is the one opened.
    const int fd = ::open(QFile::encodeName(resolvedPath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!S_ISREG(st.st_mode)) err = EINVAL;  // a pipe or a device is no copy of a source
    else if (st.st_size > kMaxFileBytes) err = EFBIG;
    if (err != 0) {
        ::close(fd);
        return fail(err);
    }
    // The members are set only once every check has passed, so a failed Open leaves the stream
    // closed and at its end.
    fd_ = fd;
    size_ = qint64(st.st_size);
    buffer_.resize(kBufferBytes);
    return true;
}

bool LineStream::fill(qint64 at) {
    bufferAt_ = at;
    bufferSize_ = 0;
    while (bufferSize_ < kBufferBytes && at + bufferSize_ < size_) {
        const ssize_t n = ::pread(fd_, buffer_.data() + bufferSize_, size_t(kBufferBytes - bufferSize_),
                                  off_t(at + bufferSize_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The file shrank since it was opened, or cannot be read: it ends here.
            size_ = at + bufferSize_;
            break;
        }
        bufferSize_ += n;
    }
    return bufferSize_ > 0;
}

int LineStream::byteAt(qint64 at) {
    if (at >= size_ || fd_ < 0) return -1;
    if (at < bufferAt_ || at >= bufferAt_ + bufferSize_) {
        if (!fill(at)) return -1;
    }
    return uchar(buffer_.at(at - bufferAt_));
}

bool LineStream::Next(Line& line) {
    if (AtEnd()) return false;
    line = Line{pos_, 0, 0, 0};
    qint64 at = pos_;
    qint64 lastNonBlank = -1;  // relative to the line's start
    bool leading = true;
    int c = -1;
    for (;;) {
        // Scans what the buffer holds in one go; the buffer is refilled as the line goes on.
        if (at >= bufferAt_ + bufferSize_ || at < bufferAt_) {
            // A line that runs past the buffer comes through here again; its counts carry over
            // because they are relative to the line's start, not the buffer's.
            if (byteAt(at) < 0) break;
        }
        const char* p = buffer_.constData() + (at - bufferAt_);
        const char* end = buffer_.constData() + bufferSize_;
        const char* q = p;
        for (; q < end; ++q) {
            if (*q == '\r' || *q == '\n') break;
            if (*q != ' ') {
                leading = false;
                lastNonBlank = at + (q - p) - line.at;
            } else if (leading) {
                ++line.lead;
            }
        }
        at += q - p;
        if (q < end) {
            c = uchar(*q);
            break;
        }
    }
    line.size = at - line.at;
    // For "  ab " lead is 2 and lastNonBlank 3, so trimmed is 3 + 1 - 2 = 2. A line of blanks
    // alone has lead equal to size and trimmed 0.
    line.trimmed = lastNonBlank < 0 ? 0 : lastNonBlank + 1 - line.lead;
    if (c < 0) {
        pos_ = at;  // the last line, without a line end
    } else {
        pos_ = at + 1;
        // The LF of a pair may lie just beyond the buffer, so it is fetched through byteAt, which
        // refills.
        if (c == '\r' && byteAt(pos_) == '\n') ++pos_;
    }
    pos_ = qMin(pos_, size_);
    return true;
}

bool LineStream::Bytes(qint64 at, qint64 n, QByteArray& into) {
    // A start past the end makes the count negative; it is raised to 0, giving an empty result and
    // true.
    n = qMax<qint64>(0, qMin(n, size_ - at));
    into.resize(n);
    if (n == 0) return true;
    if (at >= bufferAt_ && at + n <= bufferAt_ + bufferSize_) {
        std::memcpy(into.data(), buffer_.constData() + (at - bufferAt_), size_t(n));
        return true;
    }
    qint64 got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd_, into.data() + got, size_t(n - got), off_t(at + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            into.truncate(got);
            return false;
        }
        got += r;
    }
    return true;
}

}  // namespace v32
