// Exit: how long the process goes on after the main window has gone, as a user sees it (the window
// disappears, then the program ends). Each run is a process of its own (offscreen), run as main()
// runs the program: the window is shown, the scenario is set up, Exit is chosen in the event loop,
// and the time is taken from the moment the window has closed to the moment the process has ended
// (reaped here at once, so nothing but the program itself is measured).
//
// Scenarios: nothing open; a project whose procedure list holds 20,000 selected entries; after the
// Open Project dialog has listed a folder of 30,000 files; Exit during a print job of a 50,000-line
// module (the job is cancelled first).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/StatusPanel.h"

namespace {

enum Scenario { Plain, LongLists, ListedFolder, DuringAJob };

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

struct Fixture {
    QTemporaryDir dir;
    QString settings, project, folder;
    Fixture() {
        settings = dir.filePath("settings.ini");
        writeFile(settings, "[StartUp]\nAutoUpdat=False\n[PrintSetup]\nDestination=PDF\n");
        QByteArray lists = "Attribute VB_Name = \"modMany\"\r\n";
        for (int i = 0; i < 20000; ++i) lists += "Public Sub Step" + QByteArray::number(i) + "()\r\n    x = 1\r\nEnd Sub\r\n";
        writeFile(dir.filePath("many.bas"), lists);
        QByteArray job = "Attribute VB_Name = \"modLong\"\r\nPublic Sub Everything()\r\n";
        for (int i = 0; i < 50000; ++i) job += "    Total = Total + " + QByteArray::number(i) + "\r\n";
        job += "End Sub\r\n";
        writeFile(dir.filePath("long.bas"), job);
        project = dir.filePath("Bench.vbp");
        writeFile(project, "Module=modLong; long.bas\r\nModule=modMany; many.bas\r\n");
        folder = dir.filePath("folder");
        QDir().mkpath(folder);
        for (int i = 0; i < 30000; ++i) writeFile(folder + QStringLiteral("/P%1.vbp").arg(i), "Form=a.frm\r\n");
    }
};

// Lists a file of the project and selects every procedure, as clicks would.
void selectAll(v32::MainWindow& w, int row) {
    const auto& c = w.controls();
    c.tabs->setCurrentIndex(1);
    c.fileLists[0]->setCurrentRow(row);
    c.button(v32::Command::SelectAll)->trigger();
}

// The child: the program as main() runs it, Exit chosen once the scenario is set up. Returns the
// moment the window had closed.
double runProgram(const Fixture& f, Scenario scenario) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_exit";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    double closed = 0;
    v32::MainWindow w(f.settings);
    w.show();
    QTimer::singleShot(0, &w, [&] {
        if (scenario == LongLists) {
            w.OpenProjectFile(f.project);
            selectAll(w, 1);
        } else if (scenario == ListedFolder) {
            QTimer::singleShot(0, &w, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                dialog->setDirectory(f.folder);
                QTimer::singleShot(500, dialog, [dialog] { dialog->reject(); });
            });
            w.Dispatch(v32::Command::OpenProject);
        } else if (scenario == DuringAJob) {
            w.OpenProjectFile(f.project);
            selectAll(w, 0);
            auto* watch = new QTimer(&w);
            QObject::connect(watch, &QTimer::timeout, &w, [&, watch] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Yes)->click();
                } else if (w.controls().panel1->text().startsWith(QLatin1String("Printing Page 2"))) {
                    watch->stop();
                    w.close();
                    closed = now();
                }
            });
            watch->start(0);
            w.Dispatch(v32::Command::Print);
            return;
        }
        w.close();
        closed = now();
    });
    app.exec();
    return closed;
}

void BM_ExitAfterTheWindowHasGone(benchmark::State& state) {
    static Fixture f;
    const auto scenario = Scenario(state.range(0));
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const double closed = runProgram(f, scenario);
            if (::write(fds[1], &closed, sizeof closed) != ssize_t(sizeof closed)) _exit(3);
            close(fds[1]);
            // Ends as the program does, with the static destructors; the fixture's folder stays.
            f.dir.setAutoRemove(false);
            std::exit(0);
        }
        close(fds[1]);
        double closed = 0;
        const bool got = ::read(fds[0], &closed, sizeof closed) == ssize_t(sizeof closed);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        const double ended = now();
        if (!got || closed == 0 || !WIFEXITED(status)) {
            state.SkipWithError("the program did not close its window or did not end normally");
            return;
        }
        state.SetIterationTime(ended - closed);
    }
}

// 0: nothing open; 1: 20,000 selected procedures; 2: after the file dialog listed 30,000 files;
// 3: Exit during a print job.
BENCHMARK(BM_ExitAfterTheWindowHasGone)->ArgName("scenario")->DenseRange(0, 3)->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
