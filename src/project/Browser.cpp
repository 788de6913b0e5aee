// The lists of the tab strip: the Project page and one kind page per kind of source file.
#include "project/Browser.h"

#include "model/Workspace.h"

namespace v32 {

void ResetBrowser(Workspace& ws) {
    ws.lstProject.Clear();
    for (KindPage& page : ws.pages) {
        page.lstFrmBasCls.Clear();
        page.lstProcFunc.Clear();
    }
}

void AddKindTab(Workspace& ws, int tab, FileKind kind, int count) {
    if (tab < 2 || tab > kKindCount + 1) return;
    KindPage& page = ws.pages[tab - 2];
    page.kind = kind;
    page.fileCount = count;
}

void BuildKindTabs(Workspace& ws) {
    const ProjectModel& m = ws.project;
    for (KindPage& page : ws.pages) page.kind.reset();

    // Kind page position of each kind present, -1 for an absent kind. Forms, code modules and class
    // modules follow KindPattern; controls come last, when there are any.
    const FileKind kinds[kKindCount] = {FileKind::Forms, FileKind::Modules, FileKind::Classes, FileKind::Controls};
    const int counts[kKindCount] = {m.FrmCount, m.BasCount, m.ClsCount, m.CtlCount};
    const QString pattern = m.KindPattern + (m.CtlCount > 0 ? '1' : '0');
    int position[kKindCount] = {-1, -1, -1, -1};
    int tab = 2;
    for (int k = 0; k < kKindCount; ++k) {
        if (pattern.size() > k && pattern.at(k) == '1') {
            position[k] = tab - 2;
            AddKindTab(ws, tab, kinds[k], counts[k]);
            ++tab;
        }
    }

    // An entry is listed by its ending, so D:\A.FRM\util.bas goes to the code modules. One that ends
    // otherwise (m.bas.bld) is listed under each kind it is counted in, so that every file counted on
    // a page can be chosen there.
    static const QLatin1String endings[] = {QLatin1String(".FRM"), QLatin1String(".BAS"), QLatin1String(".CLS")};
    QStringList items[kKindCount];
    auto list = [&](int k, const QString& entry) {
        if (position[k] >= 0) items[position[k]].append(entry.toLower());
    };
    for (const QString& entry : m.ProjectFileList) {
        const QString ending = entry.right(4).toUpper();
        int k = -1;
        for (int i = 0; i < 3; ++i)
            if (ending == endings[i]) k = i;
        if (k < 0 && IsControlPath(entry)) k = 3;
        if (k >= 0) {
            list(k, entry);
            continue;
        }
        const QString upper = entry.toUpper();
        for (int i = 0; i < 3; ++i)
            if (upper.contains(endings[i])) list(i, entry);
    }
    for (int p = 0; p < kKindCount; ++p) ws.pages[p].lstFrmBasCls.AddMany(items[p]);
}

}  // namespace v32
