// The change scan over two inputs: the first byte picks the kind of file, the rest is the source
// file, then "\0CMP\0", then its compare file. The scan runs against that compare file and then
// against an exact copy of the source, which must show no change at all.
#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "compare/ChangeScan.h"
#include "session/Comparing.h"
#include "compare/CompareFiles.h"
#include "scan/ProcLists.h"

using namespace v32;
using namespace v32fuzz;

namespace {

const char* const kNames[] = {"Fuzz.frm", "Fuzz.bas", "Fuzz.cls"};

int selectedCount(const ListState& list) {
    int n = 0;
    for (bool s : list.selected) n += s ? 1 : 0;
    return n;
}

// What the status bar and the Print command must say after a scan that left n entries selected.
QString scanOutcome(const Session& s, const QString& panel1, int n) {
    const Workspace& ws = s.ws;
    const QString expected = n == 0   ? QStringLiteral("No changes or additions.")
                             : n == 1 ? QStringLiteral("1 File has changed.")
                                      : QString::number(n) + QStringLiteral(" Files have changed.");
    if (ws.jobRunning) return QStringLiteral("the scan left the job flag set");
    if (panel1 != expected) return QStringLiteral("the status text does not match the selected entries");
    if (CommandEnabled(s, Command::Print, Place::Toolbar) != (n >= 1)) return QStringLiteral("Print does not follow the changed entries");
    return {};
}

}  // namespace

V32_FUZZ_ENTRY(change_scan) {
    if (size == 0) return {};
    const int p = data[0] % 3;
    const auto [source, compare] =
        SplitAt(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), QByteArray("\0CMP\0", 5));

    const QString folder = FreshFolder("change_scan");
    const QString entry = QString::fromLatin1(kNames[p]);
    WriteFile(folder + '/' + entry, source);
    const QString cmpFile = CmpFileName(folder, entry);
    WriteFile(cmpFile, compare);

    FuzzWorkspace f(folder);
    Workspace& ws = f.ws;
    ws.curDir = folder;
    ws.project.ProjDir = folder;
    SelectFile(ws, p, entry);
    ListProcs(ws, f.io, p);
    ListState& procs = ws.pages[p].lstProcFunc;
    const EntryList listed = procs.items;

    Scan(f.session);
    V32_CHECK(procs.items == listed, "the scan changed the procedure list");
    if (const QString failure = scanOutcome(f.session, f.io.panel1, selectedCount(procs)); !failure.isEmpty()) return failure;

    // Against an exact copy nothing has changed.
    WriteFile(cmpFile, source);
    procs.SelectOnly(-1);
    Scan(f.session);
    V32_CHECK(selectedCount(procs) == 0, "a scan against an exact copy found changes");
    if (const QString failure = scanOutcome(f.session, f.io.panel1, 0); !failure.isEmpty()) return failure;
    return {};
}
