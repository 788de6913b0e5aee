#include "print/BlockStarts.h"

#include "scan/ProcRecognition.h"
#include "common/SourceReader.h"

namespace v32 {

static_assert(kMaxFileBytes <= qint64(UINT32_MAX), "a byte position of a source fits in 32 bits");

void BlockStarts::Find(SourceFile& file, const EntryList& entries) {
    // An entry no header line is (a header that was only its prefix, "Sub ", is listed as "Sub")
    // is found nowhere, and nothing of the file is printed for it.
    keys_.Build(entries, [](const QString& e) { return !e.isEmpty(); });
    starts_.assign(size_t(keys_.size()), BlockStart{});

    file.Rewind();
    qsizetype missing = keys_.size();
    int lineNo = 0, headerLine = -1;
    qsizetype headerPos = 0;
    QString line;
    for (qsizetype pos = file.Pos(); missing > 0 && file.ReadLine(line); pos = file.Pos(), ++lineNo) {
        if (!IsProcHeader(line)) continue;
        // A procedure is found by its own header line: reading starts at the header before it, so
        // that the lines after that procedure's end print with this one.
        const qsizetype found = keys_.Find(TrimmedBlanks(line));
        if (found >= 0 && starts_[size_t(found)].fromLine < 0) {
            starts_[size_t(found)] = BlockStart{qMax(headerLine, 0), quint32(headerLine < 0 ? 0 : headerPos)};
            --missing;
        }
        headerLine = lineNo;
        headerPos = pos;
    }
    // The entries no header is: nothing of the file is printed for them.
    QString rest;
    while (missing > 0 && file.ReadLine(rest)) ++lineNo;
    for (BlockStart& s : starts_)
        if (s.fromLine < 0) s = BlockStart{lineNo, quint32(file.Pos())};
    file.Rewind();
}

const BlockStart* BlockStarts::Of(const QString& entry) const {
    const qsizetype k = keys_.Find(entry);
    return k < 0 ? nullptr : &starts_[size_t(k)];
}

}  // namespace v32
