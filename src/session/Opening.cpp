// Opening a project: from the Open Project dialog's answer or from a recent-project item.
#include "session/Opening.h"

#include <QDir>

#include "common/UserIo.h"
#include "compare/CompareFiles.h"
#include "project/Browser.h"
#include "project/PathResolver.h"
#include "project/ReadProject.h"
#include "session/Browsing.h"
#include "session/Session.h"

namespace v32 {

namespace {

Opened reportNotText(Session& s) {
    s.openFailure = QStringLiteral("This is not a text file.");
    ShowNotTextFile(s.io);
    s.ws.lblProject.clear();
    return Opened::Failed;
}

Opened reportNotFound(Session& s) {
    // The previous project goes before the message, so that nothing of it shows behind the box.
    ShowNoProject(s);
    s.openFailure = QStringLiteral("The selected file could not be found.");
    s.io.Ask({.text = QStringLiteral("The selected file could not be found."),
              .title = QStringLiteral("Varnel"),
              .buttons = Buttons::OK,
              .icon = Icon::Stop});
    s.ws.lblProject.clear();  // no project counts as open
    return Opened::Failed;
}

// Reads the project named by the label and ProjPath, whose folder is the current one now.
Opened readProject(Session& s) {
    Workspace& ws = s.ws;
    s.openFailure.clear();
    // Nothing of the previous project stays: the window shows what a first open of this one shows.
    ShowNoProject(s);
    if (!IsTextProject(ws.curDir, ws.project.ProjPath)) return reportNotText(s);
    if (!ReadProjectFile(s, ws.project.ProjPath)) return reportNotFound(s);
    // The label and the recent list name the file as it is on disk: a recent item kept in lower
    // case by an earlier version, or a name typed in another case, becomes the file's own name.
    const QString onDisk = PathResolver(ws.curDir).ResolveFile(ws.project.ProjPath);
    if (!onDisk.isEmpty()) ws.lblProject = ws.project.ProjPath = onDisk;
    return Opened::Yes;
}

void makeNewest(Session& s) {
    if (!UpdateRecent(s.store, s.ws.lblProject)) ReportSaveFailure(s, QStringLiteral("The recent projects"));
    s.recent = ReadRecentProjects(s.store);
}

}  // namespace

bool ReadProjectFile(Session& s, const QString& path) {
    Workspace& ws = s.ws;
    if (!ReadProject(ws, path)) return false;
    const ProjectModel& m = ws.project;
    // Panel 2 follows the version kind from the first line on; an empty file leaves it.
    if (ws.lstProject.count() > 0) s.io.ShowStatus(2, m.ProjVer);
    if (m.MissingCount > 0) s.io.ShowStatus(1, QStringLiteral("The %1  marked modules were not found.").arg(m.MissingCount));
    ws.project.CompareOK = HasCmpFiles(ws);
    if (!ws.project.CompareOK && s.autoUpdate) OfferCmpFiles(ws, s.io);
    ProjectRead(s.commands);
    return true;
}

void ShowNoProject(Session& s) {
    Workspace& ws = s.ws;
    ResetBrowser(ws);
    // The path stays: it names the file that could not be opened.
    ProjectModel empty;
    empty.ProjPath = ws.project.ProjPath;
    empty.ProjDir = ws.project.ProjDir;
    ws.project = empty;
    for (KindPage& page : ws.pages) {
        page.kind.reset();
        page.fileCount = 0;
        page.counts.reset();
    }
    ws.CurTab = 0;
    ws.CurList = 0;
    s.io.ShowStatus(1, QString());  // "The 3  marked modules were not found." spoke of the previous project
    s.io.ShowStatus(2, QString());
    ProjectClosed(s.commands);
}

Opened OpenProject(Session& s, const QString& name) {
    if (name.isEmpty()) return Opened::NotTried;  // the dialog was cancelled
    Workspace& ws = s.ws;
    // The dialog returns a full path; a relative one (from the batch front end) is made full here,
    // before the current folder changes under it, so that it still names the same file afterwards
    // and works from the recent list.
    QString fileName = name;
    if (QDir::isRelativePath(fileName) && !fileName.startsWith('\\') && !(fileName.size() > 1 && fileName.at(1) == ':'))
        fileName = QDir::cleanPath(QDir(ws.curDir.isEmpty() ? QDir::currentPath() : ws.curDir).absoluteFilePath(fileName));
    ws.lblProject = fileName;
    ws.project.ProjPath = fileName;

    // There are no drives here; a folder that cannot be entered leaves the current one.
    const QString folder = ProjectFolder(ws.curDir, ws.project.ProjPath);
    if (!folder.isEmpty()) ws.curDir = folder;

    const Opened opened = readProject(s);
    if (opened == Opened::Yes) makeNewest(s);
    return opened;
}

Opened OpenRecent(Session& s, int index) {
    if (index < 0 || index > 3) return Opened::NotTried;
    const QString item = s.recent[index];
    if (item.isEmpty()) return Opened::NotTried;  // an empty item is hidden and cannot be chosen
    Workspace& ws = s.ws;
    ws.lblProject = item;
    ws.project.ProjPath = item;

    const QString folder = ProjectFolder(ws.curDir, ws.project.ProjPath);
    if (folder.isEmpty()) return reportNotFound(s);
    ws.curDir = folder;

    const Opened opened = readProject(s);
    if (opened == Opened::Yes) makeNewest(s);
    return opened;
}

}  // namespace v32
