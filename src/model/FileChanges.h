#pragma once
// What the comparison of one project file with its compare file found: the file's procedure list and
// the entries that changed. The changes packet scans every file of the project into these and prints
// from them.
#include <QString>
#include <QStringList>

#include "model/EntryList.h"

namespace v32 {

enum class FileScan {
    Compared,           // compared entry by entry: entries holds the changed ones (none: unchanged)
    NoCompareFile,      // the file has no compare file
    NotText,            // the file is not saved as text
    NotFound,           // the file could not be found or read any more
    CompareUnreadable,  // the compare file could not be read
};

struct FileChanges {
    QString file;         // as the file lists show it: the project entry in lower case
    FileScan scan = FileScan::NoCompareFile;
    EntryList procList;   // the file's procedure-list entries, in list order
    EntryList entries;    // the changed or added entries, in list order
};

}  // namespace v32
