// Listing the procedures of a large code module: a 100,000-line module should list well under 100 ms.
#include "QuietIo.h"
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "model/Workspace.h"
#include "scan/ProcLists.h"
#include "settings/SettingsStore.h"

namespace {

// A module of about `lines` lines: declarations, then procedures of eight lines each, in an order
// that the sorted list has to rearrange.
QByteArray bigModule(int lines) {
    QByteArray out = "Attribute VB_Name = \"Big\"\r\nOption Explicit\r\nDim Total As Long\r\n";
    // The two arrays pair by index, so a new kind needs its closing line at the same place in ends
    // and a larger modulus for k.
    static const char* const kinds[] = {"Private Sub ", "Public Function ", "Property Get ", "Sub "};
    static const char* const ends[] = {"End Sub", "End Function", "End Property", "End Sub"};
    // The count starts at 3 for the header lines and grows by 8 per procedure, so the last one may
    // overshoot: 100000 gives 12500 procedures and 100003 lines.
    for (int n = 0, written = 3; written < lines; ++n, written += 8) {
        const int k = n % 4;
        // 7919 shares no factor with 100000, so names stay distinct for the first 100000
        // procedures while jumping about: n = 12 gives Proc95028, n = 13 gives Proc2947.
        const QByteArray name = "Proc" + QByteArray::number((n * 7919) % 100000);
        out += "   " + QByteArray(kinds[k]) + name + " (a As Long, b As String)\r\n";
        out += "    ' works out the total for " + name + "\r\n";
        out += "    Dim i As Long\r\n";
        out += "    For i = 1 To a\r\n";
        out += "        Total = Total + i\r\n";
        out += "    Next i\r\n";
        out += "\r\n";
        out += QByteArray(ends[k]) + "\r\n";
    }
    return out;
}

// Setup runs once, outside the timed loop; each iteration then lists the same file again.
void BM_ListProcsBigModule(benchmark::State& state) {
    QTemporaryDir dir;
    {
        // The inner block closes the file, which flushes it to disk before ListProcs runs.
        QFile f(dir.filePath(QStringLiteral("Big.bas")));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the module");
            return;
        }
        f.write(bigModule(int(state.range(0))));
    }
    v32::SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    QuietIo io;
    v32::Workspace ws;
    ws.curDir = dir.path();
    ws.project.ProjectFileList << QStringLiteral("Big.bas");
    ws.pages[0].lstFrmBasCls.SelectOnly(ws.pages[0].lstFrmBasCls.Add(QStringLiteral("big.bas")));

    for (auto _ : state) {
        v32::ListProcs(ws, io, 0);
        benchmark::DoNotOptimize(ws.pages[0].lstProcFunc.items.size());
    }
    // Read after the loop, so it adds nothing to the measured time.
    state.counters["entries"] = double(ws.pages[0].lstProcFunc.count());
}
BENCHMARK(BM_ListProcsBigModule)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
