/*
 * Paints a swatch from its number and lets it be dragged. A press packs the number and its colour
 * into mime data, and SwatchOfMime turns that data back into a number on the receiving side.
 */
#include "settings/ui/ColorSwatch.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "settings/PrintColors.h"

namespace v32 {

ColorSwatch::ColorSwatch(int swatch, QWidget* parent) : QWidget(parent), swatch_(swatch) {
    setObjectName(QStringLiteral("Picture1_%1").arg(swatch));
    setToolTip(SwatchTag(swatch));
    setCursor(Qt::OpenHandCursor);
}

int ColorSwatch::colorValue() const { return SwatchColor(swatch_); }

QString ColorSwatch::MimeType() { return QStringLiteral("application/x-varnel32-swatch"); }

QMimeData* ColorSwatch::MakeMimeData(int swatch) {
    auto* data = new QMimeData;
    data->setData(MimeType(), QByteArray::number(swatch));
    data->setColorData(ColorOfValue(SwatchColor(swatch)));
    return data;
}

// Missing data, text that is not a number and numbers outside 0 to kSwatchCount - 1 all give
// nullopt.
std::optional<int> ColorSwatch::SwatchOfMime(const QMimeData* data) {
    if (!data || !data->hasFormat(MimeType())) return std::nullopt;
    bool ok = false;
    const int swatch = data->data(MimeType()).toInt(&ok);
    if (!ok || swatch < 0 || swatch >= kSwatchCount) return std::nullopt;
    return swatch;
}

QPixmap ColorSwatch::DragPixmap() const {
    // At least 8 by 8, since a widget with no size would give a null pixmap that cannot be painted
    // on.
    QPixmap pixmap(size().expandedTo(QSize(8, 8)));
    pixmap.fill(ColorOfValue(colorValue()));
    QPainter p(&pixmap);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor fill = ColorOfValue(colorValue());
    if (!isEnabled()) {
        // Greyed: the colour's lightness only, faded into the background.
        const int grey = qGray(fill.rgb());
        const QColor back = palette().color(QPalette::Window);
        // Pure red has grey 87; over a background of 240 each channel becomes (87 + 240) / 2 =
        // 163.
        fill = QColor((grey + back.red()) / 2, (grey + back.green()) / 2, (grey + back.blue()) / 2);
    }
    p.fillRect(rect(), fill);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Shadow));
    // The outline is drawn one pixel past a rectangle's width and height, so without the -1 its
    // right and bottom edges would be clipped.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
    // Any button starts the drag at once, as the press itself picks the colour up.
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data.
    drag->setMimeData(MakeMimeData(swatch_));
    drag->setPixmap(DragPixmap());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace v32
