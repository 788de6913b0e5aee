#include "common/SourceReader.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace v32 {

namespace {
// Windows-1252 for the bytes 0x80..0x9F; the rest map to the same code points as Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// End of the line starting at pos and the start of the next one.
void lineBounds(const QByteArray& data, qsizetype pos, qsizetype& end, qsizetype& next) {
    const qsizetype n = data.size();
    const char* p = data.constData();
    qsizetype i = pos;
    while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
    end = i;
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') next = i + 2;
    else if (i < n) next = i + 1;
    else next = n;
}
}  // namespace

namespace {

// Opens a file for reading without ever waiting on it: a named pipe, a device or a pseudo file that
// has nothing to give yet answers at once instead of holding the window (or a job) for ever.
int openNoWait(const QString& resolvedPath) {
    if (resolvedPath.isEmpty()) return -1;
    return ::open(QFile::encodeName(resolvedPath).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

// Reads up to size bytes; -1 when the file has nothing to give now (it would wait) or fails.
qint64 readNoWait(int fd, char* into, qint64 size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? -1 : qint64(n);
    }
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool ReadFileBytes(const QString& resolvedPath, QByteArray& out, QString* why) {
    out.clear();
    auto fail = [why](int err) {
        if (why) *why = err == EAGAIN ? QStringLiteral("reading it would wait")
                                      : QString::fromLocal8Bit(std::strerror(err));
        return false;
    };
    if (resolvedPath.isEmpty()) return fail(ENOENT);
    const Fd f{openNoWait(resolvedPath)};
    if (f.fd < 0) return fail(errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) return fail(errno);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    const qint64 size = S_ISREG(st.st_mode) ? qint64(st.st_size) : 0;
    if (size < 0 || size > kMaxFileBytes) return fail(EFBIG);
    if (size == 0) {
        // Empty, a pseudo file or a pipe: one byte tells a file that gives something, or nothing at
        // all (an empty file, a pipe nobody writes to), from one that would make the reader wait.
        char probe = 0;
        return readNoWait(f.fd, &probe, 1) >= 0 || fail(errno);
    }
    // Exactly the file's size: resize alone rounds a large buffer up to the next power of two.
    out.reserve(size);
    out.resize(size);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = readNoWait(f.fd, out.data() + got, size - got);
        if (n < 0) {
            // A file that says it holds bytes but gives none now cannot be read.
            const int err = errno;
            out.clear();
            return fail(err);
        }
        if (n == 0) break;
        got += n;
    }
    out.truncate(got);  // the file shrank meanwhile
    return true;
}

QString DecodeCp1252(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray EncodeCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) { b = char(0x80 + i); break; }
        out.append(b);
    }
    return out;
}

bool SourceFile::Open(const QString& resolvedPath) {
    Close();
    open_ = ReadFileBytes(resolvedPath, data_, &error_);
    if (!open_) data_.clear();
    return open_;
}

void SourceFile::Close() {
    data_.clear();
    pos_ = 0;
    line_ = 0;
    open_ = false;
    error_.clear();
}

int SourceFile::LineCount() const {
    int count = 0;
    for (qsizetype pos = 0; pos < data_.size();) {
        qsizetype end = 0, next = 0;
        lineBounds(data_, pos, end, next);
        pos = next;
        ++count;
    }
    return count;
}

bool SourceFile::OpenBytes(QByteArray bytes) {
    Close();
    data_ = std::move(bytes);
    open_ = true;
    return true;
}

bool SourceFile::OpenFailed(const QString& why) {
    Close();
    error_ = why;
    return false;
}

bool SourceFile::ReadBytes(QByteArrayView& line) {
    if (AtEnd()) return false;
    qsizetype end = 0, next = 0;
    lineBounds(data_, pos_, end, next);
    line = QByteArrayView(data_.constData() + pos_, end - pos_);
    pos_ = next;
    ++line_;
    return true;
}

bool SourceFile::ReadLine(QString& line) {
    if (AtEnd()) return false;
    qsizetype end = 0, next = 0;
    lineBounds(data_, pos_, end, next);
    line = DecodeCp1252(data_.constData() + pos_, end - pos_);
    pos_ = next;
    ++line_;
    return true;
}

QStringView TrimmedBlanks(QStringView text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

QString TrimBlanks(const QString& text) {
    const QStringView trimmed = TrimmedBlanks(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringList ReadAllLines(const QString& resolvedPath) {
    QStringList out;
    SourceFile f;
    if (!f.Open(resolvedPath)) return out;
    QString line;
    while (f.ReadLine(line)) out.append(line);
    return out;
}

bool IsTextFile(const QString& resolvedPath) {
    const Fd f{openNoWait(resolvedPath)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || S_ISDIR(st.st_mode)) return true;
    char first = 0;
    // Empty, or nothing to give now: the first line reads as empty.
    if (readNoWait(f.fd, &first, 1) != 1) return true;
    if (first == '\r' || first == '\n') return true;
    return static_cast<unsigned char>(first) <= 126;
}

}  // namespace v32
