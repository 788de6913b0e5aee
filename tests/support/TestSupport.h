#pragma once
// Shared helpers for the tests: a scripted user, a temporary folder with files, a workspace.
#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "session/Session.h"
#include "settings/SettingsStore.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
namespace v32 {
inline void PrintTo(const EntryList& list, std::ostream* os) {
    *os << '{';
    for (const QString& e : list) *os << " \"" << e.toStdString() << '"';
    *os << " }";
}
}  // namespace v32

namespace v32test {

// Answers questions from a script (default: the message's default button) and records everything.
class FakeIo : public v32::UserIo {
public:
    v32::Answer Ask(const v32::Message& m) override;
    void Beep() override { ++beeps; }
    void ProcessEvents() override {
        ++eventRuns;
        if (onEvents) onEvents();
    }
    void SetBusy(bool b) override { busyChanges.push_back(b); }
    void ShowCancelPrint(bool show) override { cancelPrintShown.push_back(show); }
    void ShowStatus(int panel, const QString& text) override { (panel == 2 ? panel2 : panel1) = text; }
    void ReportError(const QString& line) override { errors.append(line); }

    std::deque<v32::Answer> answers;     // consumed in order; when empty the default button is used
    QVector<v32::Message> messages;
    int beeps = 0;
    int eventRuns = 0;
    QVector<bool> busyChanges;
    QVector<bool> cancelPrintShown;
    std::function<void()> onEvents;      // runs each time events are let run (a click during a job)
    std::function<void()> onAsk;         // runs while a question is open, before it is answered
    QString panel1;                      // the status panels as last shown
    QString panel2;
    QStringList errors;                  // the lines for standard error
};

// A temporary folder to write fixtures into. When it goes, every PDF in it that a test did not write
// itself must pass `qpdf --check`: a PDF any test makes is a valid one.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    QString path() const { return dir_.path(); }
    QString file(const QString& rel) const { return dir_.path() + '/' + rel; }
    // Writes bytes as they are (no line-end translation); creates parent folders.
    QString write(const QString& rel, const QByteArray& bytes) const;
    QByteArray read(const QString& rel) const;
    bool exists(const QString& rel) const;

private:
    QTemporaryDir dir_;
    mutable QMap<QString, QByteArray> written_;  // the fixtures written, as written
};

// `qpdf --check` on a PDF: "" when it passes, else what qpdf says.
QString QpdfCheck(const QString& pdf);

// Starts this test program again to run one of its disabled cases ("Suite.DISABLED_Name") alone, in
// a process of its own with `env` (nothing of the parent's test selection or output files).
void StartChildCase(QProcess& process, const QString& testCase, const QProcessEnvironment& env);

// A session over a settings file in its own temporary folder and a FakeIo; ws is its workspace.
struct TestWorkspace {
    TestWorkspace();
    TempDir settingsDir;
    v32::SettingsStore store;
    FakeIo io;
    v32::Session session;
    v32::Workspace& ws = session.ws;
};

// A workspace beside a temporary folder that stands for the project's folder; the fixtures of the
// subsystem tests build on it.
struct FolderWorkspace {
    TestWorkspace tw;
    TempDir dir;
    v32::Session& session = tw.session;
    v32::Workspace& ws = tw.ws;
    FakeIo& io = tw.io;

    // Writes a file named by a project entry ("\" separated, as on Windows) under the folder.
    QString writeEntry(const QString& entry, const QByteArray& bytes) const;
};

// Writes beyond a size limit fail even for root, so a write that runs out of room can be made real.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lim = saved_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

// The commands the steps turn on and off (kStepCommands) that are enabled now, where the toolbar
// starts them, by name in the order of their enumeration: "Help PrintColors SetMargins SetHdrFtr".
QString EnabledCommands(const v32::Session& s);

// Joins lines with CR LF, the line end of files written on Windows.
QByteArray crlf(std::initializer_list<const char*> lines);

// Every file under root (hidden ones too, in subfolders) with its bytes, by path relative to root.
QMap<QString, QByteArray> FolderContents(const QString& root);
// The names in a folder, hidden and system ones too, sorted.
QStringList SortedEntries(const QString& folder);
// What a program writes on standard output; "" when it does not finish within 30 seconds.
QString ProgramOutput(const QString& program, const QStringList& args);

}  // namespace v32test
