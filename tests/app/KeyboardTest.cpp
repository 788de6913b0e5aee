// The main window driven from the keyboard alone: every toolbar command has a menu item with a
// shortcut, which starts the command only when its toolbar button would.
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "scan/ui/CodeViewerWindow.h"
#include "settings/SettingsStore.h"

using v32::Command;
using v32::MainWindow;
using v32test::TempDir;
using v32test::crlf;

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        v32::SettingsStore s(settings.file("Varnel32.ini"));
        s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");
        projectPath = project.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=modUtil; modUtil.bas"}));
        project.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "End", "Attribute VB_Name = \"frmMain\"",
                                           "Private Sub Form_Load()", "    x = 1", "End Sub"}));
        project.write("modUtil.bas", crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()", "End Sub",
                                           "Public Sub World()", "End Sub"}));
    }
    TempDir settings;
    TempDir project;
    QString projectPath;
};

// The View menu's keys on a real project: each works when the button is enabled and does nothing
// (the keys reach no command) when it is not.
TEST_F(KeyboardTest, ViewMenuKeysFollowTheToolbarButtons) {
    MainWindow w(settings.file("Varnel32.ini"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    const auto& c = w.controls();
    ASSERT_TRUE(w.OpenProjectFile(projectPath));

    // The Project tab: the file commands are off, the keys start nothing.
    QListWidget* procs = c.procLists[1];
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(w.codeViewer(), nullptr);
    // Ctrl+1 presses Project, Ctrl+3 Index; Ctrl+2 (Objects) is off on the Project tab.
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(c.button(Command::KindProject)->isChecked());
    QTest::keyClick(&w, Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(c.button(Command::KindObjects)->isChecked());
    EXPECT_TRUE(c.button(Command::KindProject)->isChecked());
    QTest::keyClick(&w, Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(c.button(Command::KindIndex)->isChecked());

    // The module listed: Ctrl+A selects every entry, Ctrl+Shift+A clears them, F7 shows the code.
    c.tabs->setCurrentIndex(2);
    c.fileLists[1]->setCurrentRow(0);
    ASSERT_EQ(procs->count(), 3);
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(procs->selectedItems().size(), 3);
        EXPECT_TRUE(c.item(Command::Print)->isEnabled());
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(procs->selectedItems().isEmpty());
        EXPECT_FALSE(c.item(Command::Print)->isEnabled());
    }
    procs->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    procs->item(2)->setSelected(true);
    QTest::keyClick(&w, Qt::Key_F7);
    ASSERT_NE(w.codeViewer(), nullptr);
    EXPECT_TRUE(w.codeViewer()->Text1()->toPlainText().startsWith(QStringLiteral("Public Sub World()")));
}

// The lists from the keyboard and the mouse: tabs stepped round with Ctrl+Tab / Ctrl+PgDn and back,
// a click toggling one entry, Shift+click a range, Enter and a double-click opening a procedure.
TEST_F(KeyboardTest, TabsStepAndProceduresOpenFromTheKeyboardAndMouse) {
    MainWindow w(settings.file("Varnel32.ini"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    const auto& c = w.controls();
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    ASSERT_EQ(c.tabs->count(), 3);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int tab;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
        {Qt::Key_Tab, Qt::ControlModifier, 0},  // round the strip
        {Qt::Key_PageUp, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&w, step.key, step.mods);
        EXPECT_EQ(c.tabs->currentIndex(), step.tab) << QKeySequence(step.key | step.mods).toString().toStdString();
        EXPECT_EQ(w.workspace().CurTab, step.tab + 1);
    }

    c.fileLists[1]->setCurrentRow(0);
    QListWidget* procs = c.procLists[1];
    ASSERT_EQ(procs->count(), 3);
    auto at = [&](int row) { return procs->visualItemRect(procs->item(row)).center(); };
    auto selected = [&] {
        QList<int> rows;
        for (int i = 0; i < procs->count(); ++i)
            if (procs->item(i)->isSelected()) rows << i;
        return rows;
    };
    QTest::mouseClick(procs->viewport(), Qt::LeftButton, {}, at(0));
    EXPECT_EQ(selected(), QList<int>{0});
    QTest::mouseClick(procs->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(2));
    EXPECT_EQ(selected(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(w.workspace().pages[1].lstProcFunc.selected, (QList<bool>{true, true, true}));
    EXPECT_TRUE(c.item(Command::Print)->isEnabled());
    QTest::mouseClick(procs->viewport(), Qt::LeftButton, {}, at(1));
    EXPECT_EQ(selected(), (QList<int>{0, 2}));

    // Enter opens the current entry, selecting it again.
    procs->setFocus();
    QTest::keyClick(procs, Qt::Key_Return);
    ASSERT_NE(w.codeViewer(), nullptr);
    EXPECT_TRUE(w.codeViewer()->Text1()->toPlainText().startsWith(QStringLiteral("Public Sub Hello()")));
    EXPECT_EQ(selected(), (QList<int>{0, 1, 2}));
    // A double-click on a selected entry (its first click toggles it off) opens it and leaves it selected.
    QTest::mouseClick(procs->viewport(), Qt::LeftButton, {}, at(2));
    EXPECT_FALSE(procs->item(2)->isSelected());
    QTest::mouseDClick(procs->viewport(), Qt::LeftButton, {}, at(2));
    EXPECT_TRUE(w.codeViewer()->Text1()->toPlainText().startsWith(QStringLiteral("Public Sub World()")));
    EXPECT_TRUE(procs->item(2)->isSelected());
}

}  // namespace
