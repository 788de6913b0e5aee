// Status panel 1: a message too long for the panel keeps the printed file's name in sight, and the
// panel's tip holds the full path.
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "print/PrintDriver.h"

using v32::FitStatusText;

namespace {

// FitStatusText gets only the finished message and must find the file name inside it. The folder
// names contain spaces, so a blank does not mark the end of the path.
const QString kDeep = QStringLiteral("/home/ann/Projects/Old Work/Depths Of Despair/Version 2/Shop-code.pdf");

TEST(StatusPanel, LongPrintedPathNamesTheFileFirst) {
    const QFont font(QStringLiteral("Liberation Sans"), 9);
    // The widths are measured with the same metrics that FitStatusText receives, so the cases hold
    // even where Qt substitutes another font.
    const QFontMetrics m(font);
    const QString message = v32::PrintedToText(kDeep);
    const int whole = m.horizontalAdvance(message);
    // The width of a message with the file name in full and almost nothing of the folder, the
    // narrowest case in which the whole name must still be shown.
    const int fileFirst = m.horizontalAdvance(QStringLiteral("Printed Shop-code.pdf to /…/"));
    const struct {
        const char* name;
        QString message;
        // The room in pixels. Most rows derive it from measured text: whole - 60 forces a small
        // cut, and the width of "Printed Shop" is too narrow for the file name. The printer's name
        // has no folder, so nothing is moved to its front.
        int width;
        QString starts;  // what the shown text begins with; "" for the message itself
        bool elided;
    } cases[] = {
        {"room for all", message, whole, {}, false},
        {"a shortened folder", message, whole - 60, QStringLiteral("Printed Shop-code.pdf to /home/"), true},
        {"hardly any folder", message, fileFirst + 2, QStringLiteral("Printed Shop-code.pdf to "), true},
        {"not even the file name", message, m.horizontalAdvance(QStringLiteral("Printed Shop")), QStringLiteral("Printed"), true},
        {"a printer's name", v32::PrintedToText(QStringLiteral("Office_LaserJet_on_the_third_floor_by_the_stairs")),
         m.horizontalAdvance(QStringLiteral("Printed to Office_LaserJet")), QStringLiteral("Printed to Office"), true},
        {"another message", QStringLiteral("The 12  marked modules were not found."), 80, QStringLiteral("The 12"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = FitStatusText(c.message, m, c.width);
        // The limit holds for every row. For the first one the width is exactly that of the
        // message, so a text that just fits must not be shortened.
        EXPECT_LE(m.horizontalAdvance(shown), c.width) << shown.toStdString();
        if (!c.elided) {
            EXPECT_EQ(shown, c.message);
            continue;
        }
        EXPECT_TRUE(shown.startsWith(c.starts)) << shown.toStdString();
        // The cut is marked by the single character U+2026, not by three dots.
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    }
    // The folder gives way in its middle: its start and its end stay.
    const QString shortened = FitStatusText(message, m, whole - 60);
    // The file name has moved to the front, so the text ends with the last folder and does not
    // repeat the file.
    EXPECT_TRUE(shortened.endsWith(QStringLiteral("Version 2"))) << shortened.toStdString();
}

TEST(StatusPanel, TipHoldsTheFullPathOrTheWholeMessage) {
    v32test::TempDir dir;
    v32::MainWindow w(dir.file("Varnel32.ini"));
    w.show();
    // The panel needs its real width before the shown text means anything, so the window has to be
    // on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    v32::StatusPanel* panel = w.controls().panel1;

    w.ShowStatus(1, v32::PrintedToText(kDeep));
    w.Sync();
    // text() keeps the whole message while shownText() is what fits the panel; only the latter is
    // shortened.
    EXPECT_EQ(panel->text(), w.StatusText(1));
    EXPECT_EQ(panel->toolTip(), kDeep);
    EXPECT_TRUE(panel->shownText().startsWith(QStringLiteral("Printed Shop-code.pdf to "))) << panel->shownText().toStdString();

    // A short message after a long one: the tip must be emptied, or it would still name the
    // earlier path.
    w.ShowStatus(1, QStringLiteral("Printing Page 3"));
    w.Sync();
    EXPECT_EQ(panel->shownText(), QStringLiteral("Printing Page 3"));
    EXPECT_TRUE(panel->toolTip().isEmpty());

    // Repeated four times to be wider than the panel. It names no path, so the tip holds the
    // message itself.
    const QString wordy = QStringLiteral("The 12  marked modules were not found. ").repeated(4);
    w.ShowStatus(1, wordy);
    w.Sync();
    EXPECT_NE(panel->shownText(), wordy);
    EXPECT_EQ(panel->toolTip(), wordy);
}

}  // namespace
