#pragma once
// Where the block of each procedure-list entry begins in a source file, found in one pass over the
// file: a job that prints many procedures of a large module then reads from near each one instead
// of from the top of the file for every procedure.
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/EntryList.h"

namespace v32 {

class SourceFile;

struct BlockStart {
    int fromLine = -1;    // where reading may begin (0-based): the last procedure header before the
                          // first line that contains the entry's text, else the first line; when no
                          // line contains it, the end of the file. -1 while it is looked for.
    quint32 fromPos = 0;  // the byte where fromLine begins (a source is read up to 1 GB)
};

class BlockStarts {
public:
    // Looks for every entry (the trimmed first lines of procedures) in file, from its start; the file
    // is rewound afterwards.
    void Find(SourceFile& file, const EntryList& entries);
    // Null for an entry that was not looked for.
    const BlockStart* Of(const QString& entry) const;

private:
    // The entries looked for, each text once, sorted by the hash of its text: a module of a million
    // procedures keeps 16 bytes for each (a hash table kept about six times as much).
    struct Key {
        quint32 hash;
        quint32 entry;  // in entries_
    };
    // The position in keys_ (and starts_) of text; -1 when it is not looked for.
    qsizetype find(std::u16string_view text) const;

    EntryList entries_;  // the list itself, shared: the keys name its entries
    std::vector<Key> keys_;
    std::vector<BlockStart> starts_;  // one for each key
};

}  // namespace v32
