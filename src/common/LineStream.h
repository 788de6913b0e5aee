#pragma once
// A text file read line by line through a small buffer, never held whole: where each line begins,
// how long it is and where its blanks end, and its bytes only when asked for. Line ends are those of
// SourceFile (CR, CR LF, or a lone LF). A file far larger than anything compared with it then costs
// no more memory than a small one, and only as much reading as the comparison gets through.
#include <QByteArray>
#include <QString>

namespace v32 {

class LineStream {
public:
    LineStream() = default;
    ~LineStream();
    LineStream(const LineStream&) = delete;
    LineStream& operator=(const LineStream&) = delete;

    // Opens a regular file (already resolved) of at most kMaxFileBytes without ever waiting on it;
    // false when it cannot be read, *why then saying why. The file read is the one opened: replacing
    // it on disk meanwhile changes nothing here.
    bool Open(const QString& resolvedPath, QString* why = nullptr);
    void Close();

    struct Line {
        qint64 at = 0;       // where the line begins in the file
        qint64 size = 0;     // its bytes, without the line end
        qint64 lead = 0;     // blanks (spaces) at its start
        qint64 trimmed = 0;  // its bytes without the blanks at its start and end
    };
    // Reads the line that follows the one read last; false at the end of the file.
    bool Next(Line& line);
    // The next line read begins at `at` (the start of a line found before).
    void Seek(qint64 at) { pos_ = qBound(qint64(0), at, size_); }
    bool AtEnd() const { return pos_ >= size_; }
    // Where the next line begins.
    qint64 Pos() const { return pos_; }
    // n bytes of the file from `at` (fewer at its end) into `into`; false when they cannot be read.
    bool Bytes(qint64 at, qint64 n, QByteArray& into);

private:
    // The byte at `at`, through the buffer; -1 past the end or when reading fails.
    int byteAt(qint64 at);
    bool fill(qint64 at);

    int fd_ = -1;
    qint64 size_ = 0;
    qint64 pos_ = 0;
    QByteArray buffer_;
    qint64 bufferAt_ = 0;  // where the buffer's first byte lies in the file
    qint64 bufferSize_ = 0;
};

}  // namespace v32
