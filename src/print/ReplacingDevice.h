#pragma once
// A write-only device over ReplacingFile, for writers that take a QIODevice (the PDF writer): what
// they write goes, buffered, to the temporary file, which replaces the target only on Commit.
#include <QByteArray>
#include <QIODevice>

#include "common/ReplacingFile.h"

namespace v32 {

class ReplacingDevice : public QIODevice {
public:
    explicit ReplacingDevice(const QString& target, LinkPolicy links = LinkPolicy::Follow) : file_(target, links) {}

    // Creates the temporary file; false when the target cannot be replaced (ErrorText says why).
    bool Begin();
    // Renames the complete file over the target; false (the target untouched) when any write failed.
    bool Commit();
    // Everything written so far on disk in the temporary file, to be read back by name; then
    // Append adds to its end. False when a write failed.
    bool FlushToTemp() { return flush(); }
    const QString& TempPath() const { return file_.TempPath(); }
    bool Append(const QByteArray& data) {
        if (!file_.Write(data)) failed_ = true;
        return !failed_;
    }
    void Discard();
    bool failed() const { return failed_; }
    QString ErrorText() const { return file_.ErrorText(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool flush();

    ReplacingFile file_;
    QByteArray buffer_;
    bool failed_ = false;
};

}  // namespace v32
