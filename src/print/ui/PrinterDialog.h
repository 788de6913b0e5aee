#pragma once
// The system's printer dialog as the program uses it: Print Setup, and Print... in the preview.
#include <QString>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace v32 {

// A printer or "Print to File (PDF)", paper, orientation and copies; no page range or selection,
// since a job always prints whole.
void SetPrinterDialogOptions(QPrintDialog& dialog);
// Puts path in the dialog's PDF file field, which the dialog would otherwise fill with a name of its
// own when it starts on a printer; nothing happens when the field is not there.
void OfferPdfFileName(QPrintDialog& dialog, const QString& path);

// "Print Setup": the dialog over printer, prepared from the stored choice, showing only what the
// choice keeps, with offeredPdf as the PDF file it offers. True when OK took a choice into printer.
// pagesPerSheet, when given, is the "Pages per sheet" the dialog opens on and, after OK, the one chosen.
bool ExecPrintSetupDialog(QPrinter& printer, const QString& offeredPdf, QWidget* mainWindow,
                          int* pagesPerSheet = nullptr);

}  // namespace v32
