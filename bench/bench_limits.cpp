// Limits: opening a project and listing a file's procedures on inputs far beyond any real project:
// a 50 MB source file, a file whose only line holds 1,000,000 characters, and a project of 20,000
// files; once through the engine alone, once through the main window (offscreen), which also fills
// and measures its list boxes. Each run happens in a child process, so that a crash is reported
// instead of ending the benchmark, and the child's peak memory can be set against the size of the
// input. Peak memory counts from a warmed-up state: the same steps done once on a small project.
//
// Counters: input_MB (bytes on disk), peak_MB (peak resident memory the run added), peak_per_input
// (the two divided), entries (procedure list or file list length).
//
// Then whole print jobs through varnel32-cli, to a PDF and to a JSON record: a header line of 100,000
// characters in every mode, a project entry that would make its reader wait (a named pipe whose
// writer never writes), one source line of 10 MB, a module of a million tiny procedures printed with
// --all, and the objects of a form nested 1,000 levels deep. Counters: pages, peak_MB (the process's
// peak resident memory) and bound_MB (64 MB and four times the largest source file the job reads).
//
// Last, the change scan and the changes packet of a module with long headers, of 100,000 tiny
// procedures and of a small module whose compare file is 300 MB; the book of a module whose one header
// line is 10 MB long; opening a project down a folder that links to itself; and the changes packet
// and the book of 10,000 files named in another letter case than on disk.
#include "QuietIo.h"
#include "Resident.h"
#include <benchmark/benchmark.h>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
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

// ---- whole print jobs through varnel32-cli ----

struct Job {
    QTemporaryDir dir;
    QString project;
    QString settings;
    QStringList args;     // after the project: the mode, the file, the entries
    qint64 largest = 0;   // the largest source file the job reads
};

struct CliOutcome {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
    int pages = 0;
};

// Runs varnel32-cli with args, its output to out (its report read back from a file), and measures it.
CliOutcome runCli(const QStringList& args, const QString& report) {
    CliOutcome o;
    QList<QByteArray> bytes;
    bytes << QByteArray(V32_CLI);
    for (const QString& a : args) bytes << QFile::encodeName(a);
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(QFile::encodeName(report).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(out, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    o.seconds = clock.nsecsElapsed() / 1e9;
    o.peakKb = ru.ru_maxrss;
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    QFile f(report);
    if (f.open(QIODevice::ReadOnly)) o.pages = QJsonDocument::fromJson(f.readAll()).object().value("pages").toInt();
    return o;
}

void printJob(benchmark::State& state, const Job& job, bool record) {
    const QString out = job.dir.filePath(record ? "out.json" : "out.pdf");
    const QStringList args = QStringList{"--settings", job.settings, "--date", "2026-12-05", "--answer", "no",
                                         "print", job.project} + job.args + QStringList{"--output", out};
    for (auto _ : state) {
        const CliOutcome o = runCli(args, job.dir.filePath("report.json"));
        // 1: a job that printed but says a file could not be read (the blocking entry's code job).
        if (o.status != 0 && o.status != 1) {
            state.SkipWithError(qPrintable(QStringLiteral("varnel32-cli ended with %1").arg(o.status)));
            return;
        }
        state.SetIterationTime(o.seconds);
        state.counters["pages"] = o.pages;
        state.counters["peak_MB"] = double(o.peakKb) / 1024;
        state.counters["bound_MB"] = 64 + 4 * double(job.largest) / (1 << 20);
    }
}

void writeSettings(Job& job, const QByteArray& printer) {
    job.settings = job.dir.filePath("settings.ini");
    writeFile(job.settings, "[StartUp]\nAutoUpdat=False\n[Printer]\n" + printer);
}

// A form and a module, a header and footer line of 100,000 characters each with every switch on.
const Job& headerJob() {
    static Job job;
    if (job.project.isEmpty()) {
        const QByteArray line = QByteArray("Header words ").repeated(100000 / 13 + 1).left(100000);
        writeSettings(job, "HdrLn1=" + line + "\nHdrLn2=" + line + "\nFtrLn1=" + line +
                               "\nFrmModHdr=1\nSubFuncHdr=1\nDatTimFtr=1\nPgNumFtr=1\n");
        job.largest = writeFile(job.dir.filePath("F.frm"),
                                "VERSION 5.00\r\nBegin VB.Form F\r\n   Begin VB.CommandButton B\r\n   End\r\nEnd\r\n"
                                "Sub Form_Load ()\r\nEnd Sub\r\n");
        job.largest = qMax(job.largest, writeFile(job.dir.filePath("M.bas"), "Attribute VB_Name = \"M\"\r\nSub One ()\r\n    Dim x\r\nEnd Sub\r\n"));
        job.project = job.dir.filePath("Shop.vbp");
        writeFile(job.project, "Form=F.frm\r\nModule=M; M.bas\r\n");
    }
    return job;
}

// Argument: 0 code, 1 continuous, 2 index, 3 objects; record or PDF.
void BM_HeaderLineOf100000Characters(benchmark::State& state) {
    static const QStringList modes[] = {{"--mode", "code", "--file", "m.bas", "--all"},
                                        {"--mode", "code", "--file", "m.bas", "--all", "--continuous"},
                                        {"--mode", "index"},
                                        {"--mode", "objects", "--file", "f.frm"}};
    Job& job = const_cast<Job&>(headerJob());
    job.args = modes[state.range(0)];
    printJob(state, job, state.range(1));
}

// The index of a project whose second entry is a named pipe with a writer that never writes, and
// the code job of that entry.
void BM_EntryThatBlocksOnRead(benchmark::State& state) {
    static Job job;
    [[maybe_unused]] static int writer = -1;  // the pipe's writer, held open while the program runs
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        job.largest = writeFile(job.dir.filePath("a.bas"), "Attribute VB_Name = \"a\"\r\nSub A ()\r\nEnd Sub\r\n");
        const QByteArray fifo = QFile::encodeName(job.dir.filePath("kmsg.bas"));
        mkfifo(fifo.constData(), 0644);
        writer = ::open(fifo.constData(), O_RDWR | O_NONBLOCK);  // held open: a reader would wait on it
        job.project = job.dir.filePath("Shop.vbp");
        writeFile(job.project, "Module=A; a.bas\r\nModule=K; kmsg.bas\r\n");
    }
    job.args = state.range(0) ? QStringList{"--mode", "code", "--file", "kmsg.bas", "--continuous"}
                              : QStringList{"--mode", "index"};
    printJob(state, job, state.range(1));
}

// One procedure whose body is one line of 10 MB.
void BM_SourceLineOf10MB(benchmark::State& state) {
    static Job job;
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        job.largest = writeFile(job.dir.filePath("big.bas"),
                                "Sub One ()\r\n    s = \"" + QByteArray(10 << 20, 'a') + "\"\r\nEnd Sub\r\n");
        job.project = job.dir.filePath("Big.vbp");
        writeFile(job.project, "Module=Big; big.bas\r\n");
        job.args = QStringList{"--mode", "code", "--file", "big.bas", "--all"};
    }
    printJob(state, job, state.range(0));
}

// A module of a million procedures of two lines, all printed, a page each.
void BM_MillionTinyProcedures(benchmark::State& state) {
    static Job job;
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        QByteArray module = "Attribute VB_Name = \"Tiny\"\r\n";
        for (int i = 0; i < 1000000; ++i) module += "Sub P" + QByteArray::number(i) + " ()\r\nEnd Sub\r\n";
        job.largest = writeFile(job.dir.filePath("tiny.bas"), module);
        job.project = job.dir.filePath("Tiny.vbp");
        writeFile(job.project, "Module=Tiny; tiny.bas\r\n");
        job.args = QStringList{"--mode", "code", "--file", "tiny.bas", "--all"};
    }
    printJob(state, job, state.range(0));
}

// The objects of a form whose controls nest 1,000 levels deep, each with a caption.
void BM_DeeplyNestedForm(benchmark::State& state) {
    static Job job;
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        constexpr int kDepth = 1000;
        QByteArray form = "VERSION 5.00\r\nBegin VB.Form F\r\n";
        for (int i = 0; i < kDepth; ++i) {
            form += QByteArray(3 * (i + 1), ' ') + "Begin VB.Frame Fr" + QByteArray::number(i) + "\r\n";
            form += QByteArray(3 * (i + 2), ' ') + "Caption = \"Frame " + QByteArray::number(i) + "\"\r\n";
        }
        for (int i = kDepth - 1; i >= 0; --i) form += QByteArray(3 * (i + 1), ' ') + "End\r\n";
        form += "End\r\nSub Form_Load ()\r\nEnd Sub\r\n";
        job.largest = writeFile(job.dir.filePath("Deep.frm"), form);
        job.project = job.dir.filePath("Deep.vbp");
        writeFile(job.project, "Form=Deep.frm\r\n");
        job.args = QStringList{"--mode", "objects", "--file", "deep.frm"};
    }
    printJob(state, job, state.range(0));
}

// record: 0 a PDF, 1 the JSON record.
BENCHMARK(BM_HeaderLineOf100000Characters)->ArgNames({"mode", "record"})->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryThatBlocksOnRead)->ArgNames({"code", "record"})->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourceLineOf10MB)->ArgName("record")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionTinyProcedures)->ArgName("record")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeeplyNestedForm)->ArgName("record")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the change scan, the changes packet, path resolution and lookups through varnel32-cli ----

// Runs a varnel32-cli command (not a print job) on job.project: its time and peak memory against
// bound_MB (64 MB and four times the largest source file it reads; a compare file does not count, as
// it is read line by line, never whole).
void cliCommand(benchmark::State& state, const Job& job, const QString& command, const QStringList& after) {
    const QStringList args = QStringList{"--settings", job.settings, "--answer", "no", command, job.project} + after;
    for (auto _ : state) {
        const CliOutcome o = runCli(args, job.dir.filePath("report.json"));
        if (o.status != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("varnel32-cli ended with %1").arg(o.status)));
            return;
        }
        state.SetIterationTime(o.seconds);
        state.counters["peak_MB"] = double(o.peakKb) / 1024;
        state.counters["bound_MB"] = 64 + 4 * double(job.largest) / (1 << 20);
    }
}

// A module and its compare file, in which one procedure of every hundred differs: 0, 1,000 procedures
// whose headers are 10,000 characters long (9.6 MB); 1, 100,000 tiny procedures; 2, a module of 0.4 KB
// whose compare file is 300 MB (its declarations, then lines no procedure of the module has).
const Job& comparedModule(int kind) {
    static Job jobs[3];
    Job& job = jobs[kind];
    if (!job.project.isEmpty()) return job;
    writeSettings(job, "");
    QByteArray module = "Attribute VB_Name = \"M\"\r\nDim Total As Long\r\n", compare;
    if (kind == 0) {
        const QByteArray params = QByteArray("a As Long, ").repeated(1000).left(10000 - 20);
        for (int i = 0; i < 1000; ++i)
            module += "Sub P" + QByteArray::number(i) + " (" + params + ")\r\n    Total = " + QByteArray::number(i) + "\r\nEnd Sub\r\n";
    } else if (kind == 1) {
        for (int i = 0; i < 100000; ++i) module += "Sub P" + QByteArray::number(i) + " ()\r\n    Total = 1\r\nEnd Sub\r\n";
    } else {
        for (int i = 0; i < 12; ++i) module += "Sub P" + QByteArray::number(i) + " ()\r\n    Total = 1\r\nEnd Sub\r\n";
    }
    compare = module;
    for (int i = 0; i < (kind == 1 ? 100000 : 1000); i += 100) {
        const QByteArray at = "Sub P" + QByteArray::number(i) + " (";
        const qsizetype h = compare.indexOf(at);
        const qsizetype body = compare.indexOf("    Total = ", h);
        if (h >= 0 && body >= 0) compare.insert(body + 12, "2 + ");
    }
    job.largest = writeFile(job.dir.filePath("m.bas"), module);
    QFile cmp(job.dir.filePath("m.bld"));
    if (cmp.open(QIODevice::WriteOnly)) {
        if (kind == 2) {
            cmp.write("Attribute VB_Name = \"M\"\r\nDim Total As Long\r\n");
            const QByteArray lines = QByteArray("    Total = Total + 12345678\r\n").repeated(1 << 15);
            while (cmp.size() < (qint64(300) << 20)) cmp.write(lines);
        } else {
            cmp.write(compare);
        }
    }
    job.project = job.dir.filePath("M.vbp");
    writeFile(job.project, "Module=M; m.bas\r\n");
    return job;
}

// The Scan command on the module.
void BM_ChangeScan(benchmark::State& state) { cliCommand(state, comparedModule(int(state.range(0))), "scan", {"m.bas"}); }

// The changes packet of the module's project, to a PDF or a record.
void BM_ChangesPacket(benchmark::State& state) {
    Job& job = const_cast<Job&>(comparedModule(int(state.range(0))));
    job.args = QStringList{"--mode", "changes"};
    printJob(state, job, state.range(1));
}

// A project folder holding two links to itself, x and X, and a project line naming a file down d of
// them that does not exist: opening the project.
void BM_SelfLinkedFolder(benchmark::State& state) {
    const int depth = int(state.range(0));
    Job job;
    writeSettings(job, "");
    job.largest = writeFile(job.dir.filePath("a.bas"), "Sub A ()\r\nEnd Sub\r\n");
    const QByteArray folder = QFile::encodeName(job.dir.path());
    if (::symlink(".", (folder + "/x").constData()) != 0 || ::symlink(".", (folder + "/X").constData()) != 0) {
        state.SkipWithError("cannot make the links");
        return;
    }
    job.project = job.dir.filePath("Self.vbp");
    writeFile(job.project, "Module=A; a.bas\r\nModule=Gone; " + QByteArray("x\\").repeated(depth) + "missing.bas\r\n");
    cliCommand(state, job, "project", {});
}

// A project of 10,000 modules named in the project file in capitals, on disk in small letters, with
// compare files of their own in small letters too (one module in a hundred changed): the changes
// packet (0) and the book (1), to a record.
void BM_FilesInTheWrongCase(benchmark::State& state) {
    static Job job;
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        QByteArray project;
        for (int i = 0; i < 10000; ++i) {
            const QByteArray name = "mod" + QByteArray::number(i);
            const QByteArray module = "Attribute VB_Name = \"" + name + "\"\r\nSub P" + QByteArray::number(i) +
                                      " ()\r\n    Total = 1\r\nEnd Sub\r\n";
            job.largest = qMax(job.largest, writeFile(job.dir.filePath(QString::fromLatin1(name + ".bas")), module));
            writeFile(job.dir.filePath(QString::fromLatin1(name + ".bld")),
                      i % 100 ? module : QByteArray(module).replace("Total = 1", "Total = 2"));
            project += "Module=M" + QByteArray::number(i) + "; " + name.toUpper() + ".BAS\r\n";
        }
        job.project = job.dir.filePath("Many.vbp");
        writeFile(job.project, project);
    }
    job.args = QStringList{"--mode", state.range(0) ? "book" : "changes"};
    printJob(state, job, true);
}

// The book of a module whose one procedure header is 10 MB long.
void BM_BookOfA10MBHeaderLine(benchmark::State& state) {
    static Job job;
    if (job.project.isEmpty()) {
        writeSettings(job, "");
        job.largest = writeFile(job.dir.filePath("w.bas"), "Attribute VB_Name = \"W\"\r\nSub Wide (" +
                                                              QByteArray(10 << 20, 'a') + ")\r\n    x = 1\r\nEnd Sub\r\n");
        job.project = job.dir.filePath("W.vbp");
        writeFile(job.project, "Module=W; w.bas\r\n");
        job.args = QStringList{"--mode", "book"};
    }
    printJob(state, job, state.range(0));
}

// Argument: the module (0 long headers, 1 tiny procedures, 2 a compare file far larger than its
// source); record: 0 a PDF, 1 the JSON record.
BENCHMARK(BM_ChangeScan)->ArgName("module")->DenseRange(0, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangesPacket)->ArgNames({"module", "record"})->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BookOfA10MBHeaderLine)->ArgName("record")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfLinkedFolder)->ArgName("depth")->Arg(18)->Arg(40)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesInTheWrongCase)->ArgName("book")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
