// Printing speed and memory, side by side with `enscript | ps2pdf` on the same files.
//
// Workloads (generated here; every procedure has comments, tab indents and a line too wide for the
// page):
// - one module of about 43,000 lines with 1,000 procedures, every procedure printed to PDF, a page
//   (or more) each; the same module as one continuous text;
// - a project of 50 modules of 1,000 lines, every procedure of every module, one PDF per module as
//   the Print command makes them.
// Ours prints inside this process, as the program does once it is running; the pair is one shell
// pipeline, `enscript -M Letter -p - FILES | ps2pdf - OUT`, given all the workload's files at once,
// on our paper (Letter). The two sides take turns, three runs each, and the best run of each counts.
// Growth: the module shape at 250, 1,000 and 4,000 procedures, time per page (best of three). Two
// pages a sheet: the single module printed page per procedure one and two pages a sheet, turn about,
// and the ratio of their times. Memory:
// the peak resident memory of `varnel32-cli print` writing a PDF and a JSON record of 100, 1,000 and
// 10,000 pages (one-page procedures), measured by the kernel for the child process.
//
// Most of the pair's time is ghostscript reading the PostScript from its standard input: on the machine
// this was written on, `ps2pdf FILE.ps` on the same PostScript took a quarter of the time the pipeline
// did, which puts the single module at about 1.3 (page per procedure) and 0.8 (continuous) times that
// faster form. The aims are set against the pipeline, which is what the table measures.
//
// enscript and ps2pdf come from Debian's enscript and ghostscript packages (`bash scripts/setup.sh
// enscript ghostscript`, or apt-get); without them that half is skipped with a message. The table at
// the end gathers the figures of whatever ran (a --benchmark_filter may leave some out).
//
// What profiling found (perf and callgrind on the 1,000-procedure module to PDF), and what was done:
// - Before: each procedure of a code job read its file again from the top: reading and splitting
//   lines grew with the square of the module (30 % of a 1,000-procedure job). Now the file is read
//   once at the job's start; one pass finds where each procedure's text first appears, and each
//   procedure is read from the last procedure header before it.
// - The record kept every page in memory (about 180 KB a page): it is now written page by page.
// - Painting: the font cache built a text key for every font change (9 %); fonts are now found by
//   their fields, and each keeps the widths it measured last, so a line measured to decide on
//   wrapping, to place it and to move past it is shaped once for that; the pen is set only when it
//   changes; blank texts are told without a copy.
// - What remains is the PDF writer's own work, about evenly: shaping text with HarfBuzz for the
//   drawing (QPainter::drawText shapes again what was measured; about 40 %), measuring (about 25 %;
//   a line with a comment is measured in two fonts, as the layout needs), and compressing each
//   finished page with zlib (about 18 %). Our own layout code is under 5 %.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "PrintRuns.h"
#include "QuietIo.h"
#include "model/Workspace.h"
#include "print/PainterSurface.h"
#include "print/PrintDriver.h"
#include "session/Browsing.h"
#include "session/Opening.h"
#include "session/Printing.h"
#include "session/Session.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kRuns = 3;

// One procedure of about 43 lines.
void procedure(QByteArray& out, const QByteArray& name, int n) {
    static const char* const heads[] = {"Public Function ", "Private Sub ", "Public Property Get ", "Sub "};
    static const char* const ends[] = {"End Function", "End Sub", "End Property", "End Sub"};
    out += "' " + name + ": works on the ledger rows\r\n";
    out += QByteArray(heads[n % 4]) + name + " (ByVal rows As Long, ByRef names() As String) As Long\r\n";
    out += "    Dim i As Long, total As Long  ' counters\r\n";
    for (int k = 0; k < 37; ++k) {
        if (k % 9 == 0)
            out += "\tIf rows > " + QByteArray::number(k) + " Then total = total + 1: Rem step\r\n";
        else if (k % 9 == 4)
            out += "    Debug.Print \"Row \"\"" + QByteArray::number(k) + "\"\" isn't ready\"; total ' quoted\r\n";
        else if (k % 9 == 7)
            out += "    total = total + CalcSomething(rows, " + QByteArray::number(k) +
                   ", \"a long argument text that takes the line past the right margin of the page for sure\")\r\n";
        else
            out += "    total = total + rows * " + QByteArray::number(k) + "\r\n";
    }
    out += QByteArray(ends[n % 4]) + "\r\n\r\n";
}

// A module of `procedures` procedures of about 43 lines each.
QByteArray bigModule(int procedures) {
    QByteArray out = "Attribute VB_Name = \"modUtil0001\"\r\nOption Explicit\r\n";
    for (int n = 0; n < procedures; ++n) procedure(out, "Util" + QByteArray::number(n).rightJustified(5, '0'), n);
    return out;
}

// About 1,000 lines: procedures of twenty-odd lines.
QByteArray smallModule(int m) {
    QByteArray out = "Attribute VB_Name = \"Mod" + QByteArray::number(m) + "\"\r\nOption Explicit\r\n";
    int lines = 2, n = 0;
    while (lines + 22 <= 1000) {
        const QByteArray name = "Proc" + QByteArray::number(m) + "_" + QByteArray::number(n++);
        out += "Public Function " + name + " (ByVal a As Long, ByVal b As String) As Long\r\n";
        out += "    ' Works out the total for " + name + " from the rows of the table\r\n";
        out += "    Dim i As Long, total As Long ' running total\r\n";
        for (int k = 0; k < 14; ++k)
            out += "    total = total + a * " + QByteArray::number(k) + "\t' step " + QByteArray::number(k) + "\r\n";
        out +=
            "    MsgBox \"The total for \" & b & \" is \" & CStr(total) & \", which is more than was expected for "
            "a table of this size; please check the input rows and try again\", vbInformation\r\n";
        out += "    " + name + " = total\r\nEnd Function\r\n\r\n";
        lines += 22;
    }
    return out;
}

struct Project {
    QTemporaryDir dir;
    QString path;
    QStringList files;
    qint64 lines = 0;  // source lines in all files
    explicit Project(const QList<QByteArray>& modules) {
        QByteArray vbp = "Type=Exe\r\n";
        for (int m = 0; m < modules.size(); ++m) {
            const QString name = QStringLiteral("Mod%1.bas").arg(m);
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly)) f.write(modules[m]);
            lines += modules[m].count('\n');
            vbp += "Module=Mod" + QByteArray::number(m) + "; " + name.toLatin1() + "\r\n";
            files << dir.filePath(name);
        }
        path = dir.filePath(QStringLiteral("Big.vbp"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(vbp);
    }
};

struct Opened {
    v32::SettingsStore store;
    QuietIo io;
    v32::Session session{store, io};
    v32::Workspace& ws = session.ws;
    explicit Opened(const Project& p) : store(p.dir.filePath(QStringLiteral("settings.ini"))) {
        v32::OpenProject(session, p.path);
        v32::LoadPrintSettings(store, session.printSettings);
    }
};

// Ours: every procedure of every module, one PDF per module, as the Print command makes them; two
// pages a sheet when pagesPerSheet is 2.
Run ours(const Project& project, bool continuous, int pagesPerSheet = 1) {
    QTemporaryDir out;
    QElapsedTimer timer;
    timer.start();
    Opened o(project);
    o.session.printSettings.PrntContinuous = continuous;
    v32::TabClick(o.session, 2);
    v32::ListState& files = o.ws.pages[0].lstFrmBasCls;
    Run run;
    for (int i = 0; i < files.count(); ++i) {
        v32::FileListClick(o.session, 0, i);
        v32::SelectAll(o.session);
        QString error;
        v32::PageSetup page = letter();
        page.pagesPerSheet = pagesPerSheet;
        auto surface =
            v32::PainterSurface::ForPdf(out.filePath(QStringLiteral("out%1.pdf").arg(i)), page, "bench", &error);
        if (!surface) return {};
        const v32::JobResult r = v32::RunJob(o.session, {v32::JobKind::Code, continuous}, *surface);
        run.pages += r.pages;
    }
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

bool havePair() {
    return !QStandardPaths::findExecutable(QStringLiteral("enscript")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty();
}

int pdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return 0;
}

// Runs argv as a child process; its wall time, and its peak resident memory in MB.
bool runChild(const QStringList& argv, double* seconds, double* peakMb) {
    QList<QByteArray> args;
    for (const QString& a : argv) args << QFile::encodeName(a);
    std::vector<char*> raw;
    for (QByteArray& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's output would only clutter the table.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(raw[0], raw.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (seconds) *seconds = timer.nsecsElapsed() / 1e9;
    if (peakMb) *peakMb = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The pair over the same files, in one shell pipeline.
Run pair(const Project& project) {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("enscript.pdf"));
    QStringList quoted;
    for (const QString& f : project.files) quoted << QLatin1Char('\'') + f + QLatin1Char('\'');
    const QString cmd = QStringLiteral("enscript -q -M Letter -p - %1 | ps2pdf -sPAPERSIZE=letter - '%2'")
                            .arg(quoted.join(QLatin1Char(' ')), pdf);
    Run run;
    if (!runChild({QStringLiteral("/bin/sh"), QStringLiteral("-c"), cmd}, &run.seconds, nullptr)) return {};
    run.pages = pdfPages(pdf);
    return run;
}

// What the table at the end shows.
struct Row {
    Run ours, pair;
    qint64 lines = 0;
};
std::map<int, std::pair<QString, Row>> gWorkloads;  // by workload number
std::map<int, double> gGrowth;                      // procedures -> seconds per page
std::map<int, std::pair<double, double>> gMemory;   // pages -> PDF and JSON peak MB
std::pair<Run, Run> gTwoUp;                         // one page a sheet, two
QString gPairNote;

void sideBySide(benchmark::State& state, int number, const QString& name, const Project& project, bool continuous) {
    const bool withPair = havePair();
    if (!withPair)
        gPairNote = QStringLiteral(
            "enscript or ps2pdf missing: run `bash scripts/setup.sh enscript ghostscript` "
            "(Debian packages enscript and ghostscript) for the comparison");
    Row row;
    row.lines = project.lines;
    for (auto _ : state) {
        // Turn about, so that a noisy spell of the machine falls on both sides alike.
        for (int i = 0; i < kRuns; ++i) {
            row.ours = best(row.ours, ours(project, continuous));
            if (withPair) row.pair = best(row.pair, pair(project));
        }
    }
    if (row.ours.pages <= 0) state.SkipWithError("printing failed");
    state.counters["pages"] = row.ours.pages;
    state.counters["pages_per_s"] = row.ours.pages / row.ours.seconds;
    if (withPair && row.pair.pages > 0) {
        state.counters["pair_pages"] = row.pair.pages;
        state.counters["pair_pages_per_s"] = row.pair.pages / row.pair.seconds;
    }
    gWorkloads[number] = {name, row};
}

void BM_ModulePagePerProcedure(benchmark::State& state) {
    const Project project({bigModule(1000)});
    sideBySide(state, 1, QStringLiteral("one module, 1,000 procedures, page per procedure"), project, false);
}
BENCHMARK(BM_ModulePagePerProcedure)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_ModuleContinuous(benchmark::State& state) {
    const Project project({bigModule(1000)});
    sideBySide(state, 2, QStringLiteral("the same module, continuous"), project, true);
}
BENCHMARK(BM_ModuleContinuous)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_ProjectOf50Modules(benchmark::State& state) {
    QList<QByteArray> modules;
    for (int m = 0; m < 50; ++m) modules << smallModule(m);
    const Project project(modules);
    sideBySide(state, 3, QStringLiteral("50 modules of 1,000 lines, every procedure"), project, false);
}
BENCHMARK(BM_ProjectOf50Modules)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Two pages a sheet against one: the same module, page per procedure, turn about (aim: at most 1.2
// times the time of one a sheet).
void BM_TwoPagesASheet(benchmark::State& state) {
    const Project project({bigModule(1000)});
    Run one, two;
    for (auto _ : state)
        for (int i = 0; i < kRuns; ++i) {
            one = best(one, ours(project, false, 1));
            two = best(two, ours(project, false, 2));
        }
    if (one.pages <= 0 || two.pages != one.pages) state.SkipWithError("printing failed");
    state.counters["pages"] = two.pages;
    state.counters["ratio"] = two.seconds / one.seconds;
    gTwoUp = {one, two};
}
BENCHMARK(BM_TwoPagesASheet)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Time per page as the module grows.
void BM_Growth(benchmark::State& state) {
    const int procedures = int(state.range(0));
    const Project project({bigModule(procedures)});
    Run run;
    for (auto _ : state)
        for (int i = 0; i < kRuns; ++i) run = best(run, ours(project, false));
    if (run.pages <= 0) state.SkipWithError("printing failed");
    state.counters["pages"] = run.pages;
    state.counters["ms_per_page"] = 1000 * run.seconds / run.pages;
    gGrowth[procedures] = run.seconds / run.pages;
}
BENCHMARK(BM_Growth)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->ArgName("procedures")
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Peak memory of the batch front end printing a PDF and a JSON record of about `pages` pages.
void BM_PeakMemory(benchmark::State& state) {
    const int pages = int(state.range(0));
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnel32-cli");
    if (!QFile::exists(cli)) {
        state.SkipWithError("varnel32-cli is not built beside the benchmarks");
        return;
    }
    // One-page procedures: about 43 lines each.
    const Project project({bigModule(pages)});
    double pdfMb = 0, jsonMb = 0;
    for (auto _ : state) {
        for (const char* ext : {"pdf", "json"}) {
            QTemporaryDir out;
            double peak = 0;
            const bool ok =
                runChild({cli, QStringLiteral("--settings"), project.dir.filePath(QStringLiteral("cli.ini")),
                          QStringLiteral("print"), project.path, QStringLiteral("--mode"), QStringLiteral("code"),
                          QStringLiteral("--file"), QStringLiteral("mod0.bas"), QStringLiteral("--all"),
                          QStringLiteral("--output"), out.filePath(QStringLiteral("out.") + QLatin1String(ext))},
                         nullptr, &peak);
            if (!ok) state.SkipWithError("varnel32-cli print failed");
            (QLatin1String(ext) == QLatin1String("pdf") ? pdfMb : jsonMb) = peak;
        }
    }
    state.counters["pdf_peak_mb"] = pdfMb;
    state.counters["json_peak_mb"] = jsonMb;
    gMemory[pages] = {pdfMb, jsonMb};
}
BENCHMARK(BM_PeakMemory)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("pages")
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

void printTable() {
    std::printf("\nPrinting to PDF, best of %d runs a side\n", kRuns);
    std::printf("%-52s %7s %8s %8s %9s | %7s %8s %8s | %6s\n", "workload", "pages", "s", "pages/s", "lines/s",
                "pair pp", "pair s", "pages/s", "ratio");
    for (const auto& [number, entry] : gWorkloads) {
        const auto& [name, row] = entry;
        const double ours = row.ours.pages / row.ours.seconds;
        std::printf("%-52s %7d %8.2f %8.0f %9.0f |", qPrintable(name), row.ours.pages, row.ours.seconds, ours,
                    row.lines / row.ours.seconds);
        if (row.pair.pages > 0) {
            const double pair = row.pair.pages / row.pair.seconds;
            std::printf(" %7d %8.2f %8.0f | %5.1fx\n", row.pair.pages, row.pair.seconds, pair, ours / pair);
        } else {
            std::printf(" %7s %8s %8s | %6s\n", "-", "-", "-", "-");
        }
    }
    std::printf(
        "(pages/s counts each side's own pages: a continuous page holds more lines than a page of one\n"
        " procedure, so lines/s compares the two ways of printing the same module)\n");
    if (!gPairNote.isEmpty()) std::printf("(%s)\n", qPrintable(gPairNote));
    if (!gGrowth.empty()) {
        std::printf("\nGrowth, page per procedure to PDF:");
        for (const auto& [procedures, perPage] : gGrowth)
            std::printf("  %d procedures %.2f ms/page", procedures, 1000 * perPage);
        if (gGrowth.size() > 1)
            std::printf("  (largest / smallest: %.2f)", gGrowth.rbegin()->second / gGrowth.begin()->second);
        std::printf("\n");
    }
    if (gTwoUp.first.pages > 0) {
        const auto& [one, two] = gTwoUp;
        std::printf("\nTwo pages a sheet, %d pages to PDF: one a sheet %.2f s, two a sheet %.2f s (ratio %.2f, aim 1.2)\n",
                    two.pages, one.seconds, two.seconds, two.seconds / one.seconds);
    }
    if (!gMemory.empty()) {
        std::printf("\nPeak memory of varnel32-cli print (MB):");
        for (const auto& [pages, mb] : gMemory)
            std::printf("  %d pages: PDF %.0f, JSON %.0f", pages, mb.first, mb.second);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) { return RunPrintBenchmarks(argc, argv, printTable); }
