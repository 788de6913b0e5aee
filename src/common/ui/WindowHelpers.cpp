/*
 * Converts between twips and pixels, and places and prepares dialog windows. The conversions share
 * per-axis resolution lookups that use the widget when there is one and otherwise the primary
 * screen, so a layout can be computed before its widget exists.
 */
#include "common/ui/WindowHelpers.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace v32 {

namespace {

QScreen* screenOf(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

qreal dpiX(const QWidget* widget)
{
    if (widget)
        return widget->logicalDpiX();
    const QScreen* s = screenOf(nullptr);
    // Without any screen, 96 dpi keeps the divisions in the pixel-to-twip conversions away from
    // zero.
    return s ? s->logicalDotsPerInchX() : 96.0;
}

qreal dpiY(const QWidget* widget)
{
    if (widget)
        return widget->logicalDpiY();
    const QScreen* s = screenOf(nullptr);
    return s ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

// An inch is 1440 twips, so at 96 dpi 15 twips make one pixel.
int TwipsX(const QWidget* widget, int twips) { return qRound(twips * dpiX(widget) / 1440.0); }

int TwipsY(const QWidget* widget, int twips) { return qRound(twips * dpiY(widget) / 1440.0); }

int PixelsToTwipsX(const QWidget* widget, int pixels) { return qRound(pixels * 1440.0 / dpiX(widget)); }

int PixelsToTwipsY(const QWidget* widget, int pixels) { return qRound(pixels * 1440.0 / dpiY(widget)); }

QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height)
{
    // Each value is rounded on its own: at 96 dpi, left 22 and width 22 give 1 + 1 pixels, though
    // 44 twips give 3.
    return QRect(TwipsX(widget, left), TwipsY(widget, top), TwipsX(widget, width), TwipsY(widget, height));
}

void CenterOnMain(QWidget* window, QWidget* mainWindow)
{
    if (!window)
        return;
    QRect over;
    if (mainWindow)
        over = mainWindow->frameGeometry();
    // A null main window leaves the rectangle invalid, and the window's screen then takes its
    // place.
    if (!over.isValid()) {
        if (const QScreen* s = screenOf(window))
            over = s->geometry();
    }
    if (!over.isValid())
        return;

    // Before the first show a window has no frame yet; its frame geometry is then its geometry.
    const QSize size = window->frameGeometry().size();
    // A 300-pixel window over an 800-pixel one starts 250 pixels in.
    const QPoint frameTopLeft(over.x() + (over.width() - size.width()) / 2,
                              over.y() + (over.height() - size.height()) / 2);
    // move() places the frame's top-left corner for top-level windows.
    window->move(frameTopLeft);
}

void SelectAllText(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setSelection(0, edit->text().size());
}

}  // namespace v32
