// Reading a large project copied from Windows: 2,000 source files in several folders, named in the
// project file in other letter cases than on disk, with relative Windows paths.
#include "LargeProject.h"
#include "QuietIo.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "project/ReadProject.h"
#include "settings/SettingsStore.h"

namespace {

void BM_ReadProject(benchmark::State& state) {
    static LargeProject project;
    QTemporaryDir settingsDir;
    v32::SettingsStore store(settingsDir.filePath("settings.ini"));
    QuietIo io;
    v32::Workspace ws;
    ws.curDir = project.dir.filePath("Proj");
    ws.project.ProjPath = project.projectFile;
    for (auto _ : state) {
        const bool ok = v32::ReadProject(ws, project.projectFile);
        benchmark::DoNotOptimize(ok);
    }
    if (ws.project.FileCount != 2000 || ws.project.MissingCount != 1) state.SkipWithError("project not read as written");
    state.counters["files"] = ws.project.FileCount;
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
