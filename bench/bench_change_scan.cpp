// The change scan of a large module: 2,000 procedures against a compare file in which 50 of them
// differ should take well under 100 ms.
#include "QuietIo.h"
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "model/Workspace.h"
#include "compare/ChangeScan.h"
#include "settings/SettingsStore.h"

namespace {

// Declarations, then `procs` procedures of nine lines each; every procedure whose number is a
// multiple of `changeEvery` gets a different body line (none when changeEvery is 0).
QByteArray module(int procs, int changeEvery, QStringList* headers) {
    QByteArray out = "Attribute VB_Name = \"Big\"\r\nOption Explicit\r\nDim Total As Long\r\n";
    static const char* const kinds[] = {"Private Sub ", "Public Function ", "Property Get ", "Sub "};
    static const char* const ends[] = {"End Sub", "End Function", "End Property", "End Sub"};
    for (int n = 0; n < procs; ++n) {
        // The same index picks the opening and closing words, so the two tables must stay in step.
        const int k = n % 4;
        // 7919 shares no factor with 100000, so the names stay distinct for up to 100,000
        // procedures, yet don't run in order: procedure 13 gives 102947, hence Proc2947.
        const QByteArray name = "Proc" + QByteArray::number((n * 7919) % 100000);
        const QByteArray header = QByteArray(kinds[k]) + name + " (a As Long, b As String)";
        // Taken without the line end, in file order, for the procedure list filled later.
        if (headers) headers->append(QString::fromLatin1(header));
        out += header + "\r\n";
        out += "    ' works out the total for " + name + "\r\n";
        out += "    Dim i As Long\r\n";
        out += "    For i = 1 To a\r\n";
        // The test for 0 comes first, as a remainder by 0 is undefined. With 2,000 procedures and
        // a step of 40, numbers 0, 40 and so on to 1960 differ: 50 in all.
        const bool changed = changeEvery > 0 && n % changeEvery == 0;
        out += changed ? "        Total = Total + 2 * i\r\n" : "        Total = Total + i\r\n";
        out += "    Next i\r\n";
        out += "\r\n";
        out += QByteArray(ends[k]) + "\r\n";
        out += "\r\n";
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as failure too.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void BM_ScanChangesBigModule(benchmark::State& state) {
    const int procs = int(state.range(0));
    const int changed = 50;
    QTemporaryDir dir;
    QStringList headers;
    // Both files get the same names and headers; only body lines differ. The count is exactly 50
    // only when procs is a multiple of 50: 2010 would also give a step of 40, but 51 changes.
    if (!writeFile(dir.filePath(QStringLiteral("Big.bas")), module(procs, procs / changed, &headers)) ||
        !writeFile(dir.filePath(QStringLiteral("Big.bld")), module(procs, 0, nullptr))) {
        state.SkipWithError("cannot write the files");
        return;
    }
    v32::SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
    QuietIo io;
    v32::Workspace ws;
    // The workspace is filled by hand, with no project file read, and outside the timed loop.
    ws.curDir = dir.path();
    ws.project.ProjDir = dir.path();
    ws.project.ProjectFileList << QStringLiteral("Big.bas");
    ws.pages[0].lstFrmBasCls.SelectOnly(ws.pages[0].lstFrmBasCls.Add(QStringLiteral("big.bas")));
    // The declarations entry comes first, so procedure n follows as entry n + 1 of this list.
    ws.pages[0].lstProcFunc.AddMany(QStringList{QStringLiteral("(declarations)")} + headers);

    for (auto _ : state) {
        v32::ScanChanges(ws, io);
        benchmark::DoNotOptimize(io.panel1);
    }
    // Checks the text left by the last scan, so that a quick but wrong scan is not reported as a
    // good time. The 50 is fixed here and must follow the constant above.
    if (io.panel1 != QStringLiteral("50 Files have changed.")) state.SkipWithError("unexpected scan result");
}
BENCHMARK(BM_ScanChangesBigModule)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
