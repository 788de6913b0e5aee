#pragma once
// "Print Preview": the pages of a job on screen, with page navigation and zoom. The job is drawn
// once, by the owner, when UpdatePages() asks for it (paintRequested); the dialog never asks again on
// its own, so no job runs while it waits for the user. Print... opens the system's printer dialog
// over the same printer; on OK the dialog closes with Accepted and the owner prints the job there.
#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QToolBar;

namespace v32 {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // offeredPdf: the PDF file Print... offers when the printer is not already writing one.
    PrintPreviewDialog(QPrinter* printer, const QString& offeredPdf, QWidget* mainWindow);

    // Lays the pages out again: paintRequested is emitted here and nowhere else.
    void UpdatePages();
    int PageCount() const;
    int CurrentPage() const;

    QPrintPreviewWidget* Preview() const { return preview_; }
    QToolBar* ToolBar() const { return toolbar_; }
    QSpinBox* PageBox() const { return pageBox_; }
    QAction* firstAction() const { return first_; }
    QAction* previousAction() const { return previous_; }
    QAction* nextAction() const { return next_; }
    QAction* lastAction() const { return last_; }
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* fitWidthAction() const { return fitWidth_; }
    QAction* fitPageAction() const { return fitPage_; }
    QAction* printAction() const { return print_; }

signals:
    void paintRequested(QPrinter* printer);

private:
    void buildToolbar();
    void goTo(int page);
    void showPosition();
    void printPages();

    QPrinter* printer_;
    QString offeredPdf_;
    QPrintPreviewWidget* preview_;
    QToolBar* toolbar_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageOf_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* fitWidth_ = nullptr;
    QAction* fitPage_ = nullptr;
    QAction* print_ = nullptr;
    QAction* close_ = nullptr;
    bool painting_ = false;
};

}  // namespace v32
