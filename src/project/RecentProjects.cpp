#include "project/RecentProjects.h"

#include <algorithm>

#include "settings/SettingsStore.h"

namespace v32 {

namespace {
QString key(int k) { return QStringLiteral("LastProj%1").arg(k); }

void storeItem(SettingsStore& store, int k, const QString& text) {
    store.WriteSetting(kAppName, QStringLiteral("Project"), key(k), text);
}
}  // namespace

RecentItems ReadRecentProjects(const SettingsStore& store) {
    RecentItems items;
    for (int k = 1; k <= 4; ++k) items[k - 1] = store.ReadSetting(kAppName, QStringLiteral("Project"), key(k), QString());
    return items;
}

void UpdateRecent(SettingsStore& store, const RecentItems& shown, const QString& project, int pos, int fromList) {
    auto item = [&](int k) { return shown[k - 1]; };
    if (pos != 0 || fromList == 1) {
        // Only the items above the project's old place move down one.
        for (int k = std::min(pos, 4); k >= 1; --k)
            if (!item(k).isEmpty() && item(k) != project && k != 4) storeItem(store, k + 1, item(k));
    } else {
        // A project not in the list pushes every item down; the fourth drops off.
        for (int k = 3; k >= 1; --k) storeItem(store, k + 1, item(k));
    }
    storeItem(store, 1, project);
}

}  // namespace v32
