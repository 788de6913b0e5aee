#pragma once
// A colour swatch of the print colours dialog: a small square painted in the colour of its tag.
// Pressing a mouse button on it starts dragging it; the drag carries the swatch's number and shows
// the swatch's colour under the pointer.
#include <optional>

#include <QWidget>

class QMimeData;

namespace v32 {

class ColorSwatch : public QWidget {
    Q_OBJECT
public:
    ColorSwatch(int swatch, QWidget* parent);

    int swatch() const { return swatch_; }
    // The swatch's colour value (0x00BBGGRR), from its tag.
    int colorValue() const;

    // What a drag of this swatch carries, and the swatch number read back from it (nullopt when the
    // data does not come from a swatch).
    static QString MimeType();
    static QMimeData* MakeMimeData(int swatch);
    static std::optional<int> SwatchOfMime(const QMimeData* data);

    // The picture under the pointer while the swatch is dragged: a square of its colour.
    QPixmap DragPixmap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int swatch_;
};

}  // namespace v32
