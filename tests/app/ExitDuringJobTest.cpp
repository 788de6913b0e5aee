// Exit while a long print job is built ends the job as Cancel Print does: nothing is written, the
// earlier PDF stays as it was, and the program ends at once instead of building the rest. The
// program's end is a process's end, so the window runs in a process of its own: this test program
// started again for its disabled child case, with the event loop main() runs.
#include <cstdio>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "settings/SettingsStore.h"

using v32::MainWindow;

namespace {

constexpr char kFolderVariable[] = "VARNEL32_JOB_FOLDER";
const QByteArray kEarlierPdf = "%PDF-1.4\n% the listing printed the day before\n%%EOF\n";

// Run only as the child of ProgramEndsAndKeepsTheEarlierPdf: the user prints a long module and
// chooses Exit (Ctrl+Q) once two pages are counted. Reports the page counts it saw.
TEST(ExitDuringAJob, DISABLED_Child) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    ASSERT_FALSE(folder.isEmpty());
    MainWindow w;  // the settings file VARNEL32_SETTINGS names
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    const auto& c = w.controls();
    int atExit = 0, last = 0;
    QStringList questions;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->windowTitle();
            // The print question is answered Yes; the compare files are not created.
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (box->windowTitle().startsWith("Your Header")) answer = QMessageBox::Yes;
            else if (box->button(QMessageBox::No)) answer = QMessageBox::No;
            box->button(answer)->click();
            return;
        }
        const QString panel = c.panel1->text();
        if (panel.startsWith("Printing Page ")) last = qMax(last, panel.mid(14).toInt());
        if (atExit == 0 && last >= 2) {
            atExit = last;
            // Ctrl+Q where the focus is: in the Cancel Print window that came up with the job.
            QWidget* focus = QApplication::activeWindow() ? QApplication::activeWindow() : &w;
            QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
        }
    });
    watch.start(0);

    ASSERT_TRUE(w.OpenProjectFile(folder + "/Long.vbp"));
    c.tabs->setCurrentIndex(1);
    c.fileLists[0]->setCurrentRow(0);
    c.button(v32::Command::SelectAll)->trigger();
    ASSERT_TRUE(c.button(v32::Command::Print)->isEnabled());
    QTimer::singleShot(0, &w, [&] { c.button(v32::Command::Print)->trigger(); });
    const int code = QApplication::exec();

    std::printf("EXIT %d %d %d %s\n", atExit, last, code, qPrintable(questions.join(';')));
    std::fflush(stdout);
}

TEST(ExitDuringAJob, ProgramEndsAndKeepsTheEarlierPdf) {
    v32test::TempDir folder, settings;
    QByteArray module = "Attribute VB_Name = \"modLong\"\r\nPublic Sub Everything()\r\n";
    for (int i = 0; i < 50000; ++i) module += "    Total = Total + " + QByteArray::number(i) + " ' step\r\n";
    module += "End Sub\r\n";
    folder.write("modLong.bas", module);
    folder.write("Long.vbp", v32test::crlf({"Type=Exe", "Module=modLong; modLong.bas"}));
    folder.write("Long-code.pdf", kEarlierPdf);
    {
        v32::SettingsStore s(settings.file("Varnel32.ini"));
        s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "True");
        s.WriteSetting(v32::kAppName, "PrintSetup", "Destination", "PDF");  // never a real printer
    }
    const QMap<QString, QByteArray> before = v32test::FolderContents(folder.path());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFolderVariable), folder.path());
    env.insert(QStringLiteral("VARNEL32_SETTINGS"), settings.file("Varnel32.ini"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    v32test::StartChildCase(child, QStringLiteral("ExitDuringAJob.DISABLED_Child"), env);
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(120000)) << "the program did not end";
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();

    const QRegularExpressionMatch m = QRegularExpression("EXIT (\\d+) (\\d+) (-?\\d+) (.*)").match(output);
    ASSERT_TRUE(m.hasMatch()) << output.toStdString();
    const int atExit = m.captured(1).toInt(), last = m.captured(2).toInt();
    EXPECT_GE(atExit, 2);
    // The job stopped where Exit found it: no page counted after it (the whole job has hundreds).
    EXPECT_EQ(last, atExit);
    EXPECT_EQ(m.captured(3).toInt(), 0);
    // The compare question at the open, the print question; nothing after Exit.
    EXPECT_EQ(m.captured(4).trimmed(), "Compare File;Your Header and Footer are set as follows:");
    // Nothing written: the earlier PDF whole, no temporary file, no compare file.
    const QMap<QString, QByteArray> after = v32test::FolderContents(folder.path());
    QStringList changed;
    for (const QString& name : QStringList(after.keys()) + QStringList(before.keys()))
        if ((after.contains(name) != before.contains(name) || after.value(name) != before.value(name)) &&
            !changed.contains(name))
            changed << name;
    EXPECT_TRUE(changed.isEmpty()) << "written: " << changed.join(", ").toStdString();
}

}  // namespace
