#include "settings/ui/DialogPlace.h"

#include <QScreen>
#include <QWidget>

namespace v32 {

namespace {
const char* const kDialogs[] = {"vrnhf32", "vrnmrg32"};
constexpr int kGap = 8;  // pixels between the two frames
}  // namespace

void PlaceBesideOtherDialog(QWidget* dialog, QWidget* mainWindow) {
    if (!dialog || !mainWindow) return;
    const QWidget* other = nullptr;
    for (const QWidget* w : mainWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == dialog || !w->isWindow() || !w->isVisible()) continue;
        for (const char* name : kDialogs)
            if (w->objectName() == QLatin1String(name)) other = w;
    }
    if (!other) return;

    const QRect there = other->frameGeometry();
    // Before it is shown a window has no frame; it will get one like the other's.
    QSize size = dialog->frameGeometry().size();
    if (!dialog->isVisible()) size += there.size() - other->geometry().size();
    const QRect here(dialog->frameGeometry().topLeft(), size);
    if (!here.intersects(there)) return;

    const QScreen* screen = other->screen() ? other->screen() : dialog->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QPoint candidates[] = {
        {there.right() + 1 + kGap, here.top()},
        {there.left() - kGap - size.width(), here.top()},
        {here.left(), there.bottom() + 1 + kGap},
    };
    for (const QPoint& at : candidates) {
        if (room.isValid() && !room.contains(QRect(at, size))) continue;
        dialog->move(at);
        return;
    }
    dialog->move(candidates[0]);  // no room on the screen either way: beside it all the same
}

}  // namespace v32
