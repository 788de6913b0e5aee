// File, Print Changes in the main window: the menu item, the packet printed to the project's PDF with
// the confirmation, the Cancel Print window and the progress, and nothing at all when nothing changed.
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "NoMessageBoxes.h"
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "print/ui/CancelPrintWindow.h"
#include "settings/SettingsStore.h"

using v32::MainWindow;
using v32test::ProgramOutput;
using v32test::TempDir;
using v32test::crlf;

namespace {

// Runs the print command for changed procedures through a whole main window, then judges it by the
// status bar, the folder's contents and the text of the PDF. The fixture writes a settings file
// and a small project into two temporary folders; a test may alter the compare file before it
// builds the window. Triggering the action returns only when the command has finished, so whatever
// must be seen or clicked meanwhile is left to timers started beforehand.
class PrintChangesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        v32::SettingsStore s(settings.file("Varnel32.ini"));
        s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");
        s.WriteSetting(v32::kAppName, "PrintSetup", "Destination", "PDF");  // never a real printer
        // Two modules for two cases: modUtil differs from its compare file, modNew has none.
        projectPath = project.write("Demo.vbp", crlf({"Type=Exe", "Module=modUtil; modUtil.bas", "Module=modNew; modNew.bas"}));
        project.write("modUtil.bas", crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()",
                                           "    MsgBox \"Hello there\"", "End Sub"}));
        // The compare file differs from modUtil.bas in the MsgBox line alone, so Hello counts as
        // changed.
        project.write("modUtil.bld", crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()",
                                           "    MsgBox \"Hello\"", "End Sub"}));
        project.write("modNew.bas", crlf({"Attribute VB_Name = \"modNew\"", "Sub Later()", "End Sub"}));
    }

    void open(MainWindow& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.OpenProjectFile(projectPath));
    }

    TempDir settings;
    TempDir project;
    QString projectPath;
};

}  // namespace

TEST_F(PrintChangesWindowTest, MenuItemAmongThePrintCommandsEnabledWithAProjectOpen) {
    MainWindow w(settings.file("Varnel32.ini"));
    w.OnActivate();
    QAction* item = w.controls().item(v32::Command::PrintChanges);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectName(), "mnuPrtChanges");
    EXPECT_EQ(item->text(), "Print &Changes");
    const QList<QAction*> file = w.controls().menu(v32::Menu::File)->actions();
    const qsizetype at = file.indexOf(item);
    // indexOf gives -1 for an item missing from the menu, and 0 would leave no entry before it to
    // look at.
    ASSERT_GT(at, 0);
    EXPECT_EQ(file[at - 1], w.controls().item(v32::Command::PrintBook));  // under Print and Print Project Book...
    EXPECT_FALSE(item->isEnabled());

    open(w);
    EXPECT_TRUE(item->isEnabled());
    // Print waits for a choice of procedures; the packet chooses its own.
    EXPECT_FALSE(w.controls().item(v32::Command::Print)->isEnabled());
}

TEST_F(PrintChangesWindowTest, PacketGoesToTheProjectsPdfAfterTheConfirmation) {
    MainWindow w(settings.file("Varnel32.ini"));
    open(w);
    QString title;
    bool cancelShown = false;
    QStringList progress;
    QTimer watch;
    // A timer of 0 ms ticks whenever the job lets events run. What it sees is accumulated, because
    // the window is gone and the panel overwritten by the time trigger returns.
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        if (auto* c = w.cancelPrintWindow()) cancelShown = cancelShown || c->isVisible();
        const QString panel = w.StatusText(1);
        if (panel.startsWith("Printing Page ") && !progress.contains(panel)) progress << panel;
    });
    // The scan lets events run before the question comes: wait for the box.
    QTimer answer;
    // Repeats every 10 ms, since a single shot could fire during the scan and find no box. It
    // stops itself before clicking, and the watch starts before the click so that it is ready when
    // the job begins.
    QObject::connect(&answer, &QTimer::timeout, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        answer.stop();
        title = box->windowTitle();
        watch.start(0);
        box->button(QMessageBox::Yes)->click();
    });
    answer.start(10);
    w.controls().item(v32::Command::PrintChanges)->trigger();
    answer.stop();
    watch.stop();

    EXPECT_EQ(title, "Your Header and Footer are set as follows:");
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(progress.contains("Printing Page 2")) << qPrintable(progress.join(", "));
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);
    const QString pdf = project.file("Demo-changes.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.StatusText(1), "Printed to " + pdf);
    const QString text = ProgramOutput("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Changed Procedures")) << qPrintable(text);
    EXPECT_TRUE(text.contains("no compare file"));
    EXPECT_TRUE(text.contains("MsgBox \"Hello there\""));
    EXPECT_TRUE(ProgramOutput("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    EXPECT_TRUE(w.controls().item(v32::Command::PrintChanges)->isEnabled());
}

TEST_F(PrintChangesWindowTest, NothingChangedAsksAndWritesNothing) {
    // Makes modUtil equal to its compare file. modNew still has none, yet that alone does not
    // count as a change here.
    project.write("modUtil.bld", project.read("modUtil.bas"));
    MainWindow w(settings.file("Varnel32.ini"));
    open(w);
    // Created after the project is open, so only windows opened by the command itself are counted.
    NoMessageBoxes guard(&w);
    w.controls().item(v32::Command::PrintChanges)->trigger();
    EXPECT_EQ(guard.seen, 0);
    EXPECT_EQ(w.StatusText(1), "No procedure has changed.");
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-changes.pdf")));
    // The four are Demo.vbp, the two .bas files and modUtil.bld; hidden files are included so that
    // a leftover temporary file would raise the count.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// Without a compare file anywhere there is nothing to compare with: the status bar says so instead of
// claiming that no procedure changed, and nothing is asked or written.
TEST_F(PrintChangesWindowTest, NoCompareFilesIsSaidAsSuch) {
    // This was the project's only compare file, which leaves three files in the folder.
    QFile::remove(project.file("modUtil.bld"));
    MainWindow w(settings.file("Varnel32.ini"));
    open(w);
    NoMessageBoxes guard(&w);
    w.controls().item(v32::Command::PrintChanges)->trigger();
    EXPECT_EQ(guard.seen, 0);
    EXPECT_EQ(w.StatusText(1), "No file of the project has compare files: Update Compare Files makes them.");
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-changes.pdf")));
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}
