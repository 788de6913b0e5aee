/*
 * Keeps a Session's switches, recent projects and settings-file messages in step with the settings
 * store. Activation reloads the store and replaces the session's copies; a toggle goes the other
 * way, writing the flipped value first and then taking into the session what storeSwitch returns.
 * The two reporting functions record in the session what they have said, so that repeats stay
 * quiet.
 */
#include "session/Session.h"

#include "common/UserIo.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"

namespace v32 {

namespace {
bool readSwitch(const Session& s, const char* key) {
    const QString section = QStringLiteral("StartUp");
    return ToBoolean(
        s.store.ReadSetting(kAppName, section, QLatin1String(key), PrintDefault(section, QLatin1String(key))));
}

// Stores an Options switch and gives back its state as stored: the new one, or, when the settings
// file refuses it, what the file still holds, after the message the dialogs give for a refused save.
bool storeSwitch(Session& s, const char* key, bool on, const QString& title) {
    if (s.store.WriteSetting(kAppName, QStringLiteral("StartUp"), QLatin1String(key), BooleanText(on))) return on;
    s.io.Ask(NotSavedMessage(s.store, title));
    // Read back instead of returning !on: the session's copy dates from the last activation or
    // toggle, so the stored value need not be the opposite of on.
    return readSwitch(s, key);
}
}  // namespace

void LoadMainWindow(Session& s) { WindowLoaded(s.commands); }

void ActivateMainWindow(Session& s) {
    if (!s.ws.ProjectOpen()) NoProjectShown(s.commands);
    // Must come before the reads below, which would otherwise take what the store loaded earlier.
    s.store.Reload();
    s.recent = ReadRecentProjects(s.store);
    s.autoUpdate = readSwitch(s, "AutoUpdat");
    s.printSettings.PrntContinuous = readSwitch(s, "PrntContinuous");
    s.printSettings.PrntLineNumbers = readSwitch(s, "PrntLineNumbers");
    s.printSettings.PrntBoldKeywords = readSwitch(s, "PrntBoldKeywords");
}

QStringList ReportSettingsWarnings(Session& s, const PrintArea& area) {
    const QStringList warnings = SettingsWarnings(s.store, area);
    const QString joined = warnings.join(QStringLiteral("  "));
    if (joined == s.settingsWarning) return {};
    // Kept even when empty, so that a warning that goes away and later returns is said again.
    s.settingsWarning = joined;
    if (!joined.isEmpty()) s.io.ShowStatus(1, joined);
    return warnings;
}

void ReportSaveFailure(Session& s, const QString& what) {
    if (s.saveFailuresSaid.contains(what)) return;
    s.saveFailuresSaid.append(what);
    // The three texts go into one arg call, so that a percent sign followed by a digit in the path
    // or the reason is not taken for a place marker.
    const QString text = QStringLiteral("%1 could not be saved: the settings file %2 cannot be written%3.")
                             .arg(what, s.store.path(),
                                  s.store.writeError().isEmpty() ? QString() : QStringLiteral(": ") + s.store.writeError());
    s.io.ShowStatus(1, text);
    s.io.ReportError(text);
}

void ToggleAutoUpdate(Session& s) {
    s.autoUpdate = storeSwitch(s, "AutoUpdat", !s.autoUpdate, QStringLiteral("Automatic Update Notice"));
}

void TogglePrntContinuous(Session& s) {
    s.printSettings.PrntContinuous =
        storeSwitch(s, "PrntContinuous", !s.printSettings.PrntContinuous, QStringLiteral("Print continuous code"));
}

void TogglePrntLineNumbers(Session& s) {
    s.printSettings.PrntLineNumbers =
        storeSwitch(s, "PrntLineNumbers", !s.printSettings.PrntLineNumbers, QStringLiteral("Print Line Numbers"));
}

void TogglePrntBoldKeywords(Session& s) {
    s.printSettings.PrntBoldKeywords =
        storeSwitch(s, "PrntBoldKeywords", !s.printSettings.PrntBoldKeywords, QStringLiteral("Print Keywords Bold"));
}

}  // namespace v32
