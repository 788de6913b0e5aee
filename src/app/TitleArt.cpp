/*
 * Paints a framed picture with the product name, scaled to the widget for the frame but with fixed
 * point sizes for the lettering. Each paint works from back to front: moulding, mount, shadows,
 * then the letters as outlined paths. The font family is looked up once and shared by every later
 * paint.
 */
#include "app/TitleArt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace v32 {

namespace {
constexpr qreal kNamePoints = 26.25;
constexpr qreal kNumberPoints = 15.75;

// Both lettering sizes come from here, so name and number share one face and style.
QFont nameFont(qreal points)
{
    QFont f(TitleArt::NameFamily());
    f.setStyleHint(QFont::Serif);
    f.setPointSizeF(points);
    f.setBold(true);
    // Plain serif faces get the italic cut, which comes closer to the decorative original.
    if (!f.family().contains(QLatin1String("Benguiat"), Qt::CaseInsensitive))
        f.setItalic(true);
    return f;
}
}  // namespace

TitleArt::TitleArt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TitleArt"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString TitleArt::NameFamily()
{
    // Chosen on the first call and kept for the rest of the run, so fonts installed later aren't
    // noticed. The font database needs the application object to exist by then.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        const char* wanted[] = {"Benguiat Frisky ATT", "Benguiat", "URW Chancery L", "Z003", "TeX Gyre Chorus",
                                "URW Bookman", "URW Bookman L", "TeX Gyre Bonum", "DejaVu Serif",
                                "Liberation Serif", "Noto Serif", "FreeSerif"};
        // The wanted names form the outer loop, so their order decides, not that of the installed
        // fonts. The installed spelling is returned.
        for (const char* name : wanted) {
            for (const QString& have : installed)
                if (have.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return have;
        }
        return QStringLiteral("serif");
    }();
    return family;
}

void TitleArt::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The picture frame: a moulding with a light bevel around a pale mount.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The moulding is 7% of the height but at least 6 pixels: an outer height of 200 gives 14,
    // while 50 would give 3.5 and so gets 6.
    const qreal moulding = qMax<qreal>(6.0, outer.height() * 0.07);
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0.0, QColor(0x8d, 0x5a, 0x2b));
    wood.setColorAt(0.5, QColor(0xc8, 0x8a, 0x45));
    wood.setColorAt(1.0, QColor(0x6d, 0x40, 0x1c));
    p.setPen(QPen(QColor(0x4e, 0x2c, 0x10), 1.0));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 3, 3);

    const QRectF mount = outer.adjusted(moulding, moulding, -moulding, -moulding);
    QLinearGradient paper(mount.topLeft(), mount.bottomLeft());
    paper.setColorAt(0.0, QColor(0xfd, 0xfb, 0xf3));
    paper.setColorAt(1.0, QColor(0xee, 0xe6, 0xd0));
    p.setPen(QPen(QColor(0x4e, 0x2c, 0x10), 1.0));
    p.setBrush(paper);
    p.drawRect(mount);
    p.setPen(QPen(QColor(0xb8, 0xa8, 0x80), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(mount.adjusted(4, 4, -4, -4));

    // "Varnel" and, beside it, a smaller "32" raised to the cap line.
    const QFont big = nameFont(kNamePoints);
    const QFont small = nameFont(kNumberPoints);
    const QFontMetricsF fmBig(big, this);
    const QFontMetricsF fmSmall(small, this);
    const QString name = QStringLiteral("Varnel");
    const QString number = QStringLiteral("32");
    const qreal gap = fmSmall.horizontalAdvance(QLatin1Char(' ')) * 0.6;
    const qreal totalWidth = fmBig.horizontalAdvance(name) + gap + fmSmall.horizontalAdvance(number);
    const qreal x = mount.center().x() - totalWidth / 2;
    // Centres the span from ascent to descent on the mount. With ascent 30 and descent 10 the
    // baseline lies 10 below the centre, leaving 20 above and below it.
    const qreal baseline = mount.center().y() + (fmBig.ascent() - fmBig.descent()) / 2;

    QPainterPath namePath;
    namePath.addText(QPointF(x, baseline), big, name);
    QPainterPath numberPath;
    const qreal numberX = x + fmBig.horizontalAdvance(name) + gap;
    // Lines up the tops of the capitals: with cap heights of 20 and 12 the number's baseline rises
    // by 8.
    const qreal numberBaseline = baseline - fmBig.capHeight() + fmSmall.capHeight();
    numberPath.addText(QPointF(numberX, numberBaseline), small, number);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The translucent shadows come before both fills, so neither shadow can darken the lettering.
    p.drawPath(namePath.translated(2, 2));
    p.drawPath(numberPath.translated(2, 2));

    QLinearGradient ink(QPointF(0, baseline - fmBig.ascent()), QPointF(0, baseline));
    ink.setColorAt(0.0, QColor(0x1e, 0x5a, 0xa8));
    ink.setColorAt(1.0, QColor(0x0d, 0x2f, 0x66));
    p.setBrush(ink);
    p.setPen(QPen(QColor(0x0a, 0x1e, 0x44), 0.6));
    p.drawPath(namePath);

    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.setPen(QPen(QColor(0x6e, 0x1a, 0x12), 0.6));
    p.drawPath(numberPath);
}

}  // namespace v32
