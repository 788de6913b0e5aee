/*
 * Places a window over its main window or, lacking one, over the screen, and selects the text of
 * an edit box; a null window or edit box is ignored.
 */
#include "app/WindowHelpers.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace v32 {

void CenterOnMain(QWidget* window, QWidget* mainWindow)
{
    if (!window)
        return;
    QScreen* screen = nullptr;
    QRect over;
    if (mainWindow) {
        over = mainWindow->frameGeometry();
        screen = mainWindow->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    if (!over.isValid())
        over = avail;
    // With neither a main window nor a screen there is nothing to centre on.
    if (!over.isValid())
        return;

    QSize size = window->frameGeometry().size();
    if (!size.isValid() || size.isEmpty())
        size = window->size();
    QPoint topLeft(over.x() + (over.width() - size.width()) / 2,
                   over.y() + (over.height() - size.height()) / 2);
    if (avail.isValid()) {
        // Keep the title bar reachable on small screens.
        topLeft.setX(qBound(avail.left(), topLeft.x(), qMax(avail.left(), avail.right() - size.width() + 1)));
        // qMax keeps the upper bound from falling below the lower, so a window taller than the
        // screen is pinned to its top; top 0, bottom 1079 and height 300 give a limit of 780.
        topLeft.setY(qBound(avail.top(), topLeft.y(), qMax(avail.top(), avail.bottom() - size.height() + 1)));
    }
    window->move(topLeft);
}

void SelectAllText(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->selectAll();
}

}  // namespace v32
