#pragma once
// The four-button toolbar of the header/footer and margins dialogs: a separator, then "Save and
// Quit", "Clear" and the defaults button with pictures 14 to 16 of the image list. It remembers
// whether Shift was down at the last mouse press on it, which turns the defaults button's Get into Set.
// Ctrl+S is "Save and Quit" from the keyboard.
#include <array>

#include <QWidget>

class QAction;
class QToolButton;

namespace v32 {

class DialogToolbar : public QWidget {
    Q_OBJECT
public:
    // defaultsTip: the defaults button's tool tip, which differs between the two dialogs.
    DialogToolbar(const QString& defaultsTip, QWidget* parent);

    // Places the toolbar; the buttons share its width after the separator, pictures sized to fit.
    void place(const QRect& rect);

    // Buttons by number, 2 to 4 (1 is the separator, which has neither).
    QAction* button(int number) const;
    QToolButton* buttonWidget(int number) const;

    // ShiftHeld: whether Shift was down at the last mouse press on the toolbar; false at first.
    bool shiftHeld() const { return shiftHeld_; }
    // Shows every button released (a message box that interrupts a click leaves one drawn pressed).
    void releaseButtons();

signals:
    void buttonClicked(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<QAction*, 5> actions_{};
    std::array<QToolButton*, 5> widgets_{};
    bool shiftHeld_ = false;
};

}  // namespace v32
