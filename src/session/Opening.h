#pragma once
// Opening a project: from the Open Project dialog's answer, from a recent project, or nothing left
// of one.
#include <QString>

namespace v32 {

struct Session;

enum class Opened {
    NotTried,  // no name: the dialog was cancelled, or the recent item is empty
    Failed,    // the user was told why; no project is open
    Yes,
};

// The Open Project command after the file dialog returned fileName: the project read, the compare
// files offered when some are missing and the Automatic Update Notice is on, and the project made
// the newest recent project. "The selected file could not be found." when it cannot be read.
Opened OpenProject(Session& s, const QString& fileName);
// A click on recent item index (0..3).
Opened OpenRecent(Session& s, int index);
// Reads the project file at path (always ProjPath) into the session, its folder the current one,
// and what follows a read: the version kind in status panel 2 and the missing files in panel 1, the
// compare test and, when compare files are missing and the Automatic Update Notice is on, the offer
// to create them, and the Project and Index buttons. False, with nothing said, when the file cannot
// be read.
bool ReadProjectFile(Session& s, const QString& path);
// What the window shows once a project could not be opened, and before another one is read: no
// project at all. Only the Project tab with an empty list, no counts, empty status panels, the model
// emptied, no group button down and the commands of an open project disabled at once. The project
// label is left to the caller.
void ShowNoProject(Session& s);

}  // namespace v32
