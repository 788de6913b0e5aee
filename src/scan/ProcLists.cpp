#include "scan/ProcLists.h"

#include "common/SourceReader.h"
#include "common/UserIo.h"
#include "model/Workspace.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {
FileListing fileMissing(UserIo& io, KindPage& page, const QString& status) {
    io.Beep();
    page.lstProcFunc.Clear();
    io.ShowStatus(1, status);
    return {};
}
}  // namespace

FileListing ListProcs(Workspace& ws, UserIo& io, int p) {
    if (p < 0 || p >= kKindCount) return {};
    KindPage& page = ws.pages[p];
    const QString path = FindProjFile(ws.project, page.lstFrmBasCls.SelectedText());
    ws.CurList = p;
    io.ShowStatus(1, QString());

    const QString onDisk = path.isEmpty() ? QString() : PathResolver(ws.curDir).ResolveFile(path);
    if (!IsTextFile(onDisk)) return {.notText = true};
    if (path.isEmpty() || onDisk.isEmpty() || !FileExists(path, ws.curDir))
        return fileMissing(io, page, QStringLiteral("File could not be found."));
    // Read before any state changes, so a file that exists but cannot be read leaves the commands
    // as they were instead of listing a made-up "(declarations)".
    SourceFile file;
    if (!file.Open(onDisk)) return fileMissing(io, page, QStringLiteral("File could not be read."));

    FileListing listing{.listed = true, .formOrClass = HasObjects(path)};
    ws.trackers.BlockDone = false;

    page.lstProcFunc.Clear();
    ProcCounts counts;
    QStringList entries = ProcEntriesOf(file, path, counts);
    // The file's bytes go before the list is sorted and trimmed, which holds a long list twice for a
    // moment.
    file.Close();
    page.lstProcFunc.AddMany(std::move(entries));
    // The first entry becomes current but is not selected: View Code and Print wait for a choice.
    page.lstProcFunc.current = page.lstProcFunc.count() > 0 ? 0 : -1;

    page.counts = counts;
    return listing;
}

bool HasObjects(const QString& path) {
    const QString upPath = path.toUpper();
    return upPath.contains(QLatin1String(".FRM")) || upPath.contains(QLatin1String(".CLS")) || IsControlPath(path);
}

QStringList ProcEntriesOf(SourceFile& file, const QString& path, ProcCounts& counts, QStringList* headerLines) {
    int subs = 0, funcs = 0, props = 0;
    QStringList entries;
    const QString& decl = kDeclarationsEntry;
    const QString upPath = path.toUpper();

    QString line;
    file.ReadLine(line);  // an empty file leaves the first line empty
    if (upPath.contains(QLatin1String(".BAS")) && !IsProcHeader(line)) entries << decl;

    if (HasObjects(path)) {
        // Declarations exist when some column-one "END" line is followed by a non-empty line.
        while (file.ReadLine(line)) {
            if (!StartsWithEnd(line)) continue;
            if (!file.ReadLine(line)) break;
            if (!line.isEmpty()) {
                entries << decl;
                break;
            }
        }
    }

    file.Rewind();
    while (file.ReadLine(line)) {
        switch (ProcKindOf(line)) {
        case ProcKind::Sub: ++subs; break;
        case ProcKind::Function: ++funcs; break;
        case ProcKind::Property: ++props; break;
        case ProcKind::None: continue;
        }
        entries << TrimBlanks(line);
        if (headerLines) *headerLines << line;
    }
    counts = ProcCounts{subs, funcs, props};
    return entries;
}

}  // namespace v32
