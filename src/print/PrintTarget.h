#pragma once
// Where a print job goes: the printer chosen in Print Setup, else the system's default printer when
// there is one, else a PDF in the project's folder named after the project file and the job
// ("Shop-code.pdf"). Paper is the system's default paper size unless Print Setup chose one.
#include <memory>

#include <QPageSize>
#include <QString>

#include "model/JobKind.h"
#include "print/PainterSurface.h"
#include "print/PrinterSurface.h"
#include "settings/SettingsCheck.h"

class QPrinter;

namespace v32 {

struct Workspace;
class SettingsStore;

// The project file as it is on disk (the recent list keeps its path in lower case); "" when gone.
QString ProjectFileOnDisk(const Workspace& ws);
// <the project's folder>/<project file name without extension>-<kind>.pdf
QString DefaultPdfPath(const Workspace& ws, JobKind kind);
// libpaper's rule: PAPERSIZE, else the file PAPERCONF names or /etc/papersize; A4 when none says.
QPageSize SystemPaperSize();
// A libpaper name, a QPageSize key ("A4", "Letter"), or "<width>x<height>mm" for a paper of its own;
// invalid when the name is none of these.
QPageSize PaperSizeByName(const QString& name);

// The Print Setup choice kept in the settings store (section PrintSetup).
struct PrintSetup {
    QString destination;  // "": the default printer, else PDF; "PDF": a PDF file; else a printer's name
    QString pdfFile;      // a PDF file the user chose; "": named after the project and the job
    QPageSize paper;      // invalid: the system's default
    bool landscape = false;
    int copies = 1;
    Duplex duplex = Duplex::None;
    int pagesPerSheet = 1;  // 1 or 2
};
PrintSetup LoadPrintSetup(const SettingsStore& store);
// "None", "LongSide" or "ShortSide" as stored; any other text is None.
QString DuplexText(Duplex duplex);
Duplex DuplexByText(const QString& text);

// The printable area of the paper Print Setup chose (else the system's paper), as the page-room
// check of the settings measures it.
PrintArea DefaultPrintArea(const SettingsStore& store);

// Where a job of this kind goes now, by the Print Setup choice and the system's printers.
struct JobTarget {
    QString printer;  // a printer's name; "": a PDF file
    QString pdfPath;  // the PDF file it goes to when it goes to no printer
    // The PDF is named after the project, in its folder: a name the project's folder may hold a
    // symbolic link under, so it is never written through one. A name the user chose is followed.
    bool pdfInProject = false;
    PageSetup page;
    QString title;    // the document's name: "<project file> - <kind>"
    QString pdfTitle; // a PDF's title in its properties: "<project name> - <kind>"
};
JobTarget ResolveJobTarget(const SettingsStore& store, const Workspace& ws, JobKind kind);

// Opens the surface for a target: its printer, else its PDF file; null with *error set when it cannot
// be opened. The surface prints as many pages a sheet as the target's page setup says, and binds
// them two-sided when its sides are bound at the side.
std::unique_ptr<PrinterSurface> OpenTargetSurface(const JobTarget& target, QString* error);
// Opens the surface a job of this kind prints on; null with *error set when it cannot be opened.
std::unique_ptr<PrinterSurface> OpenJobSurface(const SettingsStore& store, const Workspace& ws, JobKind kind,
                                               QString* error);

// Points a printer at the target with its paper, orientation, copies, sides and document name; a
// printer the system no longer has gives way to the PDF file named after the project.
void PreparePrinter(QPrinter& printer, const JobTarget& target);
// The surface for a printer the system's printer dialog has set up: a PDF file is written to a
// temporary file and renamed into place like every other, a printer gets the job as the dialog left
// it (copies, duplex, ...). Null with *error set when it cannot be opened.
// pagesPerSheet: 2 when the printer's paper is the sheet of two pages.
std::unique_ptr<PrinterSurface> OpenDialogPrinterSurface(QPrinter& printer, const QString& title, QString* error,
                                                         int pagesPerSheet = 1);

}  // namespace v32
