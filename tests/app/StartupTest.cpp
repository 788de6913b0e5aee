// The program started with a project on its command line, as a desktop entry or a shell starts it.
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/SettingsStore.h"

using v32test::TempDir;
using v32test::crlf;

namespace {

// varnel32 is built beside varnel32-cli, whose path the test run is given.
QString programPath() {
    // The variable wins when it is set: "/b/varnel32-cli" gives the folder "/b" and so
    // "/b/varnel32". Otherwise the program is looked for one folder above the test binary, which
    // needs an application object to exist already.
    const QString cli = qEnvironmentVariable("VARNEL32_CLI");
    const QString dir = cli.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                                      : QFileInfo(cli).absolutePath();
    return dir + QStringLiteral("/varnel32");
}

QProcessEnvironment offscreenWith(const QString& settings) {
    // The child inherits the whole environment, so library and plugin paths still reach it. The
    // offscreen platform lets it open windows without a display, and the settings variable keeps
    // it off the user's own settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNEL32_SETTINGS"), settings);
    return env;
}

TEST(StartWithAProject, OpensItAsOpenProjectWouldAndRecordsIt) {
    // Checked first, so that a program that was not built is reported as such and not as a timeout
    // below.
    ASSERT_TRUE(QFileInfo(programPath()).isExecutable()) << programPath().toStdString();
    // Both ways of naming the project must end in the same record: the absolute path.
    for (const bool relative : {true, false}) {
        SCOPED_TRACE(relative ? "relative to the starting folder" : "absolute");
        TempDir dir;
        const QString project = dir.write("Shop/Shop.vbp", crlf({"Form=Main.frm"}));
        dir.write("Shop/Main.frm", crlf({"VERSION 5.00", "Begin VB.Form Main", "End", "Sub A()", "End Sub"}));
        const QString settings = dir.file("s.ini");
        {
            // The inner block ends the test's store before the program starts to use the same
            // file.
            v32::SettingsStore s(settings);
            s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");  // no compare question
        }
        QProcess program;
        program.setProcessEnvironment(offscreenWith(settings));
        // The relative argument "Shop/Shop.vbp" only resolves because the child starts in the
        // folder that holds Shop.
        program.setWorkingDirectory(dir.path());
        program.start(programPath(), {relative ? QStringLiteral("Shop/Shop.vbp") : project});
        ASSERT_TRUE(program.waitForStarted());
        // The recent list is written once the project has been read.
        const bool recorded = QTest::qWaitFor(
            [&] {
                // A new store is made for each poll, so every look reads what the program has
                // written by then.
                v32::SettingsStore s(settings);
                return s.ReadSetting(v32::kAppName, "Project", "LastProj1", QString()) == project;
            },
            30000);
        // The state has to be taken before kill(), after which the process is gone in any case.
        // Still running means the program opened its window and neither crashed nor quit.
        const bool stillRunning = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        // The results are judged only after the process has ended, so a failure leaves no program
        // behind and its error output is complete.
        EXPECT_TRUE(recorded);
        EXPECT_TRUE(stillRunning) << program.readAllStandardError().toStdString();
    }
}

TEST(StartWithAProject, HelpNamesTheArgument) {
    QProcess program;
    TempDir dir;
    program.setProcessEnvironment(offscreenWith(dir.file("s.ini")));
    program.start(programPath(), {QStringLiteral("--help")});
    // With --help the program must end by itself; if it opened a window, this wait would run out
    // after 30 seconds.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("[PROJECT]"));
    EXPECT_FALSE(QFileInfo::exists(dir.file("s.ini"))) << "no window, no settings";
}

}  // namespace
