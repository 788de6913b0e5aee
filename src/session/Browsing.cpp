/*
 * Carries out the user's moves through the open project: each updates the tab or the selections in
 * the workspace, then has the command rules turn buttons and menu entries on or off to match. Tabs
 * count from 1 and pages from 0, so page p is on tab p + 2, and tab 1 has no page. ChooseFile and
 * ChooseEntry replay the same clicks from a name.
 */
#include "session/Browsing.h"

#include "common/UserIo.h"
#include "scan/ProcLists.h"
#include "session/Session.h"

namespace v32 {

void TabClick(Session& s, int index) {
    if (index < 1 || index > kKindCount + 1) return;
    Workspace& ws = s.ws;
    ws.CurTab = index;
    // Without a project, tab 1 only becomes current; commands and status text stay as they are.
    if (index == 1 && !ws.ProjectOpen()) return;
    const KindPage* page = index > 1 ? &ws.pages[index - 2] : nullptr;
    const bool fileSelected = page && page->lstFrmBasCls.AnySelected();
    TabShown(s.commands, index, ws.ProjectOpen(), fileSelected, page && page->lstProcFunc.AnySelected());
    // CurList moves only to a page with a selected file, so passing through a tab without one
    // keeps the earlier list for ChooseEntry.
    if (fileSelected) ws.CurList = index - 2;
    s.io.ShowStatus(1, QString());
}

void FileListClick(Session& s, int p, int row) {
    if (p < 0 || p >= kKindCount) return;
    ListState& files = s.ws.pages[p].lstFrmBasCls;
    if (row < 0 || row >= files.count()) return;
    files.SelectOnly(row);
    const FileListing listing = ListProcs(s.ws, s.io, p);
    if (listing.notText) ShowNotTextFile(s.io);
    // When nothing was listed, the commands keep their state.
    if (listing.listed) FileListed(s.commands, listing.formOrClass, files.AnySelected());
}

void ShowNotTextFile(UserIo& io) {
    io.Ask({.text = QStringLiteral("This is not a text file.\rFiles must be saved as text."),
            .title = QStringLiteral("File Error"),
            .buttons = Buttons::OK,
            .icon = Icon::None});
}

void ProcListClick(Session& s) {
    if (const ListState* procs = s.ws.ShownProcList()) ProcsClicked(s.commands, procs->AnySelected());
}

bool ChooseFile(Session& s, const QString& item) {
    for (int p = 0; p < kKindCount; ++p) {
        const KindPage& page = s.ws.pages[p];
        if (!page.kind) continue;
        for (int i = 0; i < page.lstFrmBasCls.count(); ++i) {
            if (page.lstFrmBasCls.items[i].compare(item, Qt::CaseInsensitive) != 0) continue;
            // The tab comes first because TabShown turns the group buttons off, and FileListed may
            // then turn Objects on for a form or class.
            TabClick(s, p + 2);
            FileListClick(s, p, i);
            // True means the item was found, even if its procedures could not be listed.
            return true;
        }
    }
    return false;
}

bool ChooseEntry(Session& s, const QString& entry) {
    ListState& procs = s.ws.pages[s.ws.CurList].lstProcFunc;
    // Letter case counts here, unlike in ChooseFile, and the first of equal entries is taken.
    const int index = int(procs.items.indexOf(entry));
    if (index < 0) return false;
    // A click in the procedure list toggles the entry on and makes it current.
    procs.current = index;
    procs.SetSelected(index, true);
    ProcListClick(s);
    return true;
}

void ClearAll(Session& s) {
    if (ListState* procs = s.ws.ShownProcList())
        for (int i = procs->count() - 1; i >= 0; --i) procs->SetSelected(i, false);
    // Print goes off even with no list on show; View Code is not touched.
    EnablePrint(s.commands, false);
}

void SelectAll(Session& s) {
    if (ListState* procs = s.ws.ShownProcList())
        for (int i = procs->count() - 1; i >= 0; --i) procs->SetSelected(i, true);
    EnablePrint(s.commands, true);
}

void ChooseJobKind(Session& s, JobKind kind) { GroupButtonClicked(s.commands, kind); }

void ClearGroupButtons(Session& s) {
    ReleaseGroupButtons(s.commands);
    // Print goes off even while procedures are selected, until a later click turns it on again.
    EnablePrint(s.commands, false);
}

CodeView ViewCode(Session& s) { return ActivateCodeViewer(s.ws, s.io); }

}  // namespace v32
