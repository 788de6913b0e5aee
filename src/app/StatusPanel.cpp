#include "app/StatusPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "print/PrintDriver.h"

namespace v32 {

namespace {
// The folder part of a path, with its last separator; "" when the path names no folder.
QString folderOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}
}  // namespace

QString FitStatusText(const QString& message, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(message) <= width) return message;
    const QString output = PrintedOutputOf(message);
    const QString folder = folderOf(output);
    if (folder.isEmpty() || folder.size() == output.size())
        return metrics.elidedText(message, Qt::ElideRight, width);
    // "Printed Shop-code.pdf to /home/…/Depths Of Despair"
    const QString file = output.mid(folder.size());
    QString where = folder;
    if (where.size() > 1) where.chop(1);
    const QString head = QStringLiteral("Printed ") + file + QStringLiteral(" to ");
    const int left = width - metrics.horizontalAdvance(head);
    if (left >= metrics.horizontalAdvance(QStringLiteral("/…/")))
        return head + metrics.elidedText(where, Qt::ElideMiddle, left);
    // Not even the file name fits whole: as much of it as there is room for.
    return metrics.elidedText(head, Qt::ElideRight, width);
}

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // A long message is fitted to the panel; it never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusPanel::setMessage(const QString& message) {
    if (message == text()) return;
    setText(message);
    updateTip();
}

QRect StatusPanel::textRect() const {
    // A framed label keeps its text half a letter from the frame, as QLabel itself does.
    const int pad = indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    return contentsRect().adjusted(margin() + pad, margin(), -margin() - pad, -margin());
}

QString StatusPanel::shownText() const { return FitStatusText(text(), fontMetrics(), qMax(textRect().width(), 0)); }

void StatusPanel::updateTip() {
    const QString output = PrintedOutputOf(text());
    if (!output.isEmpty()) setToolTip(output);
    else setToolTip(shownText() == text() ? QString() : text());
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateTip();
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

}  // namespace v32
