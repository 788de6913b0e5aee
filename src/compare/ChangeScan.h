#pragma once
#include <QList>
#include <QString>

#include "model/FileChanges.h"

namespace v32 {

struct Workspace;
class UserIo;

struct ScanResult {
    bool compareFile = false;  // the file has a compare file: the scan ran
    int changed = 0;           // entries left selected as changed or added
    bool formOrClass = false;  // the scanned file is a form or class file
};

// The Scan command's comparison on the selected file of the current file list: every entry of its
// procedure list is compared with the compare file and stays selected when it changed. Without a
// compare file nothing happens; the caller offers to create one.
ScanResult ScanChanges(Workspace& ws, UserIo& io);

// The same comparison of the file of any project entry, without touching the window's lists: the
// procedure list a click on the file would show, and its entries that changed. Window events run
// after each entry; a cancel (Exit) stops the comparison there.
FileChanges CompareEntryFile(Workspace& ws, UserIo& io, const QString& entry);
// Every file of the project so compared, in the project's order, a file named twice once; status
// panel 1 names the file being scanned. While it runs no other job may start; Exit cancels it, which
// the caller finds in ws.trackers.PrtCancel.
QList<FileChanges> ScanProjectChanges(Workspace& ws, UserIo& io);

}  // namespace v32
