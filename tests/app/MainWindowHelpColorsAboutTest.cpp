// The main window's Help, Print Colors and About commands: each window opens once and is brought
// forward after that, and ending the program closes them (help through HelpQuit), asking nothing.
#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "NoMessageBoxes.h"
#include "TestSupport.h"
#include "app/AboutBox.h"
#include "app/HelpModule.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "settings/ui/ColorSwatch.h"
#include "settings/ui/PrintColorsDialog.h"

using v32::MainWindow;
using v32test::TempDir;

namespace {

template <typename T>
int openWindowsOf() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(w) && w->isVisible()) ++n;
    return n;
}

class MainWindowHelpColorsAboutTest : public ::testing::Test {
protected:
    TempDir settingsDir;
    QString settingsPath() const { return settingsDir.file("Varnel32.ini"); }
};

TEST_F(MainWindowHelpColorsAboutTest, PrintColorsOpensOnceAndComesForward) {
    v32::SettingsStore(settingsPath()).WriteSetting(v32::kAppName, "StartUp", "ClrPrt", "1");
    MainWindow w(settingsPath());
    w.show();
    const auto& c = w.controls();
    EXPECT_EQ(w.printColorsDialog(), nullptr);
    c.button(v32::Command::PrintColors)->trigger();
    v32::PrintColorsDialog* dlg = w.printColorsDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->parentWidget(), &w);

    // A drop, then the menu item: the same dialog with its unsaved state.
    std::unique_ptr<QMimeData> red(v32::ColorSwatch::MakeMimeData(4));
    ASSERT_TRUE(dlg->DropOnLabel(3, red.get()));
    c.item(v32::Command::PrintColors)->trigger();
    EXPECT_EQ(w.printColorsDialog(), dlg);
    EXPECT_FALSE(dlg->state().ChangesSaved);
    EXPECT_EQ(openWindowsOf<v32::PrintColorsDialog>(), 1);
    EXPECT_EQ(w.session().printSettings.Cd, 255);

    // Reset, then Exit: unloaded; the next command opens a new one from the store.
    dlg->ToolbarClick(3);
    dlg->ToolbarClick(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.printColorsDialog(), nullptr);
    c.button(v32::Command::PrintColors)->trigger();
    ASSERT_NE(w.printColorsDialog(), nullptr);
    EXPECT_TRUE(w.printColorsDialog()->state().ChangesSaved);
}

// With nothing left unsaved (a drop undone by Reset) the program ends without a question, and the
// dialog with it. Changes left unsaved are asked about (MainWindowDialogsTest).
TEST_F(MainWindowHelpColorsAboutTest, EndingTheProgramClosesTheColoursDialogWithoutTheQuestion) {
    v32::SettingsStore(settingsPath()).WriteSetting(v32::kAppName, "StartUp", "ClrPrt", "1");
    MainWindow w(settingsPath());
    w.show();
    w.controls().item(v32::Command::PrintColors)->trigger();
    v32::PrintColorsDialog* dlg = w.printColorsDialog();
    ASSERT_NE(dlg, nullptr);
    std::unique_ptr<QMimeData> green(v32::ColorSwatch::MakeMimeData(2));
    ASSERT_TRUE(dlg->DropOnLabel(0, green.get()));
    dlg->ToolbarClick(3);

    NoMessageBoxes guard(&w);
    w.controls().button(v32::Command::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(guard.seen, 0);
    v32::SettingsStore store(settingsPath());
    EXPECT_FALSE(store.Value("PrntColor", "Hdr1").has_value());
}

TEST_F(MainWindowHelpColorsAboutTest, HelpContextAndTheHelpButtonOpenOneHelpWindowThatEndsWithTheProgram) {
    MainWindow w(settingsPath());
    w.show();
    EXPECT_EQ(w.help().helpFile(), v32::kHelpFileName);
    EXPECT_EQ(w.help().owner(), &w);

    w.controls().item(v32::Command::Help)->trigger();
    QPointer<v32::HelpWindow> help = w.help().engine().window();
    ASSERT_FALSE(help.isNull());
    EXPECT_TRUE(help->isVisible());
    w.controls().button(v32::Command::Help)->trigger();
    EXPECT_EQ(w.help().engine().window(), help);
    EXPECT_EQ(openWindowsOf<v32::HelpWindow>(), 1);

    w.close();
    EXPECT_TRUE(help.isNull());
    EXPECT_EQ(openWindowsOf<v32::HelpWindow>(), 0);
}

TEST_F(MainWindowHelpColorsAboutTest, AboutOpensOnceAndOkUnloadsIt) {
    MainWindow w(settingsPath());
    w.show();
    w.controls().item(v32::Command::About)->trigger();
    QPointer<v32::AboutBox> box = w.aboutBox();
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), &w);
    w.controls().item(v32::Command::About)->trigger();
    EXPECT_EQ(w.aboutBox(), box.data());
    EXPECT_EQ(openWindowsOf<v32::AboutBox>(), 1);

    box->okButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(w.aboutBox(), nullptr);

    // Ending the program closes an open About box too.
    w.controls().item(v32::Command::About)->trigger();
    ASSERT_NE(w.aboutBox(), nullptr);
    w.close();
    EXPECT_FALSE(w.aboutBox()->isVisible());
}

}  // namespace
