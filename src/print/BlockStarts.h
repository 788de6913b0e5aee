#pragma once
// Where the block of each procedure-list entry begins in a source file, found in one pass over the
// file: a job that prints many procedures of a large module then reads from near each one instead
// of from the top of the file for every procedure.
#include <QHash>
#include <QString>
#include <QStringList>

namespace v32 {

class SourceFile;

struct BlockStart {
    int line = -1;           // the first line (0-based) that contains the entry's text; -1: none does
    int fromLine = 0;        // where reading may begin: the last procedure header before `line`, else
                             // the first line; without `line`, the end of the file
    qsizetype fromPos = 0;   // the byte where fromLine begins
};

class BlockStarts {
public:
    // Looks for every entry (the trimmed first lines of procedures) in file, from its start; the file
    // is rewound afterwards.
    void Find(SourceFile& file, const QStringList& entries);
    // Null for an entry that was not looked for.
    const BlockStart* Of(const QString& entry) const;

private:
    QHash<QString, BlockStart> starts_;
};

}  // namespace v32
