/*
 * Turns the button, Escape and an attempt to close the window into one request, cancelPrint(),
 * which calls the callback given at construction and leaves the window on screen.
 */
#include "print/ui/CancelPrintWindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "common/ui/WindowHelpers.h"

namespace v32 {

CancelPrintWindow::CancelPrintWindow(std::function<void()> cancel, QWidget* mainWindow)
    // A fixed dialog with a title and no close, minimise or maximise button.
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      cancel_(std::move(cancel)) {
    setObjectName(QStringLiteral("CancPrnt"));
    setWindowTitle(QStringLiteral("Varnel"));
    setModal(false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    command1_ = new QPushButton(QStringLiteral("Cancel Print"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(TwipsRect(this, 105, 30, 1800, 435));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &CancelPrintWindow::cancelPrint);

    setFixedSize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));
    CenterOnMain(this, mainWindow);
}

// Only the button is disabled, so Escape or closing can call cancel_ again and it must bear
// repeated calls. It must not be empty either, as calling an empty std::function throws.
void CancelPrintWindow::cancelPrint() {
    cancel_();
    command1_->setEnabled(false);
}

// QDialog::reject() is not called, because it would hide the window.
void CancelPrintWindow::reject() { cancelPrint(); }

void CancelPrintWindow::closeEvent(QCloseEvent* event) {
    cancelPrint();
    event->ignore();
}

}  // namespace v32
