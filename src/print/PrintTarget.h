#pragma once
// Where a print job goes: the printer chosen in Print Setup, else the system's default printer when
// there is one, else a PDF in the project's folder named after the project file and the job
// ("Shop-code.pdf"). Paper is the system's default paper size unless Print Setup chose one.
#include <memory>

#include <QPageSize>
#include <QString>

#include "print/PrinterSurface.h"

namespace v32 {

struct Workspace;
class SettingsStore;

// "code", "project", "objects" or "index" for a job of mode 9, 10, 11 or any other.
QString JobKindName(int mode);
// The project file as it is on disk (the recent list keeps its path in lower case); "" when gone.
QString ProjectFileOnDisk(const Workspace& ws);
// <the project's folder>/<project file name without extension>-<kind>.pdf
QString DefaultPdfPath(const Workspace& ws, int mode);
// libpaper's rule: PAPERSIZE, else the file PAPERCONF names or /etc/papersize; A4 when none says.
QPageSize SystemPaperSize();
QPageSize PaperSizeByName(const QString& name);  // invalid when the name is unknown

// The Print Setup choice kept in the settings store (section PrintSetup).
struct PrintSetup {
    QString destination;  // "": the default printer, else PDF; "PDF": a PDF file; else a printer's name
    QString pdfFile;      // a PDF file the user chose; "": named after the project and the job
    QPageSize paper;      // invalid: the system's default
    bool landscape = false;
    int copies = 1;
};
PrintSetup LoadPrintSetup(const SettingsStore& store);

// Opens the surface a job of this mode prints on; null with *error set when it cannot be opened.
std::unique_ptr<PrinterSurface> OpenJobSurface(const Workspace& ws, int mode, QString* error);

}  // namespace v32
