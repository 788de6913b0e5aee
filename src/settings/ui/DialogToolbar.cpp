/*
 * Builds three tool buttons, each driven by a QAction, and reports a trigger as buttonClicked with
 * the number 2, 3 or 4. A mouse press comes before the trigger it causes, so the Shift state
 * recorded at the press is ready when a slot of buttonClicked asks shiftHeld(). Both arrays are
 * indexed by button number, which leaves slots 0 and 1 null.
 */
#include "settings/ui/DialogToolbar.h"

#include <QAction>
#include <QMouseEvent>
#include <QToolButton>

#include "common/ui/Icons.h"

namespace v32 {

namespace {
constexpr int kSeparatorTwips = 120;  // the room the separator leaves before the first button
}

DialogToolbar::DialogToolbar(const QString& defaultsTip, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Toolbar1"));
    const struct {
        QString tip;
        int picture;
    } defs[] = {{QStringLiteral("Save and Quit"), 14}, {QStringLiteral("Clear"), 15}, {defaultsTip, 16}};
    for (int n = 2; n <= 4; ++n) {
        auto* a = new QAction(ImageListIcon(defs[n - 2].picture), defs[n - 2].tip, this);
        a->setToolTip(defs[n - 2].tip);
        a->setObjectName(QStringLiteral("Button%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { emit buttonClicked(n); });
        if (n == 2) a->setShortcut(QKeySequence::Save);
        auto* w = new QToolButton(this);
        w->setDefaultAction(a);
        w->setAutoRaise(true);
        // A click on a button leaves the focus, and the margin check on leaving a box, alone.
        w->setFocusPolicy(Qt::NoFocus);
        w->installEventFilter(this);
        actions_[n] = a;
        widgets_[n] = w;
    }
}

void DialogToolbar::place(const QRect& rect) {
    setGeometry(rect);
    // A logical inch is 1440 twips, so at 96 dpi the 120 twips become 8 pixels.
    const int separator = qRound(kSeparatorTwips * logicalDpiX() / 1440.0);
    const int width = qMax(1, (rect.width() - separator) / 3);
    const int icon = qMax(8, qMin(width, rect.height()) - 6);
    for (int n = 2; n <= 4; ++n) {
        // Counted back from the right edge, so pixels lost in the division by 3 widen the
        // separator. For a width of 87 and a separator of 8, each button is 26 wide and they start
        // at 9, 35 and 61.
        widgets_[n]->setGeometry(rect.width() - (5 - n) * width, 0, width, rect.height());
        widgets_[n]->setIconSize(QSize(icon, icon));
    }
}

QAction* DialogToolbar::button(int number) const {
    return number >= 2 && number <= 4 ? actions_[number] : nullptr;
}

QToolButton* DialogToolbar::buttonWidget(int number) const {
    return number >= 2 && number <= 4 ? widgets_[number] : nullptr;
}

void DialogToolbar::releaseButtons() {
    for (int n = 2; n <= 4; ++n)
        if (widgets_[n]->isDown()) widgets_[n]->setDown(false);
}

// The buttons receive their own presses, so mousePressEvent() covers just the bare strip. The
// second press of a double click arrives as MouseButtonDblClick and has to count too.
bool DialogToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        shiftHeld_ = static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
    return QWidget::eventFilter(watched, event);
}

void DialogToolbar::mousePressEvent(QMouseEvent* event) {
    shiftHeld_ = event->modifiers().testFlag(Qt::ShiftModifier);
    QWidget::mousePressEvent(event);
}

}  // namespace v32
