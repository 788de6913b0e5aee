#pragma once
// A workspace over a temporary project folder, filled without the project reader: the project's
// file list, the current folder and the kind pages' file lists are set directly.
#include <QString>

#include "TestSupport.h"

namespace v32test {

struct ScanFixture : FolderWorkspace {

    ScanFixture() { ws.curDir = dir.path(); }

    // Writes the file (entry uses "\" as a Windows project entry does), lists the entry in the project
    // and its lower-case item in the file list at position p, selected, with that page on show.
    void addFile(int p, const QString& entry, const QByteArray& bytes) {
        writeEntry(entry, bytes);
        listEntry(p, entry);
    }
    // Lists an entry without writing a file for it.
    void listEntry(int p, const QString& entry) {
        ws.project.ProjectFileList << entry;
        v32::ListState& files = ws.pages[p].lstFrmBasCls;
        files.SelectOnly(files.Add(entry.toLower()));
        ws.CurTab = p + 2;
        ws.CurList = p;
    }
};

}  // namespace v32test
