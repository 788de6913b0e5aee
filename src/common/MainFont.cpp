/*
 * Caps the desktop's font and measures text in it, turning pixels into twips.
 */
#include "common/MainFont.h"

#include <cmath>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include "common/TextPieces.h"

namespace v32 {

QFont CapToDialogFace(QFont font) {
    // A font sized in pixels reports -1 points, so the size is tested before the cap.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    font.setPointSizeF(qMin<qreal>(points, 8.25));
    return font;
}

QFont MainWindowFont() { return CapToDialogFace(QGuiApplication::font()); }

double MainWindowTextWidth(const QString& text) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    const QFontMetricsF metrics(MainWindowFont());
    // At 96 dpi, 10 pixels give 10 * 1440 / 96 = 150 twips.
    return std::nearbyint(TextAdvance(metrics, text) * 1440 / dpi);
}

}  // namespace v32
