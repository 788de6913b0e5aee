#include "print/ui/PrintPreviewCommand.h"

#include <QPrinter>
#include <QWidget>

#include "common/Workspace.h"
#include "print/PainterSurface.h"
#include "print/PrintCommand.h"
#include "print/PrintSetupStore.h"
#include "print/PrintTarget.h"
#include "print/ui/PrintPreviewDialog.h"

namespace v32 {

void RunPrintPreview(Workspace& ws, QWidget* mainWindow) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(printer, ws);
    PrintPreviewDialog dialog(&printer, OfferedPdfPath(ws), mainWindow);

    // The job runs here, before the dialog waits for the user, so that the Cancel Print window can
    // still be clicked while it is built.
    JobResult shown;
    QObject::connect(&dialog, &PrintPreviewDialog::paintRequested, &dialog, [&ws, &shown](QPrinter* device) {
        const std::unique_ptr<PainterSurface> surface = PainterSurface::OnPrinter(*device);
        shown = RunCurrentJob(ws, *surface, JobOptions{.preview = true});
    });
    dialog.UpdatePages();
    ws.io.ProcessEvents();

    // Cancelled, failed, or the program is closing: there is nothing to show.
    if (shown.discarded || shown.failed || (mainWindow && !mainWindow->isVisible())) return;
    if (dialog.PageCount() == 0) {
        ws.io.Ask({.text = QStringLiteral("There is nothing to preview: select the procedures to print first."),
                   .title = QStringLiteral("Print Preview"),
                   .buttons = Buttons::OK,
                   .icon = Icon::Exclamation,
                   .defaultAnswer = Answer::OK});
        return;
    }
    if (dialog.exec() != QDialog::Accepted) return;

    // Print... was confirmed in the printer dialog: the same job, delivered there.
    QString error;
    const std::unique_ptr<PrinterSurface> surface = OpenDialogPrinterSurface(printer, printer.docName(), &error);
    if (!surface) {
        ShowPrintError(ws, error);
        return;
    }
    RunCurrentJob(ws, *surface, JobOptions{});
}

}  // namespace v32
