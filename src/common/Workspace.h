#pragma once
// Everything the main window shows and the commands work on, kept without widgets so that the
// engine, the batch front end and the tests share one set of rules. The main window renders this
// state and writes the user's clicks back into it before it calls a command.
#include <array>

#include <QDate>
#include <QString>
#include <QStringList>

#include "model/ListState.h"
#include "common/UserIo.h"
#include "model/ProjectModel.h"
#include "model/TrackerState.h"
#include "settings/PrintSettings.h"

namespace v32 {

class SettingsStore;

// Toolbar buttons by number (1 and 16 are separators).
enum ToolButton {
    BtnOpen = 2, BtnUpdate = 3, BtnHelp = 4, BtnClearAll = 5, BtnSelectAll = 6, BtnScan = 7,
    BtnViewCode = 8, BtnProject = 9, BtnObjects = 10, BtnIndex = 11, BtnPrint = 12,
    BtnColors = 13, BtnMargins = 14, BtnHdrFtr = 15, BtnExit = 17
};

struct ToolbarState {
    std::array<bool, 18> enabled;  // index = button number; 0 unused
    std::array<bool, 18> pressed;
    ToolbarState() { enabled.fill(true); pressed.fill(false); }
};

struct MenuState {
    bool mnuPrnt = true;
    bool mnuUpDtFiles = true;
    bool mnuFnts = true;
    bool mnuHdrFtr = true;
    bool mnuMrgn = true;
    bool mnuPrtColor = true;
    bool mnuAutoUpDt = false;                 // tick: the Automatic Update Notice switch
    bool mnuPrntCont = false;                 // tick: print continuous code
    std::array<QString, 4> mnuFileArray;      // recent projects; an empty item is hidden
};

// One kind page (position 0..2) of the tab strip.
struct KindPage {
    QString kindLabel;     // "Frm", "Bas" or "Cls"
    QString lblProjNum;
    QString lblProjProc;
    QString lblProjFunc;
    QString lblProjProp;
    ListState lstFrmBasCls;  // sorted, one selection
    ListState lstProcFunc;   // sorted, several selections
    KindPage() { lstFrmBasCls.sorted = true; lstProcFunc.sorted = true; }
};

struct Workspace {
    Workspace(SettingsStore& s, UserIo& u) : store(s), io(u) {}

    SettingsStore& store;
    UserIo& io;

    ProjectModel project;
    QString curDir;                 // the current folder: relative project paths resolve against it
    QString lblProject;             // lower-case project path; empty while no project is open
    bool lstProjectVisible = false; // hidden until the first project has been read
    ListState lstProject;           // one row per project file line; a selected row marks a missing file
    QStringList tabs{QStringLiteral("Project")};  // captions, tab n at index n-1
    int frontPage = 0;              // Picture1(index) in front
    std::array<KindPage, 3> pages;
    int CurTab = 0;
    int CurList = 0;

    ToolbarState toolbar;
    MenuState menu;

    int groupButton = 0;            // the group button (9, 10, 11) last clicked; 0 for none
    PrintSettings printSettings;
    TrackerState trackers;
    bool jobRunning = false;        // a scan or print job is letting window events run
    QDate printDate;                // the date page footers show; invalid: today
    QString settingsWarning;        // what status panel 1 last said about the settings file

    bool ProjectOpen() const { return !lblProject.isEmpty(); }
    // The selected entry of the current file list: the file that Update, Scan, View Code and Print use.
    QString SelectedFileEntry() const { return pages[CurList].lstFrmBasCls.SelectedText(); }
};

}  // namespace v32
