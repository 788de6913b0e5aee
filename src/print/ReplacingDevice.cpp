/*
 * Gathers written bytes in buffer_ and passes them on in blocks, remembering a failure in failed_
 * so that Commit() discards the temporary file instead of replacing the target.
 */
#include "print/ReplacingDevice.h"

namespace v32 {

namespace {
// The PDF writer writes many small pieces; they reach the file in blocks.
constexpr qsizetype kBlock = 256 * 1024;
}  // namespace

bool ReplacingDevice::Begin() {
    if (!file_.Open()) return false;
    return open(QIODevice::WriteOnly);
}

qint64 ReplacingDevice::writeData(const char* data, qint64 size) {
    if (failed_) return -1;
    buffer_.append(data, size);
    if (buffer_.size() >= kBlock && !flush()) return -1;
    return size;
}

bool ReplacingDevice::flush() {
    if (buffer_.isEmpty()) return !failed_;
    if (!file_.Write(buffer_)) failed_ = true;
    // The buffer is emptied even on failure; failed_ makes later writes return -1.
    buffer_.clear();
    return !failed_;
}

bool ReplacingDevice::Commit() {
    if (!flush()) {
        Discard();
        return false;
    }
    QIODevice::close();
    return file_.Commit();
}

void ReplacingDevice::Discard() {
    buffer_.clear();
    if (isOpen()) QIODevice::close();
    file_.Discard();
}

}  // namespace v32
