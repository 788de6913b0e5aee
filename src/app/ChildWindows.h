#pragma once
// The main window's own windows beside it: the header/footer and margins dialogs, the print colours
// dialog, the code viewer, the About box, the Cancel Print window and the font dialog. Each shows
// without waiting; showing one that is open brings it forward. They all close with the main window.
#include <functional>

#include <QList>
#include <QPointer>

#include "scan/CodeView.h"

class QWidget;

namespace v32 {

class AboutBox;
class CancelPrintWindow;
class CodeViewerWindow;
class HdrFtrDialog;
class MarginsDialog;
class PrintColorsDialog;
class SettingsStore;
class UserIo;
struct PrintSettings;

class ChildWindows {
public:
    // The windows open over mainWindow with the settings of store; io tells the user what they say.
    ChildWindows(QWidget* mainWindow, SettingsStore& store, UserIo& io);

    // Options, Header/Footer and Margins: shows the dialog, or brings it forward with its unsaved edits.
    void ShowHdrFtr();
    void ShowMargins();
    // Unloads a dialog: it closes without saving.
    void CloseHdrFtr();
    void CloseMargins();
    // printSettings takes the default colours the dialog gets.
    void ShowPrintColors(PrintSettings& printSettings);
    void ShowAbout();
    // View Code: current gives what the viewer shows each time it becomes active.
    void ShowCodeViewer(std::function<CodeView()> current);
    // It showed a procedure of the project that is going; View Code opens it afresh.
    void CloseCodeViewer();
    // The Cancel Print window while a job is built; its button calls cancel.
    void ShowCancelPrint(bool show, std::function<void()> cancel);
    // Options, Fonts: the font dialog for one printed element, stored on OK.
    void ChooseFont(int element);

    // The windows while they are open, else nullptr (the code viewer and the About box once made).
    HdrFtrDialog* hdrFtr() const;
    MarginsDialog* margins() const;
    PrintColorsDialog* printColors() const;
    AboutBox* about() const;
    CodeViewerWindow* codeViewer() const;
    CancelPrintWindow* cancelPrint() const;

    // A window of ours that closes with the main window (help too).
    void Register(QWidget* window);
    // The program is asked to end: for each dialog holding changes not saved, asks whether to save
    // them. False when the user chose Cancel, or a save failed: the program then keeps running.
    bool ConfirmUnsavedChanges();
    // The program ends: every window of it goes without running its own closing steps.
    void HideAll();

private:
    QWidget* main_;
    SettingsStore& store_;
    UserIo& io_;
    QPointer<HdrFtrDialog> hdrFtr_;
    QPointer<MarginsDialog> margins_;
    QPointer<PrintColorsDialog> printColors_;
    QPointer<AboutBox> about_;
    QPointer<CodeViewerWindow> codeViewer_;
    QPointer<CancelPrintWindow> cancelPrint_;
    QList<QPointer<QWidget>> windows_;
};

}  // namespace v32
