// The project book of a large project against the same pages printed as separate jobs.
//
// The project is the 2,000-file one of bench_project (600 forms, 900 modules in two folders, 400
// classes, named in other letter cases than on disk), each file with code: a form has a description of
// three controls, declarations and four procedures, a module declarations and five, a class its
// header block and four; every procedure has a comment line before it and about fifteen lines.
//
// The book is one job (contents, every file, the project file) to one PDF. The separate jobs are what
// a user would print for the same pages: the index, then for every file its description (forms) and
// all its procedures (the file clicked, Select All, Print), then the project file, each job to a PDF
// of its own. Both sides print to Letter, page per procedure and continuous, taking turns, best of
// two runs a side. The aim: the book within twice the separate jobs' time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "LargeProject.h"
#include "PrintRuns.h"
#include "QuietIo.h"
#include "model/Workspace.h"
#include "print/PainterSurface.h"
#include "session/Browsing.h"
#include "session/Opening.h"
#include "session/Printing.h"
#include "session/Session.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace {

constexpr int kRuns = 2;

QByteArray procedures(const QByteArray& stem, int count) {
    static const char* const heads[] = {"Private Sub ", "Public Function ", "Public Property Get ", "Sub ", "Private Function "};
    static const char* const ends[] = {"End Sub", "End Function", "End Property", "End Sub", "End Function"};
    QByteArray out;
    for (int n = 0; n < count; ++n) {
        const QByteArray name = stem + "_" + QByteArray::number(n);
        out += "' " + name + ": works out the totals of the rows\r\n";
        out += QByteArray(heads[n % 5]) + name + " (ByVal rows As Long) As Long\r\n";
        out += "    Dim i As Long, total As Long  ' counters\r\n";
        for (int k = 0; k < 12; ++k) {
            if (k % 4 == 3)
                out += "    total = total + Calc(rows, " + QByteArray::number(k) +
                       ", \"an argument long enough to take the line past the right margin of the page\")\r\n";
            else
                out += "\ttotal = total + rows * " + QByteArray::number(k) + "\r\n";
        }
        out += QByteArray(ends[n % 5]) + "\r\n\r\n";
    }
    return out;
}

QByteArray source(const LargeProjectFolder& folder, int i) {
    const QByteArray name = QByteArray(folder.prefix) + QByteArray::number(i).rightJustified(4, '0');
    const QByteArray ext = QByteArray(folder.ext).toLower();
    QByteArray out;
    if (ext == "frm") {
        out = "VERSION 5.00\r\nBegin VB.Form " + name + "\r\n   Caption = \"" + name + "\"\r\n";
        for (int c = 0; c < 3; ++c)
            out += "   Begin VB.CommandButton cmd" + QByteArray::number(c) + "\r\n      Caption = \"Go\"\r\n" +
                   "      Top = " + QByteArray::number(120 + 480 * c) + "\r\n   End\r\n";
        out += "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\nPrivate mRow As Long\r\n\r\n";
        return out + procedures(name, 4);
    }
    if (ext == "cls") {
        out = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\nAttribute VB_Name = \"" + name +
              "\"\r\nPrivate mName As String\r\n\r\n";
        return out + procedures(name, 4);
    }
    out = "Attribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\nPublic gCount As Long\r\n\r\n";
    return out + procedures(name, 5);
}

const LargeProject& project() {
    static const LargeProject p(source);
    return p;
}

struct Opened {
    QTemporaryDir settingsDir;
    v32::SettingsStore store{settingsDir.filePath(QStringLiteral("settings.ini"))};
    QuietIo io;
    v32::Session session{store, io};
    explicit Opened(bool continuous) {
        // No compare files offered or brought up to date: both sides only print.
        store.WriteSetting(v32::kAppName, QStringLiteral("StartUp"), QStringLiteral("AutoUpdat"), QStringLiteral("False"));
        v32::OpenProject(session, project().projectFile);
        session.autoUpdate = false;
        v32::LoadPrintSettings(store, session.printSettings);
        session.printSettings.PrntContinuous = continuous;
    }
};

// A run of several jobs: how many.
struct JobsRun : Run {
    int jobs = 0;
};

// One job to its own PDF in out.
bool printTo(Opened& o, const QTemporaryDir& out, const v32::JobChoice& choice, JobsRun& run) {
    QString error;
    auto surface = v32::PainterSurface::ForPdf(out.filePath(QStringLiteral("job%1.pdf").arg(run.jobs++)), letter(),
                                               QStringLiteral("bench"), &error);
    if (!surface) return false;
    const v32::JobResult r = v32::RunJob(o.session, choice, *surface);
    run.pages += r.pages;
    return !r.failed && !r.discarded;
}

Run book(bool continuous) {
    Opened o(continuous);
    QTemporaryDir out;
    JobsRun run;
    QElapsedTimer timer;
    timer.start();
    if (!printTo(o, out, v32::BookJobChoice(o.session), run)) return {};
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

JobsRun separate(bool continuous) {
    Opened o(continuous);
    QTemporaryDir out;
    JobsRun run;
    QElapsedTimer timer;
    timer.start();
    v32::Session& s = o.session;
    if (!printTo(o, out, {v32::JobKind::Index, false}, run)) return {};
    for (int p = 0; p < v32::kKindCount; ++p) {
        if (!s.ws.pages[p].kind) continue;
        v32::TabClick(s, p + 2);
        for (int row = 0; row < s.ws.pages[p].lstFrmBasCls.count(); ++row) {
            v32::FileListClick(s, p, row);
            if (s.ws.pages[p].kind == v32::FileKind::Forms) {
                v32::ChooseJobKind(s, v32::JobKind::Objects);
                if (!printTo(o, out, {v32::JobKind::Objects, false}, run)) return {};
            }
            v32::SelectAll(s);
            if (!printTo(o, out, {v32::JobKind::Code, continuous}, run)) return {};
        }
    }
    if (!printTo(o, out, {v32::JobKind::Project, false}, run)) return {};
    run.seconds = timer.nsecsElapsed() / 1e9;
    return run;
}

std::map<bool, std::pair<Run, JobsRun>> gRows;  // continuous -> book, separate jobs

void BM_ProjectBook(benchmark::State& state) {
    const bool continuous = state.range(0) != 0;
    project();  // written before any clock runs
    Run ours;
    JobsRun theirs;
    for (auto _ : state) {
        // Turn about, so that a noisy spell of the machine falls on both sides alike.
        for (int i = 0; i < kRuns; ++i) {
            ours = best(ours, book(continuous));
            theirs = best(theirs, separate(continuous));
        }
    }
    if (ours.pages <= 0 || theirs.pages <= 0) {
        state.SkipWithError("printing failed");
        return;
    }
    state.counters["book_pages"] = ours.pages;
    state.counters["book_s"] = ours.seconds;
    state.counters["jobs_pages"] = theirs.pages;
    state.counters["jobs_s"] = theirs.seconds;
    state.counters["ratio"] = ours.seconds / theirs.seconds;
    gRows[continuous] = {ours, theirs};
}
BENCHMARK(BM_ProjectBook)->ArgName("continuous")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void printTable() {
    std::printf("\nThe book of 2,000 files against separate jobs to PDF, best of %d runs a side (aim: ratio <= 2)\n", kRuns);
    std::printf("%-24s %8s %8s | %6s %8s %8s | %6s\n", "code printed", "pages", "s", "jobs", "pages", "s", "ratio");
    for (const auto& [continuous, row] : gRows) {
        const auto& [ours, theirs] = row;
        std::printf("%-24s %8d %8.2f | %6d %8d %8.2f | %5.2fx\n", continuous ? "continuous" : "page per procedure",
                    ours.pages, ours.seconds, theirs.jobs, theirs.pages, theirs.seconds, ours.seconds / theirs.seconds);
    }
}

}  // namespace

int main(int argc, char** argv) { return RunPrintBenchmarks(argc, argv, printTable); }
