/*
 * Answers the program's questions from a script, keeps test files in temporary folders, and runs
 * other programs for the tests. A TempDir remembers the bytes it wrote, and its destructor uses
 * them to tell fixtures from PDFs that the tested code made, which go through QpdfCheck. A bad PDF
 * is added as a test failure and the cleanup goes on.
 */
#include "TestSupport.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace v32test {

// The message is recorded before onAsk runs and the answer taken after, so onAsk can look at the
// question and still queue the answer to it.
v32::Answer FakeIo::Ask(const v32::Message& m) {
    messages.push_back(m);
    if (onAsk) onAsk();
    if (answers.empty()) return m.defaultAnswer;
    const v32::Answer a = answers.front();
    answers.pop_front();
    return a;
}

TempDir::TempDir() { dir_.setAutoRemove(true); }

TempDir::~TempDir() {
    QDirIterator it(dir_.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only regular files: a test's named pipe called "x.pdf" would block the open.
        struct stat st {};
        // lstat does not follow symbolic links, so a link is passed over as well.
        if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || ::lstat(QFile::encodeName(path).constData(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) continue;
        // The signature test has read five bytes; the comparison needs the file from its start. A
        // fixture overwritten with other bytes is checked like any other PDF.
        f.seek(0);
        if (written_.contains(path) && written_.value(path) == f.readAll()) continue;  // a fixture
        const QString problem = QpdfCheck(path);
        if (!problem.isEmpty()) ADD_FAILURE() << "qpdf --check " << qPrintable(path) << ": " << qPrintable(problem);
    }
}

QString TempDir::write(const QString& rel, const QByteArray& bytes) const {
    const QString p = file(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    // The destructor looks this path up as text, so a `rel` with "./" or ".." in it would not be
    // recognized as a fixture.
    written_[p] = bytes;
    return p;
}

QString QpdfCheck(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!p.waitForStarted(30000)) return QStringLiteral("qpdf could not be started (scripts/setup.sh installs it)");
    if (!p.waitForFinished(120000)) return QStringLiteral("qpdf did not finish");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

QByteArray TempDir::read(const QString& rel) const {
    QFile f(file(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TempDir::exists(const QString& rel) const { return QFileInfo::exists(file(rel)); }

// Members are built in the order declared: the folder before the store that lies in it, and the
// session last, as it is given store and io.
TestWorkspace::TestWorkspace() : store(settingsDir.file("settings.ini")), session(store, io) {}

QString FolderWorkspace::writeEntry(const QString& entry, const QByteArray& bytes) const {
    QString rel = entry;
    rel.replace('\\', '/');
    return dir.write(rel, bytes);
}

// Returns without waiting; the caller waits on `process`. An inherited shard setting could leave
// the chosen case out, and an inherited output setting could overwrite the parent's report.
void StartChildCase(QProcess& process, const QString& testCase, const QProcessEnvironment& env) {
    QProcessEnvironment childEnv = env;
    for (const char* name : {"GTEST_FILTER", "GTEST_OUTPUT", "GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS"})
        childEnv.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(childEnv);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + testCase, QStringLiteral("--gtest_also_run_disabled_tests")});
}

QString EnabledCommands(const v32::Session& s) {
    QStringList out;
    for (v32::Command command : v32::kStepCommands.commands())
        if (v32::CommandEnabled(s, command, v32::Place::Toolbar)) out << v32::CommandName(command);
    return out.join(' ');
}

// The last line gets its line end too: {"a", "b"} gives "a\r\nb\r\n".
QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

QMap<QString, QByteArray> FolderContents(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // "?" keeps a file that cannot be opened apart from an empty one.
        out.insert(QDir(root).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return out;
}

QStringList SortedEntries(const QString& folder) {
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorts again by character code, capitals first, since entryList ignores case by default.
    names.sort();
    return names;
}

// The exit code is not looked at, and a program that cannot be started gives "" too.
QString ProgramOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace v32test
