#pragma once
// Compare files: byte copies of source files kept in the project's folder, and compare list files
// holding the procedure list at the time of an update.
#include <QString>

namespace v32 {

struct Workspace;

// ProjDir + "/" + file name of path without its last two characters + "ld" ("sf" for the list).
// Folder parts are stripped at "\" and "/", so the name always lies in ProjDir.
QString CmpFileName(const QString& projDir, const QString& path);
QString CmpListName(const QString& projDir, const QString& path);

bool HasCmpFiles(Workspace& ws);
// The question asked after a project is read when compare files are missing; Yes creates them.
void OfferCmpFiles(Workspace& ws);
void CreateCmpFiles(Workspace& ws);
// The "&UpDate Compare Files" command on the selected file of the current file list.
void UpdateCmpFile(Workspace& ws);
// Writes the compare list file of path from the procedure list of CurList.
void WriteCmpList(Workspace& ws, const QString& path);

}  // namespace v32
