// Reading a large project copied from Windows: 2,000 source files in several folders, named in the
// project file in other letter cases than on disk, with relative Windows paths.
#include "QuietIo.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "project/ReadProject.h"
#include "settings/SettingsStore.h"

namespace {

struct Folder {
    const char* onDisk;     // relative to the temporary folder
    const char* inProject;  // as the project file names it, relative to the project's folder
    const char* prefix;
    const char* ext;
    const char* key;
    int files;
};

constexpr Folder kFolders[] = {
    {"Proj/Forms", "FORMS", "FrmCustomer", "frm", "Form", 600},
    {"Proj/Modules", "modules", "ModTools", "BAS", "Module", 500},
    {"Proj/Classes/Data", "Classes\\DATA", "ClsRecord", "cls", "Class", 400},
    {"Shared/Lib", "..\\SHARED\\lib", "LibUtil", "bas", "Module", 500},
};

// Written once; every run reads the same project.
struct LargeProject {
    QTemporaryDir dir;
    QString projectFile;

    LargeProject() {
        QByteArray proj = "Type=Exe\r\nReference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE\r\n";
        for (const Folder& f : kFolders) {
            QDir().mkpath(dir.filePath(f.onDisk));
            for (int i = 0; i < f.files; ++i) {
                const QString name = QStringLiteral("%1%2.%3").arg(f.prefix).arg(i, 4, 10, QChar('0')).arg(f.ext);
                QFile out(dir.filePath(QStringLiteral("%1/%2").arg(f.onDisk, name)));
                if (out.open(QIODevice::WriteOnly)) out.write("Attribute VB_Name = \"x\"\r\n");
                // The project spells the name in other letter cases than the disk.
                const QString listed = (i % 2 ? name.toUpper() : name.toLower());
                proj += QStringLiteral("%1=%2%3; %4\\%5\r\n")
                            .arg(f.key, f.prefix)
                            .arg(i)
                            .arg(f.inProject, listed)
                            .toLatin1();
            }
        }
        proj += "Form=FORMS\\Missing.frm\r\nStartup=\"FrmCustomer0000\"\r\nVersionCompatible32=\"1\"\r\n";
        projectFile = dir.filePath("Proj/BIG.VBP");
        QFile out(projectFile);
        if (out.open(QIODevice::WriteOnly)) out.write(proj);
    }
};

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
