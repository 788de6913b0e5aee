#pragma once
// Moving about the open project: a tab, a file, the procedures chosen, the kind of print job.
#include <QString>

#include "model/JobKind.h"
#include "scan/CodeView.h"

namespace v32 {

struct Session;
class UserIo;

// A click on tab index (1..4): its page becomes the one the commands work on.
void TabClick(Session& s, int index);
// A click on row of the file list at position p (0..2): the file is selected and its procedures
// listed.
void FileListClick(Session& s, int p, int row);
// "This is not a text file.": a project or source file that is not text was chosen.
void ShowNotTextFile(UserIo& io);
// After a click in the procedure list of the tab on show, once its selection is in the list state:
// View Code and Print follow whether an entry is selected.
void ProcListClick(Session& s);

// The file named item (a file-list item, compared without regard to case): its tab clicked, then the
// file. False when no file list holds it.
bool ChooseFile(Session& s, const QString& item);
// The procedure-list entry of the current file list, clicked: selected and made the current entry.
// False when the list has no such entry.
bool ChooseEntry(Session& s, const QString& entry);

// Clear All and Select All on the procedure list of the tab on show.
void ClearAll(Session& s);
void SelectAll(Session& s);
// A group button (Project, Objects, Index) pressed: it chooses the kind of the next print job.
void ChooseJobKind(Session& s, JobKind kind);
// Clear Group Buttons: none down; Print prints code. The kind last chosen stays recorded.
void ClearGroupButtons(Session& s);

// What the code viewer shows: the current entry of the current procedure list.
CodeView ViewCode(Session& s);

}  // namespace v32
