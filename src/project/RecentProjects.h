#pragma once
// The four most recent projects, kept in the settings store as LastProj1..LastProj4.
#include <array>

#include <QString>

namespace v32 {

class SettingsStore;

// Item k (0..3) is LastProj<k + 1>; "" for none (its menu item is hidden).
using RecentItems = std::array<QString, 4>;

RecentItems ReadRecentProjects(const SettingsStore& store);
// Makes project (as the project label shows it) the newest item. shown: the items as the menu showed
// them; pos: the project's place among them (1..4), 0 when it is not there; fromList: 1 when it was
// opened from its item.
void UpdateRecent(SettingsStore& store, const RecentItems& shown, const QString& project, int pos, int fromList);

}  // namespace v32
