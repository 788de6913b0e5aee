// The File menu as it is drawn: the line above the recent projects stays when none is listed.
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"

namespace {

TEST(FileMenu, SeparatorAboveTheRecentProjectsIsDrawnWithNoneListed) {
    v32test::TempDir dir;
    v32::MainWindow w(dir.file("s.ini"));
    w.OnActivate();
    QMenu* menu = w.controls().menu(v32::Menu::File);
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(w.controls().item(v32::Command::RecentProject, i)->isVisible());
    auto* sep3 = menu->findChild<QAction*>(QStringLiteral("mnuSep3"));
    ASSERT_NE(sep3, nullptr);
    ASSERT_TRUE(sep3->isSeparator());
    // A separator with nothing below it still takes its line under Exit.
    const QRect line = menu->actionGeometry(sep3);
    EXPECT_GT(line.height(), 0);
    EXPECT_GE(line.top(), menu->actionGeometry(w.controls().item(v32::Command::Exit)).bottom());
}

}  // namespace
