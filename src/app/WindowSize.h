#pragma once
// The main window's size kept in the settings file between runs, in twips below the menu bar.
class QMainWindow;

namespace v32 {

class SettingsStore;

// The size stored last, never larger than the screen, and maximized when it was.
void RestoreWindowSize(QMainWindow& window, const SettingsStore& store);
// Stores the size the window has when not maximized, and whether it is; only what changed is written.
// False when the settings file refused the write.
bool SaveWindowSize(const QMainWindow& window, SettingsStore& store);

}  // namespace v32
