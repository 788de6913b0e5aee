#pragma once
#include <QString>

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

}  // namespace v32
