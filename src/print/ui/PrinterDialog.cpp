#include "print/ui/PrinterDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>

#include "common/Workspace.h"
#include "print/PrintSetupStore.h"
#include "print/PrintTarget.h"

namespace v32 {

void SetPrinterDialogOptions(QPrintDialog& dialog) {
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
}

void OfferPdfFileName(QPrintDialog& dialog, const QString& path) {
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(path);
}

bool RunPrintSetup(Workspace& ws, QWidget* mainWindow) {
    QPrinter printer(QPrinter::HighResolution);
    PrepareCurrentJobPrinter(printer, ws);
    const QString offered = OfferedPdfPath(ws);

    QPrintDialog dialog(&printer, mainWindow);
    dialog.setObjectName(QStringLiteral("PrintSetup"));
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    SetPrinterDialogOptions(dialog);
    // Setup prints nothing: its button only takes the choice.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (printer.outputFormat() == QPrinter::NativeFormat) OfferPdfFileName(dialog, offered);
    if (dialog.exec() != QDialog::Accepted) return false;
    return StorePrintSetupChoice(ws, ChoiceOf(printer), offered);
}

}  // namespace v32
