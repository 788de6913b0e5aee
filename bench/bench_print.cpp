// Printing speed and memory, side by side with `enscript | ps2pdf` on the same files.
//
// A generated project of 50 modules, 50,000 lines in all, each module full of procedures with
// comments and some lines too wide for the page. Ours prints every procedure of every module to PDF
// (a page or more per procedure, and as one continuous text); the pair prints the same files as
// plain text. Counters: pages and pages per second; for ours the resident memory at a tenth of the
// job and at its end (flat when pages are written out as they finish), for the pair the largest
// child's peak. The index of a generated 2,000-file project is timed too.
//
// enscript and ps2pdf come from Debian's enscript and ghostscript packages; without them that half
// is skipped with a message.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "QuietIo.h"
#include "Resident.h"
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

constexpr int kModules = 50;
constexpr int kLinesPerModule = 1000;

// Notes the resident memory once the job has come a given way.
class SamplingIo : public QuietIo {
public:
    long long calls = 0, sampleAt = -1;  // the call at which to sample
    double sampled = 0;
    void ProcessEvents() override {
        if (++calls == sampleAt) sampled = ResidentKb() / 1024.0;
    }
};

// About 1,000 lines: procedures of twenty lines with comments, tabs and a line wider than the page.
QByteArray module(int m) {
    QByteArray out = "Attribute VB_Name = \"Mod" + QByteArray::number(m) + "\"\r\nOption Explicit\r\n";
    int lines = 2, n = 0;
    while (lines + 22 <= kLinesPerModule) {
        const QByteArray name = "Proc" + QByteArray::number(m) + "_" + QByteArray::number(n++);
        out += "Public Function " + name + " (ByVal a As Long, ByVal b As String) As Long\r\n";
        out += "    ' Works out the total for " + name + " from the rows of the table\r\n";
        out += "    Dim i As Long, total As Long ' running total\r\n";
        for (int k = 0; k < 14; ++k)
            out += "    total = total + a * " + QByteArray::number(k) + "\t' step " + QByteArray::number(k) + "\r\n";
        out += "    MsgBox \"The total for \" & b & \" is \" & CStr(total) & \", which is more than was expected for "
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
    Project(int modules, bool bigModules) {
        QByteArray vbp = "Type=Exe\r\n";
        for (int m = 0; m < modules; ++m) {
            const QString name = QStringLiteral("Mod%1.bas").arg(m);
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(bigModules ? module(m) : QByteArray("Attribute VB_Name = \"M\"\r\nSub Main ()\r\nEnd Sub\r\n"));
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
    SamplingIo io;
    v32::Session session{store, io};
    v32::Workspace& ws = session.ws;
    explicit Opened(const Project& p) : store(p.dir.filePath(QStringLiteral("settings.ini"))) {
        v32::OpenProject(session, p.path);
        v32::LoadPrintSettings(store, session.printSettings);
    }
};

v32::PageSetup letter() { return v32::PageSetup{QPageSize(QPageSize::Letter), false, 1}; }

// Every procedure of every module, one PDF per module as the Print command makes it.
int printAll(Opened& o, const QString& outDir, bool continuous) {
    int pages = 0;
    v32::TabClick(o.session, 2);
    v32::ListState& files = o.ws.pages[0].lstFrmBasCls;
    for (int i = 0; i < files.count(); ++i) {
        v32::FileListClick(o.session, 0, i);
        v32::SelectAll(o.session);
        QString error;
        auto surface = v32::PainterSurface::ForPdf(outDir + QStringLiteral("/out%1.pdf").arg(i), letter(), "bench", &error);
        if (!surface) return -1;
        const v32::JobResult r = v32::RunJob(o.session, {v32::JobKind::Code, continuous}, *surface);
        pages += r.pages;
    }
    return pages;
}

void BM_OursCodeToPdf(benchmark::State& state) {
    const bool continuous = state.range(0) != 0;
    Project project(kModules, true);
    QTemporaryDir out;
    int pages = 0;
    double atTenth = 0, atEnd = 0;
    for (auto _ : state) {
        Opened o(project);
        o.io.sampleAt = kModules * kLinesPerModule / 10;  // events run about once a line
        pages = printAll(o, out.path(), continuous);
        atTenth = o.io.sampled;
        atEnd = ResidentKb() / 1024.0;
    }
    if (pages <= 0) state.SkipWithError("printing failed");
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["rss_mb_tenth"] = atTenth;
    state.counters["rss_mb_end"] = atEnd;
}
BENCHMARK(BM_OursCodeToPdf)->Arg(0)->Arg(1)->ArgName("continuous")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// enscript | ps2pdf over the same files, in one shell pipeline; the peak is the largest child's.
void BM_EnscriptPs2pdf(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("enscript")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("ps2pdf")).isEmpty()) {
        state.SkipWithError("enscript or ps2pdf missing (Debian packages enscript and ghostscript)");
        return;
    }
    Project project(kModules, true);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("enscript.pdf"));
    QStringList quoted;
    for (const QString& f : project.files) quoted << QLatin1Char('\'') + f + QLatin1Char('\'');
    const QByteArray cmd = ("enscript -q -M Letter -p - " + quoted.join(' ') + " | ps2pdf - '" + pdf + "'").toLocal8Bit();
    long peakKb = 0;
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", cmd.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("enscript | ps2pdf failed");
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        peakKb = qMax(peakKb, children.ru_maxrss);
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    int pages = 0;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) pages = line.mid(6).trimmed().toInt();
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_child_rss_mb"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_EnscriptPs2pdf)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The index of a 2,000-file project to PDF.
void BM_OursIndexToPdf(benchmark::State& state) {
    Project project(int(state.range(0)), false);
    QTemporaryDir out;
    int pages = 0;
    for (auto _ : state) {
        Opened o(project);
        QString error;
        auto surface = v32::PainterSurface::ForPdf(out.filePath(QStringLiteral("index.pdf")), letter(), "bench", &error);
        if (!surface) {
            state.SkipWithError("cannot write the PDF");
            return;
        }
        pages = v32::RunJob(o.session, {v32::JobKind::Index, false}, *surface).pages;
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_OursIndexToPdf)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
