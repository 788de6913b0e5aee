#pragma once
// The open project, its lists and where the user is in them, with the state of the one scan or print
// job that runs over them: plain data that the engine reads and changes, and that the window and
// varnel32-cli show. What only the window needs (the page in front, status texts, scroll positions)
// is kept by the window.
#include <array>
#include <optional>

#include <QString>
#include <QStringList>

#include "model/FileKind.h"
#include "model/ListState.h"
#include "model/ProjectModel.h"
#include "model/TrackerState.h"

namespace v32 {

// The procedures counted in the file listed last.
struct ProcCounts {
    int subs = 0;
    int functions = 0;
    int properties = 0;
};

// One kind page (position 0..kKindCount - 1): the page of tab position + 2.
struct KindPage {
    std::optional<FileKind> kind;  // none: no tab shows the page
    int fileCount = 0;             // the files of the kind in the project
    ListState lstFrmBasCls;        // sorted, one selection
    ListState lstProcFunc;         // sorted, several selections
    std::optional<ProcCounts> counts;  // none: the counters are empty
    KindPage() { lstFrmBasCls.sorted = true; lstProcFunc.sorted = true; }
};

// The literal procedure-list entry of a file's declarations section.
inline const QString kDeclarationsEntry = QStringLiteral("(declarations)");

struct Workspace {
    ProjectModel project;
    QString curDir;                 // the current folder: relative project paths resolve against it
    QString lblProject;             // lower-case project path; empty while no project is open
    ListState lstProject;           // one row per project file line; a selected row marks a missing file
    std::array<KindPage, kKindCount> pages;  // the pages of the kinds present come first, in tab order
    int CurTab = 0;                 // the tab last clicked, 1..kKindCount + 1; 0 before the first click
    int CurList = 0;                // the position whose file list holds the current file
    TrackerState trackers;
    bool jobRunning = false;        // a scan or print job is letting window events run

    bool ProjectOpen() const { return !lblProject.isEmpty(); }
    // The selected entry of the current file list: the file that Update, Scan, View Code and Print use.
    QString SelectedFileEntry() const { return pages[CurList].lstFrmBasCls.SelectedText(); }
    // The procedure list of the tab on show; null on the Project tab and before the first click.
    ListState* ShownProcList() { return CurTab >= 2 && CurTab <= kKindCount + 1 ? &pages[CurTab - 2].lstProcFunc : nullptr; }
    // The tabs' captions: "Project", then one per kind present.
    QStringList TabCaptions() const;
};

}  // namespace v32
