#pragma once
// Where the block of each procedure-list entry begins in a source file, found in one pass over the
// file: a job that prints many procedures of a large module then reads from near each one instead
// of from the top of the file for every procedure.
#include <vector>

#include <QString>

#include "model/EntryKeys.h"
#include "model/EntryList.h"

namespace v32 {

class SourceFile;

struct BlockStart {
    int fromLine = -1;    // where reading may begin (0-based): the last procedure header before the
                          // entry's own header line, else the first line; when the file has no such
                          // header, the end of the file. -1 while it is looked for.
    quint32 fromPos = 0;  // the byte where fromLine begins (a source is read up to 1 GB)
};

class BlockStarts {
public:
    // Looks for the header of every entry (the trimmed first lines of procedures) in file, from its
    // start; the file is rewound afterwards.
    void Find(SourceFile& file, const EntryList& entries);
    // Null for an entry that was not looked for.
    const BlockStart* Of(const QString& entry) const;

private:
    EntryKeys keys_;                  // the entries that are procedure headers
    std::vector<BlockStart> starts_;  // one for each key
};

}  // namespace v32
