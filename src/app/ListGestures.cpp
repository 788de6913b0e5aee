/*
 * Adds opening, range selection and tab switching to the main window's lists by watching their
 * events from outside. An event filter sits on each procedure list and on its viewport, because
 * key presses reach the list while mouse presses reach the viewport. Double-clicks come through
 * the list's own signal and tab keys through shortcuts on the window. Enter and double-click both
 * end in the open_ callback, which must therefore hold a callable function.
 */
#include "app/ListGestures.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QTabBar>

namespace v32 {

ListGestures::ListGestures(const MainWindowControls& ui, QWidget* window, Open open)
    : QObject(window), tabs_(ui.tabs), open_(std::move(open)) {
    for (int p = 0; p < kKindCount; ++p) {
        QListWidget* procs = ui.procLists[p];
        procs_[p] = procs;
        viewports_[p] = procs->viewport();
        procs->installEventFilter(this);
        procs->viewport()->installEventFilter(this);
        connect(procs, &QListWidget::itemDoubleClicked, this,
                [this, p, procs](QListWidgetItem* item) { open_(p, procs->row(item)); });
    }
    auto keys = [this, window](QList<QKeySequence> sequences, int by) {
        for (const QKeySequence& k : sequences) {
            auto* s = new QShortcut(k, window);
            connect(s, &QShortcut::activated, this, [this, by] { stepTab(by); });
        }
    };
    keys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift+Tab arrives as Backtab.
    keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1);
}

int ListGestures::pageOf(const QObject* watched) const {
    for (int p = 0; p < kKindCount; ++p)
        if (watched == procs_[p] || watched == viewports_[p]) return p;
    return -1;
}

// Adding n before the remainder keeps the sum from going negative: with three tabs, a step of -1
// from tab 0 gives (0 - 1 + 3) % 3 = 2, and +1 from tab 2 gives 6 % 3 = 0.
void ListGestures::stepTab(int by) {
    QTabBar* tabs = tabs_;
    if (!tabs) return;
    const int n = tabs->count();
    if (n < 2 || !tabs->isEnabled()) return;
    // Round the strip, as tab switching does in other programs.
    tabs->setCurrentIndex((tabs->currentIndex() + by + n) % n);
}

bool ListGestures::eventFilter(QObject* watched, QEvent* event) {
    // Only presses matter; the lists' other events include those sent while they are being destroyed,
    // when the watched object is no longer a list.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const int p = pageOf(watched);
    if (p < 0) return QObject::eventFilter(watched, event);
    QListWidget* procs = procs_[p];
    // The viewports are kept as bare addresses and can still match after their list is gone,
    // whereas the guarded pointer has become null by then.
    if (!procs) return QObject::eventFilter(watched, event);
    if (watched == procs && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries the keypad modifier, so that one is ignored; Ctrl, Shift
        // or Alt with Enter is left to the list.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && procs->currentRow() >= 0) {
            open_(p, procs->currentRow());
            return true;
        }
    }
    if (watched == viewports_[p] && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on the blank area hits no entry and gives row -1, which leaves the event to the
        // list.
        const int row = procs->row(procs->itemAt(mouse->position().toPoint()));
        const int anchor = procs->currentRow();
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::ShiftModifier && row >= 0 && anchor >= 0) {
            // The entries from the current one to the one clicked join the selection; the others stay.
            QAbstractItemModel* model = procs->model();
            // The range needs its smaller row first: current entry 5 and a click on 2 select rows
            // 2 to 5.
            const QItemSelection range(model->index(qMin(anchor, row), 0), model->index(qMax(anchor, row), 0));
            procs->selectionModel()->select(range, QItemSelectionModel::Select);
            // The clicked entry becomes current without touching the selection, so the next
            // Shift+click continues from it: from 2 to 5, then to 8, leaves 2 to 8 selected.
            procs->selectionModel()->setCurrentIndex(model->index(row, 0), QItemSelectionModel::NoUpdate);
            procs->setFocus(Qt::MouseFocusReason);
            // Swallowing the press keeps the list from applying its own selection rule over this
            // one.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace v32
