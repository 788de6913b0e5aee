#include "app/PrintCommands.h"

#include <QPrinter>
#include <QWidget>

#include "print/PainterSurface.h"
#include "print/PrintSetupStore.h"
#include "print/PrintTarget.h"
#include "print/ui/PrintPreviewDialog.h"
#include "print/ui/PrinterDialog.h"
#include "session/Printing.h"
#include "session/Session.h"

namespace v32 {

bool RunPrintSetup(Session& s, QWidget* mainWindow) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareSetupPrinter(printer, s);
    const QString offered = OfferedPdfPath(s);
    int pagesPerSheet = CurrentPagesPerSheet(s);
    if (!ExecPrintSetupDialog(printer, offered, mainWindow, &pagesPerSheet)) return false;
    PrinterChoice choice = ChoiceOf(printer);
    choice.pagesPerSheet = pagesPerSheet;
    return StorePrintSetupChoice(s, choice, offered);
}

void RunPrintPreview(Session& s, QWidget* mainWindow) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(printer, s);
    PrintPreviewDialog dialog(&printer, OfferedPdfPath(s), mainWindow);

    // The job runs here, before the dialog waits for the user, so that the Cancel Print window can
    // still be clicked while it is built.
    JobResult shown;
    const int pagesPerSheet = CurrentPagesPerSheet(s);
    QObject::connect(&dialog, &PrintPreviewDialog::paintRequested, &dialog, [&s, &shown, pagesPerSheet](QPrinter* device) {
        const std::unique_ptr<PainterSurface> surface = PainterSurface::OnPrinter(*device, pagesPerSheet);
        shown = RunCurrentJob(s, *surface, JobOptions{.preview = true});
    });
    dialog.UpdatePages();
    s.io.ProcessEvents();

    // Cancelled, failed, or the program is closing: there is nothing to show.
    if (shown.discarded || shown.failed || (mainWindow && !mainWindow->isVisible())) return;
    if (dialog.PageCount() == 0) {
        s.io.Ask({.text = QStringLiteral("There is nothing to preview: select the procedures to print first."),
                  .title = QStringLiteral("Print Preview"),
                  .buttons = Buttons::OK,
                  .icon = Icon::Exclamation,
                  .defaultAnswer = Answer::OK});
        return;
    }
    if (dialog.exec() != QDialog::Accepted) return;

    // Print... was confirmed in the printer dialog: the same job, delivered there.
    QString error;
    const std::unique_ptr<PrinterSurface> surface =
        OpenDialogPrinterSurface(printer, printer.docName(), &error, pagesPerSheet);
    if (!surface) {
        ShowPrintError(s.io, error);
        return;
    }
    RunCurrentJob(s, *surface, JobOptions{});
}

}  // namespace v32
