#pragma once
// Source and project files are single-byte text (Windows-1252). A line ends at CR, CR LF, or a lone
// LF (files edited on Linux); the line end is not part of the line.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace v32 {

QString DecodeCp1252(const char* data, qsizetype size);
QByteArray EncodeCp1252(const QString& text);

// A text file opened for reading line by line.
class SourceFile {
public:
    SourceFile() = default;
    // Opens a path on this machine (already resolved); false when it cannot be read, ErrorText() then
    // saying why.
    bool Open(const QString& resolvedPath);
    bool IsOpen() const { return open_; }
    QString ErrorText() const { return error_; }
    void Close();
    // True when no character remains after the last line read.
    bool AtEnd() const { return pos_ >= data_.size(); }
    // Reads the next line into line; at the end leaves line unchanged and returns false.
    bool ReadLine(QString& line);
    // The same without decoding it: line views the line's bytes, valid while the file stays open.
    bool ReadBytes(QByteArrayView& line);
    // Opens the bytes given as a file's (a copy taken before); always true.
    bool OpenBytes(QByteArray bytes);
    // Stays closed, ErrorText() saying why (a copy of a file that could not be read); always false.
    bool OpenFailed(const QString& why);
    void Rewind() { pos_ = 0; line_ = 0; }
    // Where the next line begins, to come back to it with Seek.
    qsizetype Pos() const { return pos_; }
    // linesBefore: how many lines lie before pos, so that LineNumber stays the line's place in the file.
    void Seek(qsizetype pos, int linesBefore) {
        pos_ = qBound(qsizetype(0), pos, data_.size());
        line_ = linesBefore;
    }
    // The 1-based number in the file of the line read last; 0 before the first.
    int LineNumber() const { return line_; }
    // How many lines the file holds.
    int LineCount() const;

private:
    QByteArray data_;
    qsizetype pos_ = 0;
    int line_ = 0;
    bool open_ = false;
    QString error_;
};

// The bytes of a file as large as it was when opened; false when it cannot be read or is larger than
// kMaxFileBytes. Files of the system's pseudo file systems (/proc) report no size and may never end;
// they read as empty, so a project entry naming one cannot exhaust the memory. Reading never waits:
// a file that has nothing to give when it should (a pipe with an idle writer, /proc/kmsg) cannot be
// read. *why, when given, says why a file cannot be read ("No such file or directory").
constexpr qint64 kMaxFileBytes = qint64(1) << 30;
bool ReadFileBytes(const QString& resolvedPath, QByteArray& out, QString* why = nullptr);

// All lines of a file; empty when it cannot be read.
QStringList ReadAllLines(const QString& resolvedPath);

// text without its leading and trailing blanks. Blanks are spaces only: a tab stays part of a
// procedure header or a file name.
QString TrimBlanks(const QString& text);
// The same, as a view into text.
QStringView TrimmedBlanks(QStringView text);
// True when the first line is empty or its first byte is 126 or less. A file that cannot be read, or
// has nothing to give now, counts as text (its first line reads as empty); it never waits.
bool IsTextFile(const QString& resolvedPath);

}  // namespace v32
