// Limits: opening a project and listing a file's procedures on inputs far beyond any real project:
// a 50 MB source file, a file whose only line holds 1,000,000 characters, and a project of 20,000
// files; once through the engine alone, once through the main window (offscreen), which also fills
// and measures its list boxes. Each run happens in a child process, so that a crash is reported
// instead of ending the benchmark, and the child's peak memory can be set against the size of the
// input. Peak memory counts from a warmed-up state: the same steps done once on a small project.
//
// Counters: input_MB (bytes on disk), peak_MB (peak resident memory the run added), peak_per_input
// (the two divided), entries (procedure list or file list length).
#include "QuietIo.h"
#include "Resident.h"
#include <benchmark/benchmark.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "model/Workspace.h"
#include "project/ReadProject.h"
#include "scan/ProcLists.h"
#include "settings/SettingsStore.h"

namespace {

struct Input {
    QTemporaryDir dir;
    QString project;
    QString listed;  // the file-list item clicked after opening
    qint64 bytes = 0;
};

qint64 writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    return f.write(data);
}

// A module of about size bytes: procedures of six lines, declarations first.
void bigModule(Input& in, qint64 size) {
    QByteArray out = "Attribute VB_Name = \"Big\"\r\nOption Explicit\r\nDim Total As Long\r\n";
    out.reserve(size + 256);
    static const char* const kinds[] = {"Private Sub ", "Public Function ", "Property Get ", "Sub "};
    static const char* const ends[] = {"End Sub", "End Function", "End Property", "End Sub"};
    for (int n = 0; out.size() < size; ++n) {
        const QByteArray name = "Proc" + QByteArray::number((n * 7919) % 1000003);
        out += QByteArray(kinds[n % 4]) + name + " (a As Long, b As String)\r\n";
        out += "    ' works out the total for " + name + "\r\n";
        out += "    Dim i As Long\r\n    For i = 1 To a\r\n        Total = Total + i\r\n    Next i\r\n";
        out += QByteArray(ends[n % 4]) + "\r\n";
    }
    in.bytes = writeFile(in.dir.filePath("Big.bas"), out);
    in.project = in.dir.filePath("Big.vbp");
    writeFile(in.project, "Module=Big; Big.bas\r\n");
    in.listed = "big.bas";
}

// A form whose only line is a procedure header of length characters.
void oneLongLine(Input& in, qsizetype length) {
    QByteArray line = "Private Sub ";
    line += QByteArray(length - line.size() - 2, 'x');
    line += "()";
    in.bytes = writeFile(in.dir.filePath("Wide.frm"), line);
    in.project = in.dir.filePath("Wide.vbp");
    writeFile(in.project, "Form=Wide.frm\r\n");
    in.listed = "wide.frm";
}

// A project of files in 20 folders, named in the project in another letter case than on disk.
void manyFiles(Input& in, int files) {
    QByteArray proj = "Type=Exe\r\n";
    for (int i = 0; i < files; ++i) {
        const QByteArray folder = "Folder" + QByteArray::number(i % 20);
        const QByteArray name = "Module" + QByteArray::number(i) + ".bas";
        in.bytes += writeFile(in.dir.filePath(QString::fromLatin1(folder + '/' + name)), "Sub Main ()\r\nEnd Sub\r\n");
        proj += "Module=M" + QByteArray::number(i) + "; " + folder.toUpper() + "\\" + name.toLower() + "\r\n";
    }
    in.project = in.dir.filePath("Many.vbp");
    in.bytes += writeFile(in.project, proj);
    in.listed = "folder7\\module7.bas";
}

struct Outcome {
    double seconds = 0;
    long peakKb = 0;
    int entries = 0;
    bool listed = false;
};

enum class Layer { Engine, Window };

// Clicks the file in the kind page that lists it; false when no page does.
bool clickFile(v32::Workspace& ws, v32::UserIo& io, const QString& item, Outcome& out) {
    int p = 0;
    while (p < v32::kKindCount && !ws.pages[p].lstFrmBasCls.items.contains(item)) ++p;
    if (p == v32::kKindCount) return false;
    v32::KindPage& page = ws.pages[p];
    page.lstFrmBasCls.SelectOnly(int(page.lstFrmBasCls.items.indexOf(item)));
    v32::ListProcs(ws, io, p);
    out.entries = item.contains('\\') ? ws.project.FileCount : page.lstProcFunc.count();
    return true;
}

// Opens the project and clicks the file through the engine alone.
Outcome openAndList(const Input& in, v32::Workspace& ws, v32::UserIo& io) {
    Outcome out;
    ws.curDir = in.dir.path();
    ws.project.ProjPath = in.project;
    QElapsedTimer clock;
    clock.start();
    out.listed = v32::ReadProject(ws, in.project) && clickFile(ws, io, in.listed, out);
    out.seconds = clock.nsecsElapsed() / 1e9;
    return out;
}

// The same through the main window: Open Project, the click, and the window showing the lists.
Outcome openAndList(const Input& in, v32::MainWindow& window) {
    Outcome out;
    QElapsedTimer clock;
    clock.start();
    out.listed = window.OpenProjectFile(in.project) && clickFile(window.workspace(), window, in.listed, out);
    window.Sync();
    QApplication::processEvents();
    out.seconds = clock.nsecsElapsed() / 1e9;
    return out;
}

Outcome runLayer(const Input& in, const Input& small, Layer layer, long& baseKb) {
    QTemporaryDir settings;
    if (layer == Layer::Engine) {
        v32::SettingsStore store(settings.filePath("settings.ini"));
        QuietIo io;
        v32::Workspace ws;
        openAndList(small, ws, io);
        baseKb = ResidentKb();
        return openAndList(in, ws, io);
    }
    // No offer to create compare files: it would wait for an answer.
    writeFile(settings.filePath("settings.ini"), "[StartUp]\nAutoUpdat=False\n");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_limits";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    v32::MainWindow window(settings.filePath("settings.ini"));
    window.show();
    openAndList(small, window);
    baseKb = ResidentKb();
    return openAndList(in, window);
}

// A project of three small files, for warming up.
const Input& smallInput() {
    static Input in;
    if (in.bytes == 0) {
        in.bytes += writeFile(in.dir.filePath("a.frm"), "VERSION 5.00\r\nBegin VB.Form F\r\nEnd\r\nSub Form_Load ()\r\nEnd Sub\r\n");
        in.bytes += writeFile(in.dir.filePath("b.bas"), "Dim x\r\nFunction Y ()\r\nEnd Function\r\n");
        in.bytes += writeFile(in.dir.filePath("c.cls"), "Property Get Z ()\r\nEnd Property\r\n");
        in.project = in.dir.filePath("Small.vbp");
        in.bytes += writeFile(in.project, "Form=a.frm\r\nModule=B; b.bas\r\nClass=C; c.cls\r\n");
        in.listed = "b.bas";
    }
    return in;
}

void runInChild(benchmark::State& state, const Input& in, Layer layer) {
    const Input& small = smallInput();
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            long baseKb = 0;
            Outcome o = runLayer(in, small, layer, baseKb);
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            o.peakKb = ru.ru_maxrss - baseKb;
            if (::write(fds[1], &o, sizeof o) != ssize_t(sizeof o)) _exit(3);
            _exit(0);
        }
        close(fds[1]);
        Outcome o;
        const bool got = ::read(fds[0], &o, sizeof o) == ssize_t(sizeof o);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) {
            state.SkipWithError(qPrintable(QStringLiteral("crashed with signal %1").arg(WTERMSIG(status))));
            return;
        }
        if (!got || !o.listed) {
            state.SkipWithError("the project was not opened or the file not listed");
            return;
        }
        state.SetIterationTime(o.seconds);
        state.counters["input_MB"] = double(in.bytes) / (1 << 20);
        state.counters["peak_MB"] = double(o.peakKb) / 1024;
        state.counters["peak_per_input"] = double(o.peakKb) * 1024 / double(in.bytes);
        state.counters["entries"] = o.entries;
    }
}

Layer layerOf(const benchmark::State& state) { return state.range(0) ? Layer::Window : Layer::Engine; }

void BM_Source50MB(benchmark::State& state) {
    static Input in;
    if (in.bytes == 0) bigModule(in, 50LL << 20);
    runInChild(state, in, layerOf(state));
}

void BM_OneLineOfAMillionCharacters(benchmark::State& state) {
    static Input in;
    if (in.bytes == 0) oneLongLine(in, 1000000);
    runInChild(state, in, layerOf(state));
}

void BM_ProjectOf20000Files(benchmark::State& state) {
    static Input in;
    if (in.bytes == 0) manyFiles(in, 20000);
    runInChild(state, in, layerOf(state));
}

// Argument 0: the engine alone; 1: the main window.
BENCHMARK(BM_Source50MB)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLineOfAMillionCharacters)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectOf20000Files)->ArgName("window")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
