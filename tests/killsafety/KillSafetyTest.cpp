// varnel32-cli killed (SIGKILL) at random moments while it replaces files: every file it replaces is
// afterwards either as it was or as a complete run makes it, never partial, and once a run has gone
// through, no temporary file is left in the folder. Each command that replaces files is one case of
// the table at the end.
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>

#include "TestSupport.h"
#include "common/ReplacingFile.h"

using v32test::SortedEntries;
using v32test::TempDir;

namespace {

constexpr int kKills = 60;

struct CliRun {
    int exitCode = -1;
    QString err;
    qint64 ms = 0;
};

// The command and the files it replaces, relative to the folder.
struct KillSetup {
    QStringList args;
    QStringList replaced;
    // Files that differ from run to run (a PDF carries the time it was made), with the test that their
    // contents are a complete new version; any other is new when equal to what the full run made.
    QStringList madeAnew;
    std::function<bool(const QByteArray&)> complete;
};

using RunCli = std::function<CliRun(const QStringList& args)>;

struct KillCase {
    const char* name;
    // Writes the project and the old state of the files the command replaces into dir.
    std::function<KillSetup(const TempDir& dir, const RunCli& run)> setup;
};

using Snapshot = QList<std::optional<QByteArray>>;  // per replaced file; nullopt: absent

Snapshot take(const TempDir& dir, const QStringList& names) {
    Snapshot s;
    for (const QString& n : names)
        s.append(dir.exists(n) ? std::optional<QByteArray>(dir.read(n)) : std::nullopt);
    return s;
}

void restore(const TempDir& dir, const QStringList& names, const Snapshot& s) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (s[i]) dir.write(names[i], *s[i]);
        else QFile::remove(dir.file(names[i]));
    }
}

// Waits until a temporary file of ours that was not there before shows up in folder, or the process
// ends; true when one showed up.
bool waitForNewTemp(const QString& folder, QSet<QString>& seen, QProcess& p) {
    for (;;) {
        bool fresh = false;
        for (const QString& n : SortedEntries(folder))
            if (v32::IsReplacingTempName(n) && !seen.contains(n)) {
                seen.insert(n);
                fresh = true;
            }
        if (fresh) return true;
        if (p.state() == QProcess::NotRunning || p.waitForFinished(0)) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool isComplete(const KillSetup& s, const QString& name, const std::optional<QByteArray>& now,
                const std::optional<QByteArray>& after) {
    if (!s.madeAnew.contains(name)) return now == after;
    return now.has_value() && s.complete(*now);
}

class KillSafety : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillSafety, EveryFileIsOldOrNewAndNoTemporaryFileOutlivesTheNextRun) {
    const QString cli = qEnvironmentVariable("VARNEL32_CLI");
    ASSERT_FALSE(cli.isEmpty()) << "VARNEL32_CLI is not set";
    TempDir dir, settingsDir;
    const QStringList base = {"--settings", settingsDir.file("settings.ini"), "--answer", "yes"};
    const RunCli run = [&](const QStringList& args) {
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(cli, base + args);
        CliRun r;
        if (!p.waitForFinished(120000)) return r;
        r.ms = clock.elapsed();
        r.exitCode = p.exitCode();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    };

    const KillSetup s = GetParam().setup(dir, run);
    const Snapshot before = take(dir, s.replaced);
    QStringList expected = SortedEntries(dir.path());
    for (const QString& n : s.replaced)
        if (!expected.contains(n)) expected.append(n);
    expected.sort();

    const CliRun full = run(s.args);
    ASSERT_EQ(full.exitCode, 0) << qPrintable(full.err);
    const Snapshot after = take(dir, s.replaced);
    for (qsizetype i = 0; i < s.replaced.size(); ++i)
        ASSERT_NE(after[i], before[i]) << "the command leaves " << qPrintable(s.replaced[i]) << " as it was";

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> anyMoment(0, qMax<qint64>(1, full.ms) * 1000);
    std::uniform_int_distribution<int> shortly(0, 2000);
    QSet<QString> seenTemps;
    int killedWhileWriting = 0, leftOld = 0, leftNew = 0;

    for (int k = 0; k < kKills; ++k) {
        restore(dir, s.replaced, before);
        QProcess p;
        p.start(cli, base + s.args);
        ASSERT_TRUE(p.waitForStarted());
        // Every third kill at any moment of a run; the others just after a temporary file appears,
        // when a file is being written.
        if (k % 3 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(anyMoment(random)));
        } else if (waitForNewTemp(dir.path(), seenTemps, p)) {
            ++killedWhileWriting;
            std::this_thread::sleep_for(std::chrono::microseconds(shortly(random)));
        }
        p.kill();
        p.waitForFinished();

        for (qsizetype i = 0; i < s.replaced.size(); ++i) {
            const std::optional<QByteArray> now = dir.exists(s.replaced[i])
                                                      ? std::optional<QByteArray>(dir.read(s.replaced[i]))
                                                      : std::nullopt;
            const bool isNew = now != before[i] && isComplete(s, s.replaced[i], now, after[i]);
            ASSERT_TRUE(now == before[i] || isNew)
                << qPrintable(s.replaced[i]) << " is partial after kill " << k << " (seed " << seed << ")";
            if (isNew) ++leftNew;
            else ++leftOld;
        }
    }
    int leftovers = 0;
    for (const QString& n : SortedEntries(dir.path()))
        if (v32::IsReplacingTempName(n)) ++leftovers;

    // The next run goes through and cleans up whatever the killed ones left.
    restore(dir, s.replaced, before);
    const CliRun last = run(s.args);
    ASSERT_EQ(last.exitCode, 0) << qPrintable(last.err);
    const Snapshot final = take(dir, s.replaced);
    for (qsizetype i = 0; i < s.replaced.size(); ++i)
        EXPECT_TRUE(isComplete(s, s.replaced[i], final[i], after[i])) << qPrintable(s.replaced[i]);
    EXPECT_EQ(SortedEntries(dir.path()), expected);

    std::cout << GetParam().name << ": " << kKills << " kills, " << killedWhileWriting
              << " while a file was being written; files left old " << leftOld << ", new " << leftNew
              << "; temporary files left behind " << leftovers << " (seed " << seed << ")\n";
}

// A source file of n procedures, a few megabytes at the largest, so that a copy takes a while.
QByteArray bigForm(int n, const char* body) {
    QByteArray out = v32test::crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"", "End",
                                    "Attribute VB_Name = \"frmMain\"", "Option Explicit", ""});
    for (int i = 0; i < n; ++i) {
        out += "Public Sub Proc" + QByteArray::number(i) + " ()\r\n";
        out += QByteArray("    ") + body + " ' " + QByteArray(60, char('a' + i % 26)) + "\r\n";
        out += "End Sub\r\n\r\n";
    }
    return out;
}

// One row per command that replaces files.
const KillCase kCases[] = {
    {"UpdateCompareFiles",
     [](const TempDir& dir, const RunCli& run) {
         dir.write("Kill.vbp", v32test::crlf({"Type=Exe", "Form=main.frm", "Startup=\"frmMain\""}));
         dir.write("main.frm", bigForm(200, "Total = Total + 1"));
         KillSetup s{{"update", dir.file("Kill.vbp"), "main.frm"}, {"main.fld", "main.fsf"}, {}, {}};
         // The old compare files come from an update of the old source.
         const CliRun r = run(s.args);
         EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
         dir.write("main.frm", bigForm(20000, "Total = Total - 1"));
         // Files of others beside them, named much like temporary files, stay.
         dir.write("main.fld.Ab3dE9", "kept");
         dir.write("main.fld.backup", "kept");
         return s;
     }},
    {"PrintCodeToPdf",
     [](const TempDir& dir, const RunCli&) {
         dir.write("Kill.vbp", v32test::crlf({"Type=Exe", "Form=main.frm", "Startup=\"frmMain\""}));
         dir.write("main.frm", bigForm(400, "Total = Total + 1"));
         dir.write("Kill-code.pdf", "an earlier listing");
         KillSetup s{{"print", dir.file("Kill.vbp"), "--mode", "code", "--file", "main.frm", "--all", "--continuous",
                      "--output", dir.file("Kill-code.pdf")},
                     // The compare file is offered after printed code, and the answer is yes.
                     {"Kill-code.pdf", "main.fld", "main.fsf"},
                     {"Kill-code.pdf"},
                     [](const QByteArray& pdf) { return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"); }};
         return s;
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, KillSafety, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

}  // namespace
