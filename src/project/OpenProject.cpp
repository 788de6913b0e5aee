// Opening a project: from the Open Project dialog's answer or from a recent-project item.
#include "project/OpenProject.h"

#include <QDir>

#include "common/Shell.h"
#include "common/Workspace.h"
#include "project/Browser.h"
#include "project/PathFunctions.h"
#include "project/ReadProject.h"
#include "scan/SourceReader.h"

namespace v32 {

namespace {

// The project's folder as a folder on this machine; "" when it does not exist.
QString resolveProjectFolder(const Workspace& ws, const QString& projPath) {
    QString folder = DirOf(projPath);
    if (folder.isEmpty() && projPath.startsWith('/')) folder = QStringLiteral("/");
    return PathResolver(ws.curDir).ResolveDir(folder);
}

// A project file is text: no NUL byte anywhere, and a first character below 127 as for source
// files. A file that cannot be read is left to the reader, which reports it as not found.
bool isTextProject(const Workspace& ws) {
    const QString onDisk = PathResolver(ws.curDir).ResolveFile(ws.project.ProjPath);
    QByteArray bytes;
    if (onDisk.isEmpty() || !ReadFileBytes(onDisk, bytes)) return true;
    return !bytes.contains('\0') && IsTextFile(onDisk);
}

bool reportNotText(Workspace& ws) {
    ws.io.Ask({.text = QStringLiteral("This is not a text file.\rFiles must be saved as text."),
               .title = QStringLiteral("File Error"),
               .buttons = Buttons::OK,
               .icon = Icon::None});
    ws.lblProject.clear();
    return false;
}

bool reportNotFound(Workspace& ws) {
    // The previous project goes before the message, so that nothing of it shows behind the box.
    ShowNoProject(ws);
    ws.io.Ask({.text = QStringLiteral("The selected file could not be found."),
               .title = QStringLiteral("Varnel"),
               .buttons = Buttons::OK,
               .icon = Icon::Stop});
    ws.lblProject.clear();  // no project counts as open
    return false;
}

}  // namespace

void ShowNoProject(Workspace& ws) {
    ResetBrowser(ws);
    // The path stays: it names the file that could not be opened.
    ProjectModel empty;
    empty.ProjPath = ws.project.ProjPath;
    empty.ProjDir = ws.project.ProjDir;
    ws.project = empty;
    ws.tabs = QStringList{QStringLiteral("Project")};
    for (KindPage& page : ws.pages) {
        page.kindLabel.clear();
        page.lblProjNum.clear();
        page.lblProjProc.clear();
        page.lblProjFunc.clear();
        page.lblProjProp.clear();
    }
    ws.CurTab = 0;
    ws.CurList = 0;
    ws.io.ShowStatus(1, QString());  // "The 3  marked modules were not found." spoke of the previous project
    ws.io.ShowStatus(2, QString());
    ApplyNoProjectMask(ws);
    EnablePrint(ws, false);
    ws.menu.mnuUpDtFiles = false;
    // The no-project mask leaves the Index button down; no print mode survives its project.
    ReleaseGroupButtons(ws);
    ws.groupButton = 0;
}

bool OpenProject(Workspace& ws, const QString& name) {
    if (name.isEmpty()) return false;  // the dialog was cancelled
    // The dialog returns a full path; a relative one (from the batch front end) is made full here,
    // before the current folder changes under it, so that it still names the same file afterwards
    // and works from the recent list.
    QString fileName = name;
    if (QDir::isRelativePath(fileName) && !fileName.startsWith('\\') && !(fileName.size() > 1 && fileName.at(1) == ':'))
        fileName = QDir::cleanPath(QDir(ws.curDir.isEmpty() ? QDir::currentPath() : ws.curDir).absoluteFilePath(fileName));
    ws.lblProject = fileName.toLower();
    ws.project.ProjPath = fileName;

    // There are no drives here; a folder that cannot be entered leaves the current one.
    const QString folder = resolveProjectFolder(ws, ws.project.ProjPath);
    if (!folder.isEmpty()) ws.curDir = folder;

    // Nothing of the previous project stays: the window shows what a first open of this one shows.
    ShowNoProject(ws);
    if (!isTextProject(ws)) return reportNotText(ws);
    if (!ReadProject(ws, ws.project.ProjPath)) return reportNotFound(ws);

    int pos = 0;
    for (int k = 1; k <= 4; ++k)
        if (ws.menu.mnuFileArray[k - 1] == ws.lblProject) pos = k;
    UpdateRecent(ws, pos, 0);
    return true;
}

bool OpenRecent(Workspace& ws, int index) {
    if (index < 0 || index > 3) return false;
    const QString item = ws.menu.mnuFileArray[index];
    if (item.isEmpty()) return false;  // an empty item is hidden and cannot be chosen
    ws.lblProject = item;
    ws.project.ProjPath = item;

    const QString folder = resolveProjectFolder(ws, ws.project.ProjPath);
    if (folder.isEmpty()) return reportNotFound(ws);
    ws.curDir = folder;

    ShowNoProject(ws);
    if (!isTextProject(ws)) return reportNotText(ws);
    if (!ReadProject(ws, ws.project.ProjPath)) return reportNotFound(ws);
    UpdateRecent(ws, index, 1);
    return true;
}

}  // namespace v32
