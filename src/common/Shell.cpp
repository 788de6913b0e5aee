/*
 * Changes the workspace's toolbar, menu and list state in response to commands and window
 * activation; it draws nothing itself. Settings reach the menu ticks through the store, and the
 * continuous-print switch is also copied into the print settings, so the two must change together.
 * The selection and group-button commands finish by setting Print through one shared helper.
 */
#include "common/Shell.h"

#include "common/Workspace.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"

namespace v32 {

namespace {
QString readWithSchemaDefault(const Workspace& ws, const char* section, const char* key) {
    return ws.store.ReadSetting(kAppName, QLatin1String(section), QLatin1String(key),
                                PrintDefault(QLatin1String(section), QLatin1String(key)));
}
}  // namespace

// Character 0 belongs to button 3, so "0x00000000111" disables 3, leaves 4 alone at the "x",
// disables 5 to 12 and enables 13 to 15. A shorter mask leaves the remaining buttons unchanged.
void ApplyButtonMask(Workspace& ws, const QString& mask) {
    const QString m = mask.trimmed();
    for (int b = 3; b <= 15; ++b) {
        const int pos = b - 3;
        if (pos >= m.size()) break;
        const QChar c = m.at(pos);
        if (c == '0') {
            ws.toolbar.enabled[b] = false;
            if (b == BtnProject || b == BtnObjects) ws.toolbar.pressed[b] = false;
        } else if (c == '1') {
            ws.toolbar.enabled[b] = true;
        }
    }
}

// The toolbar button and the menu item are two flags for one command; setting both here keeps them
// in step.
void EnablePrint(Workspace& ws, bool flag) {
    ws.toolbar.enabled[BtnPrint] = flag;
    ws.menu.mnuPrnt = flag;
}

void ReleaseGroupButtons(Workspace& ws) {
    for (int b : {BtnProject, BtnObjects, BtnIndex}) ws.toolbar.pressed[b] = false;
}

void LoadMainWindow(Workspace& ws) {
    ws.tabs = QStringList{QStringLiteral("Project")};
    ws.menu.mnuUpDtFiles = false;
    ws.menu.mnuPrnt = false;
    ws.lstProjectVisible = false;
    ws.frontPage = 0;
}

void RefreshRecentItems(Workspace& ws) {
    for (int k = 1; k <= 4; ++k)
        ws.menu.mnuFileArray[k - 1] =
            ws.store.ReadSetting(kAppName, QStringLiteral("Project"), QStringLiteral("LastProj%1").arg(k), QString());
}

void ApplyNoProjectMask(Workspace& ws) {
    ApplyButtonMask(ws, QStringLiteral("0x00000000111"));
    ws.menu.mnuFnts = ws.menu.mnuMrgn = ws.menu.mnuHdrFtr = ws.menu.mnuPrtColor = true;
}

void ActivateMainWindow(Workspace& ws) {
    if (!ws.ProjectOpen()) ApplyNoProjectMask(ws);
    // Reload must precede the reads below, or they would show values from before another program's
    // change.
    ws.store.Reload();
    RefreshRecentItems(ws);
    ws.menu.mnuAutoUpDt = ToBoolean(readWithSchemaDefault(ws, "StartUp", "AutoUpdat"));
    ws.menu.mnuPrntCont = ToBoolean(readWithSchemaDefault(ws, "StartUp", "PrntContinuous"));
    ws.printSettings.PrntContinuous = ws.menu.mnuPrntCont;
}

void ClearAll(Workspace& ws) {
    // Tabs 2 to 4 map to pages 0 to 2. On other tabs no list is touched, but Print still changes.
    if (ws.CurTab >= 2 && ws.CurTab <= 4) {
        ListState& list = ws.pages[ws.CurTab - 2].lstProcFunc;
        for (int i = list.count() - 1; i >= 0; --i) list.SetSelected(i, false);
    }
    EnablePrint(ws, false);
}

void SelectAll(Workspace& ws) {
    if (ws.CurTab >= 2 && ws.CurTab <= 4) {
        ListState& list = ws.pages[ws.CurTab - 2].lstProcFunc;
        for (int i = list.count() - 1; i >= 0; --i) list.SetSelected(i, true);
    }
    EnablePrint(ws, true);
}

void PressGroupButton(Workspace& ws, int button) {
    // The range check also keeps the index inside the pressed array.
    if (button < BtnProject || button > BtnIndex) return;
    // Releasing all three first leaves exactly one of the group pressed.
    ReleaseGroupButtons(ws);
    ws.toolbar.pressed[button] = true;
    ws.groupButton = button;
    EnablePrint(ws, true);
}

// groupButton keeps the last button clicked; only the pressed states and Print are reset.
void ClearGroupButtons(Workspace& ws) {
    ReleaseGroupButtons(ws);
    EnablePrint(ws, false);
}

namespace {
// Stores an Options switch and gives back its state as stored: the new one, or, when the settings
// file refuses it, what the file still holds, after the message the dialogs give for a refused save.
bool storeSwitch(Workspace& ws, const char* key, bool on, const QString& title) {
    if (ws.store.WriteSetting(kAppName, QStringLiteral("StartUp"), QLatin1String(key), BooleanText(on))) return on;
    ws.io.Ask(NotSavedMessage(ws.store, title));
    // Rereading lets the caller's tick fall back to the stored value instead of showing a change
    // that was not saved.
    return ToBoolean(readWithSchemaDefault(ws, "StartUp", key));
}
}  // namespace

void TogglePrntContinuous(Workspace& ws) {
    ws.menu.mnuPrntCont =
        storeSwitch(ws, "PrntContinuous", !ws.menu.mnuPrntCont, QStringLiteral("Print continuous code"));
    // Copied from the tick after storing, so a refused save leaves printing and menu in agreement.
    ws.printSettings.PrntContinuous = ws.menu.mnuPrntCont;
}

void ToggleAutoUpdate(Workspace& ws) {
    ws.menu.mnuAutoUpDt = storeSwitch(ws, "AutoUpdat", !ws.menu.mnuAutoUpDt, QStringLiteral("Automatic Update Notice"));
}

bool CommandAllowedDuringJob(int button) {
    switch (button) {
    case BtnHelp: case BtnColors: case BtnMargins: case BtnHdrFtr: case BtnExit:
        return true;
    // Refusing by default means a newly added button stays blocked during a job until it is listed
    // above.
    default:
        return false;
    }
}

}  // namespace v32
