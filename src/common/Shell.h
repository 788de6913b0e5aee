#pragma once
// The shell's own rules over the workspace: toolbar enabling, the main window's load and
// activation, and the commands that live in the shell itself.
#include <QString>

namespace v32 {

struct Workspace;

// Applies a 13-character mask to buttons 3..15: '0' disables (and releases 9 and 10), '1' enables,
// anything else leaves the button as it is.
void ApplyButtonMask(Workspace& ws, const QString& mask);
void EnablePrint(Workspace& ws, bool flag);
void ReleaseGroupButtons(Workspace& ws);

// The engine's part of loading the main window (Print and Update disabled, Project list hidden,
// Project page in front).
void LoadMainWindow(Workspace& ws);
// Each time the main window becomes active: no-project mask, recent items and the two switches,
// read afresh from the store (another program may have changed the settings file meanwhile).
void ActivateMainWindow(Workspace& ws);
// The toolbar and menus while no project is open: the mask "0x00000000111" and the settings items.
void ApplyNoProjectMask(Workspace& ws);
// Refills the four recent-project items from the store.
void RefreshRecentItems(Workspace& ws);

void ClearAll(Workspace& ws);
void SelectAll(Workspace& ws);
// Project (9), Objects (10), Index (11): the group presses the button and releases the others.
void PressGroupButton(Workspace& ws, int button);
void ClearGroupButtons(Workspace& ws);
void TogglePrntContinuous(Workspace& ws);
void ToggleAutoUpdate(Workspace& ws);

// Commands that would start another scan or job, or change the lists a job reads, are disabled
// while a job lets window events run.
bool CommandAllowedDuringJob(int button);

}  // namespace v32
