// Shared window helpers: centring over the main window, selecting an edit box's text, twips.
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/ui/WindowHelpers.h"

namespace {

TEST(CenterOnMain, CentresTheWindowOverTheMainWindowKeepingItsSize) {
    struct Case {
        QRect main;
        QSize window;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(100, 100, 400, 300), QSize(200, 100), QPoint(200, 200)},
        {QRect(100, 100, 400, 300), QSize(201, 101), QPoint(199, 199)},
        // Larger than the main window near the screen's corner: not pulled back onto the screen.
        {QRect(50, 50, 400, 300), QSize(600, 500), QPoint(-50, -50)},
    };
    for (const Case& c : cases) {
        QWidget main;
        main.setGeometry(c.main);
        QWidget window;
        window.resize(c.window);
        v32::CenterOnMain(&window, &main);
        EXPECT_EQ(window.pos(), c.expected);
        EXPECT_EQ(window.size(), c.window);
    }
}

TEST(SelectAllText, SelectsTheWholeTextFromTheStart) {
    QLineEdit edit(QStringLiteral("Page &P of &N"));
    edit.setCursorPosition(4);
    v32::SelectAllText(&edit);
    EXPECT_EQ(edit.selectionStart(), 0);
    EXPECT_EQ(edit.selectedText(), edit.text());
    v32::SelectAllText(nullptr);  // no edit box: nothing happens
}

TEST(Twips, ConvertWithTheLogicalResolution) {
    QWidget w;
    EXPECT_EQ(v32::TwipsX(&w, 1440), w.logicalDpiX());
    EXPECT_EQ(v32::TwipsY(&w, 720), qRound(w.logicalDpiY() / 2.0));
    EXPECT_EQ(v32::TwipsRect(&w, 0, 1440, 2880, 0), QRect(0, w.logicalDpiY(), 2 * w.logicalDpiX(), 0));
}

}  // namespace
