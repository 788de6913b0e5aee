#include "scan/ProcLists.h"

#include "common/Shell.h"
#include "common/Workspace.h"
#include "project/PathFunctions.h"
#include "scan/ProcRecognition.h"
#include "scan/SourceReader.h"

namespace v32 {

namespace {
bool startsWithEnd(const QString& line) {
    if (line.size() < 3) return false;
    auto up = [&](int i) {
        const char16_t c = line.at(i).unicode();
        return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
    };
    return up(0) == u'E' && up(1) == u'N' && up(2) == u'D';
}

// Blanks are spaces only; tabs stay.
QString trimBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

void fileMissing(Workspace& ws, KindPage& page, const QString& status) {
    ws.io.Beep();
    page.lstProcFunc.Clear();
    ws.panel1 = status;
}
}  // namespace

void ListProcs(Workspace& ws, int p) {
    if (p < 0 || p > 2) return;
    KindPage& page = ws.pages[p];
    const QString path = FindProjFile(ws.project, page.lstFrmBasCls.SelectedText());
    ws.CurList = p;
    ws.panel1.clear();

    const QString onDisk = path.isEmpty() ? QString() : PathResolver(ws.curDir).ResolveFile(path);
    if (!IsTextFile(onDisk)) {
        ws.io.Ask({.text = QStringLiteral("This is not a text file.\rFiles must be saved as text."),
                   .title = QStringLiteral("File Error"),
                   .buttons = Buttons::OK,
                   .icon = Icon::None});
        return;
    }
    if (path.isEmpty() || onDisk.isEmpty() || !FileExists(path, ws.curDir)) {
        fileMissing(ws, page, QStringLiteral("File could not be found."));
        return;
    }
    // Read before any state changes, so a file that exists but cannot be read leaves the commands
    // as they were instead of listing a made-up "(declarations)".
    SourceFile file;
    if (!file.Open(onDisk)) {
        fileMissing(ws, page, QStringLiteral("File could not be read."));
        return;
    }

    ws.menu.mnuUpDtFiles = true;
    ApplyButtonMask(ws, QStringLiteral("xx1110xxxxxxx"));
    ws.menu.mnuPrnt = false;
    ws.trackers.BlockDone = false;

    int subs = 0, funcs = 0, props = 0;
    page.lstProcFunc.Clear();
    QStringList entries;
    const QString decl = QStringLiteral("(declarations)");
    const QString upPath = path.toUpper();

    QString line;
    file.ReadLine(line);  // an empty file leaves the first line empty
    if (upPath.contains(QLatin1String(".BAS")) && !IsProcHeader(line)) entries << decl;

    if (upPath.contains(QLatin1String(".FRM")) || upPath.contains(QLatin1String(".CLS"))) {
        // Declarations exist when some column-one "END" line is followed by a non-empty line.
        while (file.ReadLine(line)) {
            if (!startsWithEnd(line)) continue;
            if (!file.ReadLine(line)) break;
            if (!line.isEmpty()) {
                entries << decl;
                break;
            }
        }
        ws.toolbar.enabled[BtnObjects] = true;
    }

    file.Rewind();
    while (file.ReadLine(line)) {
        switch (ProcKindOf(line)) {
        case ProcKind::Sub: ++subs; break;
        case ProcKind::Function: ++funcs; break;
        case ProcKind::Property: ++props; break;
        case ProcKind::None: continue;
        }
        entries << trimBlanks(line);
    }
    page.lstProcFunc.AddMany(std::move(entries));
    // The first entry becomes current but is not selected: View Code and Print wait for a choice.
    page.lstProcFunc.current = page.lstProcFunc.count() > 0 ? 0 : -1;
    file.Close();

    ws.toolbar.enabled[BtnUpdate] = false;
    if (page.lstFrmBasCls.AnySelected()) ws.toolbar.enabled[BtnUpdate] = true;

    page.lblProjProc = QString::number(subs);
    page.lblProjFunc = QString::number(funcs);
    page.lblProjProp = QString::number(props);
}

void ProcListClick(Workspace& ws) {
    if (ws.CurTab < 2 || ws.CurTab > 4) return;
    const bool any = ws.pages[ws.CurTab - 2].lstProcFunc.AnySelected();
    ws.toolbar.enabled[BtnViewCode] = any;
    EnablePrint(ws, any);
}

}  // namespace v32
