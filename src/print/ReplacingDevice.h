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
