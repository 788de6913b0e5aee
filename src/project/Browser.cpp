// The tab strip: the Project page, one kind page per kind of source file, and the tab click that
// decides which toolbar commands are available.
#include "project/Browser.h"

#include <algorithm>

#include "common/Shell.h"
#include "common/Workspace.h"

namespace v32 {

namespace {

struct KindText {
    const char* caption;
    const char* label;
};

KindText kindText(FileKind kind) {
    switch (kind) {
    case FileKind::Forms: return {"Forms", "Frm"};
    case FileKind::Modules: return {"Procedure Modules", "Bas"};
    case FileKind::Classes: return {"Class Modules", "Cls"};
    }
    return {"", ""};
}

}  // namespace

void ResetBrowser(Workspace& ws) {
    ws.frontPage = 0;
    ws.lstProject.Clear();
    for (KindPage& page : ws.pages) {
        page.lstFrmBasCls.Clear();
        page.lstProcFunc.Clear();
    }
}

void AddKindTab(Workspace& ws, int tab, FileKind kind, int count) {
    if (tab < 2 || tab > 4) return;
    const KindText text = kindText(kind);
    const int at = std::min<int>(tab - 1, int(ws.tabs.size()));
    ws.tabs.insert(at, QString::fromLatin1(text.caption));
    KindPage& page = ws.pages[tab - 2];
    page.kindLabel = QString::fromLatin1(text.label);
    page.lblProjNum = QString::number(count);
}

void BuildKindTabs(Workspace& ws) {
    const ProjectModel& m = ws.project;
    while (ws.tabs.size() > 1) ws.tabs.removeLast();

    // Kind page position of each kind present, -1 for an absent kind.
    const FileKind kinds[3] = {FileKind::Forms, FileKind::Modules, FileKind::Classes};
    const int counts[3] = {m.FrmCount, m.BasCount, m.ClsCount};
    int position[3] = {-1, -1, -1};
    int tab = 2;
    for (int k = 0; k < 3; ++k) {
        if (m.KindPattern.size() > k && m.KindPattern.at(k) == '1') {
            position[k] = tab - 2;
            AddKindTab(ws, tab, kinds[k], counts[k]);
            ++tab;
        }
    }

    // An entry is listed by its ending only, so D:\A.FRM\util.bas goes to the code modules.
    QStringList items[3];
    for (const QString& entry : m.ProjectFileList) {
        const QString ending = entry.right(4).toUpper();
        int k = -1;
        if (ending == QLatin1String(".FRM")) k = 0;
        else if (ending == QLatin1String(".BAS")) k = 1;
        else if (ending == QLatin1String(".CLS")) k = 2;
        if (k >= 0 && position[k] >= 0) items[position[k]].append(entry.toLower());
    }
    for (int p = 0; p < 3; ++p) ws.pages[p].lstFrmBasCls.AddMany(items[p]);
}

void TabClick(Workspace& ws, int index) {
    if (index < 1 || index > 4) return;
    ws.frontPage = index - 1;
    ws.CurTab = index;

    if (index == 1) {
        if (!ws.ProjectOpen()) return;
        ApplyButtonMask(ws, QStringLiteral("0x0000101xxxx"));
        EnablePrint(ws, false);
    } else {
        EnablePrint(ws, ws.pages[ws.CurTab - 2].lstProcFunc.AnySelected());
        ApplyButtonMask(ws, QStringLiteral("xxxxxx000xxxx"));
    }
    ApplyButtonMask(ws, QStringLiteral("0x0000xxxxxxx"));
    if (ws.CurTab > 1 && ws.pages[ws.CurTab - 2].lstFrmBasCls.AnySelected()) {
        ws.CurList = ws.CurTab - 2;
        ApplyButtonMask(ws, QStringLiteral("1x111xxxxxxxx"));
    }
    ReleaseGroupButtons(ws);
    ws.io.ShowStatus(1, QString());
}

}  // namespace v32
