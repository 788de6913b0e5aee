// The four most recent projects, kept in the settings store as LastProj1..LastProj4.
#include <algorithm>

#include "common/Shell.h"
#include "common/Workspace.h"
#include "project/OpenProject.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
void storeItem(Workspace& ws, int k, const QString& text) {
    ws.store.WriteSetting(kAppName, QStringLiteral("Project"), QStringLiteral("LastProj%1").arg(k), text);
}
}  // namespace

void UpdateRecent(Workspace& ws, int pos, int fromList) {
    // The items as the menu shows them before this update.
    const std::array<QString, 4> items = ws.menu.mnuFileArray;
    auto item = [&](int k) { return items[k - 1]; };

    if (pos != 0 || fromList == 1) {
        // Only the items above the project's old place move down one.
        for (int k = std::min(pos, 4); k >= 1; --k)
            if (!item(k).isEmpty() && item(k) != ws.lblProject && k != 4) storeItem(ws, k + 1, item(k));
    } else {
        // A project not in the list pushes every item down; the fourth drops off.
        for (int k = 3; k >= 1; --k) storeItem(ws, k + 1, item(k));
    }
    storeItem(ws, 1, ws.lblProject);
    RefreshRecentItems(ws);
}

}  // namespace v32
