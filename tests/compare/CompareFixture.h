#pragma once
// A workspace over a temporary project folder: the project's file list, its folder, the current
// folder and the file and procedure lists of one kind page are set directly.
#include <QDir>
#include <QString>
#include <QStringList>

#include "TestSupport.h"

namespace v32test {

struct CompareFixture : FolderWorkspace {

    CompareFixture() {
        ws.project.ProjDir = dir.path();
        ws.curDir = dir.path();
    }

    // Writes the source file (entry uses "\" as a project entry does) and lists the entry.
    void addFile(const QString& entry, const QByteArray& bytes) {
        writeEntry(entry, bytes);
        ws.project.ProjectFileList << entry;
    }
    // Shows the entry's lower-case item selected in the file list at position p, with procs as its
    // procedure list.
    void select(int p, const QString& entry, const QStringList& procs = {}) {
        v32::ListState& files = ws.pages[p].lstFrmBasCls;
        files.SelectOnly(files.Add(entry.toLower()));
        ws.pages[p].lstProcFunc.Clear();
        ws.pages[p].lstProcFunc.AddMany(procs);
        ws.CurTab = p + 2;
        ws.CurList = p;
    }
    QStringList files() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

}  // namespace v32test
