#pragma once
// A workspace and a temporary folder for writing small projects and reading them.
#include <ostream>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "TestSupport.h"
#include "model/EntryList.h"
#include "project/PathFunctions.h"
#include "project/ReadProject.h"
#include "session/Opening.h"


namespace v32test {

// Joins lines with CR LF.
inline QByteArray crlfLines(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) out += l.toLatin1() + "\r\n";
    return out;
}

struct ProjectFixture : FolderWorkspace {

    // Creates an empty file for each relative path ("/" separated).
    void touch(const QStringList& rels) {
        for (const QString& r : rels) dir.write(r, "Attribute VB_Name = \"x\"\r\n");
    }
    // Writes a project file and reads it the way the open commands do: its folder current, and what
    // follows a read (status panels, compare test and offer, the Project and Index buttons).
    bool readProject(const QString& rel, const QByteArray& bytes) {
        const QString path = dir.write(rel, bytes);
        return readPath(path);
    }
    bool readPath(const QString& path) {
        ws.curDir = v32::DirOf(path);
        ws.project.ProjPath = path;
        return v32::ReadProjectFile(session, path);
    }
    QStringList selectedRows() const {
        QStringList out;
        for (int i = 0; i < ws.lstProject.count(); ++i)
            if (ws.lstProject.selected[i]) out << ws.lstProject.items[i];
        return out;
    }
};

}  // namespace v32test
