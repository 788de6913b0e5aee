// Exit ends the program at once, also after the Open Project dialog has listed a folder. The
// program's end is a process's end, so the window runs in a process of its own: this test program
// started again for its disabled child case. CTest holds the case to a time limit
// (tests/CMakeLists.txt): a program that goes on after Exit runs into it; bench_exit measures how
// long the end takes.
#include <cstdio>

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"

using v32::Command;
using v32::MainWindow;

namespace {

constexpr char kFolderVariable[] = "VARNEL32_EXIT_FOLDER";
constexpr char kMark[] = "EXIT NOW";

// Run only as the child of ProcessEndsPromptly: the user opens the dialog, lets it list a large
// folder, cancels it and chooses Exit.
TEST(ExitAfterTheFileDialog, DISABLED_Child) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    ASSERT_FALSE(folder.isEmpty());
    MainWindow w(folder + QStringLiteral("/settings.ini"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    bool listed = false;
    QTimer::singleShot(0, &w, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->setDirectory(folder);
        QTimer::singleShot(300, dialog, [&listed, dialog] {
            listed = true;
            dialog->reject();
        });
    });
    w.Dispatch(Command::OpenProject);
    ASSERT_TRUE(listed);
    std::printf("%s\n", kMark);
    std::fflush(stdout);
    w.Dispatch(Command::Exit);
    EXPECT_FALSE(w.isVisible());
}

TEST(ExitAfterTheFileDialog, ProcessEndsPromptly) {
    v32test::TempDir folder;
    for (int i = 0; i < 3000; ++i) folder.write(QStringLiteral("Project%1.vbp").arg(i), "Form=a.frm\r\n");

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFolderVariable), folder.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    v32test::StartChildCase(child, QStringLiteral("ExitAfterTheFileDialog.DISABLED_Child"), env);
    ASSERT_TRUE(child.waitForStarted());

    QByteArray output;
    while (!output.contains(kMark) && child.waitForReadyRead(60000)) output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains(kMark)) << output.toStdString();
    // No deadline of its own: the test's time limit ends a program that never does.
    ASSERT_TRUE(child.waitForFinished(-1));
    output += child.readAllStandardOutput();

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

}  // namespace
