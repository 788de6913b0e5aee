/*
 * Makes the secondary windows on demand and holds them through QPointer, so one that deletes
 * itself leaves a null pointer rather than a dangling one. The header/footer and margins dialogs
 * are made anew once they are no longer visible; the others are reused as long as the object
 * exists. Windows passed to Register are hidden by HideAll, which asks nothing.
 * ConfirmUnsavedChanges therefore has to run before it, while the dialogs are still visible.
 */
#include "app/ChildWindows.h"

#include <QApplication>
#include <QWidget>

#include "app/AboutBox.h"
#include "app/VersionInfo.h"
#include "common/UserIo.h"
#include "print/PrintTarget.h"
#include "print/ui/CancelPrintWindow.h"
#include "scan/ui/CodeViewerWindow.h"
#include "settings/FontSettings.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsWrites.h"
#include "settings/ui/HdrFtrDialog.h"
#include "settings/ui/MarginsDialog.h"
#include "settings/ui/PrintColorsDialog.h"
#include "settings/ui/PrinterFontDialog.h"

namespace v32 {

namespace {
// An open dialog comes forward; one that was closed (and is being deleted) does not count.
template <typename Dialog>
Dialog* openDialog(const QPointer<Dialog>& dialog) {
    // WA_DeleteOnClose deletes through the event loop, so for a while after closing the pointer is
    // still set; visibility tells the two states apart.
    return dialog && dialog->isVisible() ? dialog.data() : nullptr;
}

void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

ChildWindows::ChildWindows(QWidget* mainWindow, SettingsStore& store, UserIo& io)
    : main_(mainWindow), store_(store), io_(io) {}

HdrFtrDialog* ChildWindows::hdrFtr() const { return openDialog(hdrFtr_); }

MarginsDialog* ChildWindows::margins() const { return openDialog(margins_); }

// Returned even when hidden, unlike the two above; ConfirmUnsavedChanges tests visibility itself.
PrintColorsDialog* ChildWindows::printColors() const { return printColors_; }

AboutBox* ChildWindows::about() const { return about_; }

CodeViewerWindow* ChildWindows::codeViewer() const { return codeViewer_; }

CancelPrintWindow* ChildWindows::cancelPrint() const { return cancelPrint_; }

void ChildWindows::ShowHdrFtr() {
    // Tests hdrFtr(), not hdrFtr_: a dialog closed a moment ago may still exist, and showing it
    // again would bring up an object about to be deleted.
    if (!hdrFtr()) {
        hdrFtr_ = new HdrFtrDialog(store_, io_, main_);
        hdrFtr_->setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it: the next one reads the store
    }
    bringForward(hdrFtr_);
}

void ChildWindows::ShowMargins() {
    if (!margins()) {
        // Passed as a function, so each call works out the print area from the settings of that
        // moment. It captures this, so the dialog must not call it after ChildWindows is gone.
        margins_ = new MarginsDialog(store_, io_, main_, [this] { return DefaultPrintArea(store_); });
        margins_->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(margins_);
}

void ChildWindows::CloseHdrFtr() {
    if (hdrFtr_) hdrFtr_->close();
    // Dropped at once, since the closed dialog itself is deleted only later.
    hdrFtr_ = nullptr;
}

void ChildWindows::CloseMargins() {
    if (margins_) margins_->close();
    margins_ = nullptr;
}

void ChildWindows::ShowPrintColors(PrintSettings& printSettings) {
    // printSettings is handed over only when the dialog is made; while one exists, the argument of
    // a later call is not used.
    if (!printColors_) {
        printColors_ = new PrintColorsDialog(store_, io_, printSettings, main_);
        Register(printColors_);
    }
    bringForward(printColors_);
}

void ChildWindows::ShowAbout() {
    if (!about_) {
        about_ = new AboutBox(ProgramVersion(), main_);
        Register(about_);
    }
    bringForward(about_);
}

void ChildWindows::ShowCodeViewer(std::function<CodeView()> current) {
    // As with the colours dialog, current is taken only by a new viewer; an existing one keeps the
    // function it was made with.
    if (!codeViewer_) {
        codeViewer_ = new CodeViewerWindow(std::move(current), main_);
        Register(codeViewer_);
    } else if (codeViewer_->isVisible()) {
        // Already open: it shows the entry asked for even where the window system does not
        // activate it again.
        codeViewer_->refill();
    }
    bringForward(codeViewer_);
}

void ChildWindows::CloseCodeViewer() {
    // The pointer is kept: if the viewer outlives its closing, the next ShowCodeViewer reuses it.
    if (codeViewer_) codeViewer_->close();
}

void ChildWindows::ShowCancelPrint(bool show, std::function<void()> cancel) {
    if (show) {
        if (!cancelPrint_) {
            cancelPrint_ = new CancelPrintWindow(std::move(cancel), main_);
            Register(cancelPrint_);
        }
        // Shown and raised but, unlike in bringForward, not activated.
        cancelPrint_->show();
        cancelPrint_->raise();
    } else if (cancelPrint_) {
        cancelPrint_->hide();
        // Deletion waits for the event loop, so the window survives even if this call came from
        // its own button. Clearing the pointer now makes the next job build a new window with its
        // own cancel function.
        cancelPrint_->deleteLater();
        cancelPrint_ = nullptr;
    }
}

void ChildWindows::ChooseFont(int element) {
    if (element < 0 || element >= FontElementCount) return;
    PrinterFontDialog dlg(ReadFontChoice(store_, element), FontDialogTitle(element), main_);
    // The check reads the print area afresh for each size it is given. The dialog lives on the
    // stack and exec() blocks, so capturing this and element is enough.
    dlg.SetRoomCheck(&io_, [this, element](double size) {
        return FontLeavesRoom(store_, element, size, DefaultPrintArea(store_));
    });
    if (dlg.exec() != QDialog::Accepted) return;  // Cancel keeps the element's font as it was
    if (!StoreFontChoice(store_, element, dlg.choice())) io_.Ask(NotSavedMessage(store_, QStringLiteral("Fonts")));
}

void ChildWindows::Register(QWidget* window) {
    // Entries are not removed; a deleted window leaves a null pointer, which HideAll skips.
    if (window) windows_.append(QPointer<QWidget>(window));
}

bool ChildWindows::ConfirmUnsavedChanges() {
    // Each open dialog with changes, asked as its own close asks, in the order they are on screen.
    auto confirm = [this](auto* dialog, const char* what) {
        // A dialog that is missing, hidden or unchanged needs no question and counts as confirmed.
        if (!dialog || !dialog->isVisible() || !dialog->HasUnsavedChanges()) return true;
        bringForward(dialog);
        switch (io_.Ask(UnsavedChangesMessage(QLatin1String(what)))) {
        case Answer::Yes: return dialog->SaveChanges();
        case Answer::No: return true;
        // Cancel, like any answer but Yes or No, stops the ending.
        default: return false;
        }
    };
    // && stops at the first refusal: No for colours and Cancel for header and footer returns false
    // without asking about margins. Colours already saved with Yes stay saved.
    return confirm(printColors(), "color") && confirm(hdrFtr(), "header and footer") && confirm(margins(), "margin");
}

void ChildWindows::HideAll() {
    // These two are not in windows_, so they are closed here by name.
    CloseHdrFtr();
    CloseMargins();
    // They close without running their own closing steps: hidden, not closed.
    for (const QPointer<QWidget>& w : std::as_const(windows_))
        if (w) w->hide();
    // Catches visible top-level windows that were never registered, such as the font dialog of
    // ChooseFont; the main window is left to its owner.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main_ && w->isVisible()) w->hide();
}

}  // namespace v32
