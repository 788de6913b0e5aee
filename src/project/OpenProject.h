#pragma once
#include <QString>

namespace v32 {

struct Workspace;

// The Open Project command after the file dialog returned fileName (a non-empty path). Shows
// "The selected file could not be found." and returns false when the project cannot be read.
bool OpenProject(Workspace& ws, const QString& fileName);
// Click on recent item index (0..3).
bool OpenRecent(Workspace& ws, int index);
void UpdateRecent(Workspace& ws, int pos, int fromList);
// What the window shows once a project could not be opened, and before another one is read: no
// project at all. Only the Project tab with an empty list, no counts, empty status panels, the model
// emptied, no group button down and the commands of an open project disabled at once. The project
// label is left to the caller.
void ShowNoProject(Workspace& ws);

}  // namespace v32
