#pragma once
// One user's session with the program: the open project and its lists, what the commands' enabling
// depends on, the two Options switches, the recent projects and the print settings, over the
// settings store and the user. The window and varnel32-cli each hold one and run the workflows of
// this folder on it.
#include <QDate>
#include <QString>
#include <QStringList>

#include "model/Workspace.h"
#include "project/RecentProjects.h"
#include "session/CommandRules.h"
#include "settings/PrintSettings.h"

namespace v32 {

class SettingsStore;
class UserIo;
struct PrintArea;

struct Session {
    Session(SettingsStore& s, UserIo& u) : store(s), io(u) {}

    SettingsStore& store;
    UserIo& io;

    Workspace ws;                 // the open project and its lists
    CommandState commands;        // what the steps so far left of the commands' enabling
    RecentItems recent;           // the recent projects as the File menu lists them
    bool autoUpdate = false;      // the Automatic Update Notice switch
    PrintSettings printSettings;  // PrntContinuous is the continuous printing switch
    QDate printDate;              // the date page footers show; invalid: today
    QString settingsWarning;      // what status panel 1 last said about the settings file
    QStringList saveFailuresSaid; // the saves whose failure has been said in this run
    QString openFailure;          // why the last project could not be opened, as its message began
};

// The engine's part of loading the main window: Print and Update Compare Files disabled.
void LoadMainWindow(Session& s);
// Each time the main window becomes active: the no-project mask while no project is open, and the
// recent items and the two switches read afresh from the store (another program may have changed
// the settings file meanwhile).
void ActivateMainWindow(Session& s);
// Tells in status panel 1 what is wrong with the settings file when it differs from what was said
// last, so that each warning is said once however often the window is activated. Returns the
// warnings newly said.
QStringList ReportSettingsWarnings(Session& s, const PrintArea& area);

// Says, once per run for each thing saved, in status panel 1 and on standard error, that the settings
// file refused to save what ("The recent projects"), with the store's reason. Saves the user asked for
// in a dialog are told by the dialog's own message instead.
void ReportSaveFailure(Session& s, const QString& what);

// The Options switches: ticked or unticked and stored. A settings file that refuses the change
// is said, and the switch shows what the file still holds.
void ToggleAutoUpdate(Session& s);
void TogglePrntContinuous(Session& s);
void TogglePrntLineNumbers(Session& s);
void TogglePrntBoldKeywords(Session& s);

}  // namespace v32
