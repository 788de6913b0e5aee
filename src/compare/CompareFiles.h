#pragma once
// Compare files: byte copies of source files kept in the project's folder, and compare list files
// holding the procedure list at the time of an update.
#include <QString>

namespace v32 {

struct Workspace;
class UserIo;

// ProjDir + "/" + file name of path without its last two characters + "ld" ("sf" for the list); a
// control (.ctl), user document (.dob) or designer (.dsr) loses only its last character, so that no
// two kinds share a name. Folder parts are stripped at "\" and "/", so the name always lies in ProjDir.
QString CmpFileName(const QString& projDir, const QString& path);
QString CmpListName(const QString& projDir, const QString& path);
// The name both share before "ld" or "sf": the file name of path less its last two characters (one
// for a control, user document or designer).
QString CmpBaseName(const QString& path);
// name in the project's folder.
QString CmpPathIn(const QString& projDir, const QString& name);
// A project lists two sources of one name in different folders: each has compare files of its own
// (compare/CompareNames.h), which the commands below use.

bool HasCmpFiles(const Workspace& ws);
// The question asked after a project is read when compare files are missing; Yes creates them.
void OfferCmpFiles(Workspace& ws, UserIo& io);
// Creates the missing compare files. The notice of completion comes only when every one was
// written; otherwise one message names each that could not be, and why.
void CreateCmpFiles(Workspace& ws, UserIo& io);

enum class CmpUpdate { Written, Declined, Failed };
struct CmpUpdateResult {
    CmpUpdate outcome = CmpUpdate::Declined;
    QString error;  // when Failed: what the message said
};
// The "&UpDate Compare Files" command on the selected file of the current file list. A compare file
// or list that cannot be written (a symbolic link in its place, a source of the project under its
// name, a folder that refuses it) is reported in a message box and nothing is written.
CmpUpdateResult UpdateCmpFile(Workspace& ws, UserIo& io);
// Writes the compare list file of path from the procedure list of CurList; false when it could not
// be written (*why, when given, says why).
bool WriteCmpList(Workspace& ws, const QString& path, QString* why = nullptr);

}  // namespace v32
