#pragma once
// Print Setup's choice kept in the settings store (section PrintSetup): read off the printer the
// system's printer dialog has set up, turned into the stored texts, and written. The dialog itself
// stays in the window code; everything it decides is here.
#include <QPageSize>
#include <QString>

#include "print/PrintTarget.h"

class QPrinter;

namespace v32 {

class SettingsStore;

// What the user chose in the printer dialog.
struct PrinterChoice {
    bool pdf = false;       // "Print to File (PDF)"
    QString printerName;    // the printer, when not a PDF file
    QString pdfFile;        // the file named for PDF output
    QPageSize paper;
    bool landscape = false;
    int copies = 1;
    Duplex duplex = Duplex::None;
    int pagesPerSheet = 1;  // Print Setup's own choice, not the printer's
};
PrinterChoice ChoiceOf(const QPrinter& printer);

// The setup a choice stands for. offeredPdf is the PDF file named after the project that the dialog
// offered: keeping it keeps that rule (PdfFile ""), so every later job is named after the project and
// its kind; any other file the user named is kept as it is.
PrintSetup SetupFromChoice(const PrinterChoice& choice, const QString& offeredPdf);

// The texts of section PrintSetup, in key order: Destination, PdfFile, PaperSize, Orientation,
// Copies, Duplex, PagesPerSheet.
struct PrintSetupTexts {
    QString Destination, PdfFile, PaperSize, Orientation, Copies, Duplex, PagesPerSheet;
};
PrintSetupTexts PrintSetupTextsOf(const PrintSetup& setup);
// Writes the setup; false when the store could not be written.
bool SavePrintSetup(SettingsStore& store, const PrintSetup& setup);

}  // namespace v32
