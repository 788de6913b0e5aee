#pragma once
// The four most recent projects, kept in the settings store as LastProj1..LastProj4.
#include <array>

#include <QString>

namespace v32 {

class SettingsStore;

// Item k (0..3) is LastProj<k + 1>; "" for none (its menu item is hidden).
using RecentItems = std::array<QString, 4>;

RecentItems ReadRecentProjects(const SettingsStore& store);
// Makes project (its path as it is on disk) the newest item: the items above its old place move
// down one, a project not listed pushes every item down and the fourth drops off. The list is read
// afresh and written whole in one step, with other copies of the program kept out meanwhile, so that
// copies opening projects at once never list one project twice. False when the store refused it.
bool UpdateRecent(SettingsStore& store, const QString& project);
// Whether item stands for project: the same path, or the path in lower case as earlier versions
// kept it, where no file of that exact name exists (on a disk that tells letter case apart, a file
// "ledger.vbp" beside "Ledger.vbp" is another project).
bool SameRecentProject(const QString& item, const QString& project);

}  // namespace v32
