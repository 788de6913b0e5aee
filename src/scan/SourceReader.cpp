/*
 * Loads a source file whole into memory and hands its text out line by line, turning Windows-1252
 * bytes into QString. ReadFileBytes does the disk work; SourceFile keeps the bytes and a read
 * position, which ReadLine moves on and PeekRawLine leaves where it is. ReadAllLines runs that
 * loop for a whole file, while IsTextFile looks at the first byte on its own.
 */
#include "scan/SourceReader.h"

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
    // CR LF counts as one line end, a lone CR or LF as one too: from 0 in "a\r\nb", end is 1 and
    // next is 3.
    if (i < n && p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') next = i + 2;
    else if (i < n) next = i + 1;
    else next = n;
}
}  // namespace

// After a read error out may hold the part that arrived, so the result must be checked before the
// bytes are used.
bool ReadFileBytes(const QString& resolvedPath, QByteArray& out) {
    out.clear();
    QFile f(resolvedPath);
    if (resolvedPath.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    if (size < 0 || size > kMaxFileBytes) return false;
    if (size == 0) {
        // Empty, or a pseudo file: one byte tells a file that cannot be read at all.
        char probe = 0;
        return f.read(&probe, 1) >= 0 && f.error() == QFileDevice::NoError;
    }
    out.resize(size);
    qint64 got = 0;
    // One read may give fewer bytes than asked for, so reading goes on until size is reached or
    // nothing more comes.
    while (got < size) {
        const qint64 n = f.read(out.data() + got, size - got);
        if (n <= 0) break;
        got += n;
    }
    out.truncate(got);  // the file shrank meanwhile
    return f.error() == QFileDevice::NoError;
}

QString DecodeCp1252(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        // char may be signed: without the cast, bytes from 0x80 up could turn negative and miss
        // the range test.
        const auto b = static_cast<unsigned char>(data[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

// One byte per UTF-16 unit; a character that Windows-1252 lacks becomes "?", and one stored as a
// surrogate pair becomes two.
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
        // U+2019 stands at index 18 and so becomes 0x92.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) { b = char(0x80 + i); break; }
        out.append(b);
    }
    return out;
}

bool SourceFile::Open(const QString& resolvedPath) {
    Close();
    open_ = ReadFileBytes(resolvedPath, data_);
    // Drops what a failed read left behind, so a file that is not open holds no bytes.
    if (!open_) data_.clear();
    return open_;
}

void SourceFile::Close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
}

bool SourceFile::ReadLine(QString& line) {
    if (AtEnd()) return false;
    qsizetype end = 0, next = 0;
    lineBounds(data_, pos_, end, next);
    line = DecodeCp1252(data_.constData() + pos_, end - pos_);
    pos_ = next;
    return true;
}

// An empty result means either a blank line or the end of the data.
QByteArray SourceFile::PeekRawLine() const {
    if (AtEnd()) return {};
    qsizetype end = 0, next = 0;
    lineBounds(data_, pos_, end, next);
    return data_.mid(pos_, end - pos_);
}

// A file that cannot be opened gives an empty list and no error.
QStringList ReadAllLines(const QString& resolvedPath) {
    QStringList out;
    SourceFile f;
    if (!f.Open(resolvedPath)) return out;
    QString line;
    while (f.ReadLine(line)) out.append(line);
    return out;
}

// A file that cannot be opened passes as text, so false means that a first byte of 127 or more was
// really read, such as 0xFF.
bool IsTextFile(const QString& resolvedPath) {
    QFile f(resolvedPath);
    if (resolvedPath.isEmpty() || !f.open(QIODevice::ReadOnly)) return true;
    char first = 0;
    if (f.read(&first, 1) != 1) return true;  // empty file: the first line is empty
    if (first == '\r' || first == '\n') return true;
    return static_cast<unsigned char>(first) <= 126;
}

}  // namespace v32
