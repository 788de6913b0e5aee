#pragma once
// The keys and mouse gestures of the main window's lists beyond a plain click: Enter or a double-click
// on a procedure opens it, Shift+click selects the entries from the current one to the one clicked,
// and Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PgDn / Ctrl+PgUp go to the next and previous tab.
#include <array>
#include <functional>

#include <QObject>
#include <QPointer>

#include "app/MainWindowLayout.h"

class QListWidget;
class QTabBar;
class QWidget;

namespace v32 {

class ListGestures : public QObject {
    Q_OBJECT
public:
    // open shows the procedure at row of the procedure list of page p.
    using Open = std::function<void(int p, int row)>;
    ListGestures(const MainWindowControls& ui, QWidget* window, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pageOf(const QObject* watched) const;  // the page whose procedure list (or its viewport) it is; -1: none
    void stepTab(int by);

    // Held by pointer, as the window's controls outlive this in no set order.
    QPointer<QTabBar> tabs_;
    std::array<QPointer<QListWidget>, kKindCount> procs_;
    std::array<const QObject*, kKindCount> viewports_{};
    Open open_;
};

}  // namespace v32
