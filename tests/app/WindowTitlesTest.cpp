// Every window is titled exactly as given: Qt appends the application's display name to the
// titles of all windows once one is set, so the program sets none.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "scan/ui/CodeViewerWindow.h"
#include "session/Browsing.h"

using v32::MainWindow;
using v32test::TempDir;

namespace {

TEST(WindowTitles, TheProgramSetsNoDisplayNameForQtToAppend) {
    v32::SetUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Varnel32"));
    // Without a display name of its own, Qt's display name follows the application name.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnel32"));
}

// The title a message box of the main window gets for a message with this title.
QString boxTitle(MainWindow& w, const QString& title) {
    QString seen;
    QTimer::singleShot(0, &w, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    w.Ask({.text = QStringLiteral("x"), .title = title});
    return seen;
}

TEST(WindowTitles, EveryWindowIsTitledExactly) {
    v32::SetUpApplication();
    TempDir dir;
    MainWindow w(dir.file("s.ini"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Varnel 32"));
    EXPECT_EQ(w.MakeOpenProjectDialog()->windowTitle(), QStringLiteral("Open Project"));
    EXPECT_EQ(v32::CodeViewerWindow([&] { return v32::ViewCode(w.session()); }, &w).windowTitle(), QStringLiteral("Code Viewer"));
    for (const char* title : {"Varnel", "Compare File", "File Error"})
        EXPECT_EQ(boxTitle(w, QString::fromLatin1(title)), QString::fromLatin1(title));
}

}  // namespace
