/*
 * Keeps a four-place list in the settings store. UpdateRecent puts the project first, then the
 * stored items that SameRecentProject does not match with it, and writes all four places in one
 * call.
 */
#include "project/RecentProjects.h"

#include <sys/stat.h>

#include "common/NativeName.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
const QString kSection = QStringLiteral("Project");
QString key(int k) { return QStringLiteral("LastProj%1").arg(k); }
}  // namespace

RecentItems ReadRecentProjects(const SettingsStore& store) {
    RecentItems items;
    for (int k = 1; k <= 4; ++k) items[k - 1] = store.ReadSetting(kAppName, kSection, key(k), QString());
    return items;
}

bool SameRecentProject(const QString& item, const QString& project) {
    if (item == project) return true;
    if (item.isEmpty() || item != project.toLower()) return false;
    // lstat tests the name itself, so even a link that leads nowhere counts as a file and keeps
    // the two apart.
    struct stat st {};
    return ::lstat(EncodeNativeName(item).constData(), &st) != 0;
}

bool UpdateRecent(SettingsStore& store, const QString& project) {
    const SettingsStore::Lock lock(store);
    store.Reload();
    const RecentItems stored = ReadRecentProjects(store);
    // The project on top, then the others in their order; empty items keep their places.
    QList<QString> items{project};
    for (const QString& item : stored)
        if (!SameRecentProject(item, project)) items.append(item);
    QList<SettingsStore::Write> writes;
    // A fifth item is left out, and value() gives "" past the end. With A, B, C, D stored, opening
    // C writes C, A, B, D.
    for (int k = 1; k <= 4; ++k) writes.append({kSection, key(k), items.value(k - 1)});
    return store.WriteSettings(kAppName, writes);
}

}  // namespace v32
