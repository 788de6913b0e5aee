/*
 * Works out where a print job goes and opens the surface for it. LoadPrintSetup reads the stored
 * texts and puts defaults in place of unusable ones; ResolveJobTarget joins them with the
 * workspace and the system's default printer into a JobTarget, which OpenTargetSurface or
 * PreparePrinter then acts on. OpenDialogPrinterSurface starts instead from a QPrinter that is
 * already set up. In a JobTarget an empty printer name means PDF output. The setup is read from
 * the store again for each job, so a saved change applies to the next one.
 */
#include "print/PrintTarget.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "model/Workspace.h"
#include "print/JobKinds.h"
#include "print/PainterSurface.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"
#include "common/SourceReader.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
// Must equal the section name SavePrintSetup writes to in PrintSetupStore.cpp.
const QString kSection = QStringLiteral("PrintSetup");

// Skips blank lines and lines starting with "#": a file holding "# paper", an empty line and
// "letter extra" yields "letter". An unreadable file yields "", the same as one that names
// nothing.
QString firstWordOf(const QString& path) {
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes)) return {};  // never waits, whatever PAPERCONF names
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        return line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    }
    return {};
}
}  // namespace

// The project's path is tried first, and lblProject only when that finds no file.
QString ProjectFileOnDisk(const Workspace& ws) {
    const PathResolver resolver(ws.curDir);
    const QString found = resolver.ResolveFile(ws.project.ProjPath);
    return found.isEmpty() ? resolver.ResolveFile(ws.lblProject) : found;
}

QString DefaultPdfPath(const Workspace& ws, JobKind kind) {
    const QString onDisk = ProjectFileOnDisk(ws);
    // The name on disk is preferred for its true upper and lower case. Only the last extension is
    // dropped, so "Shop.v2.vbp" gives a name starting "Shop.v2-".
    const QString name = QFileInfo(onDisk.isEmpty() ? ws.project.ProjPath : onDisk).completeBaseName();
    const QString dir = ws.project.ProjDir.isEmpty() ? DirOf(ws.project.ProjPath) : ws.project.ProjDir;
    return dir + QLatin1Char('/') + name + QLatin1Char('-') + JobKindName(kind) + QStringLiteral(".pdf");
}

// Tries the table of names, then Qt's own keys, then a size in millimetres; the first match wins.
QPageSize PaperSizeByName(const QString& name) {
    static const struct {
        const char* name;
        QPageSize::PageSizeId id;
    } kNames[] = {
        {"a3", QPageSize::A3},         {"a4", QPageSize::A4},           {"a5", QPageSize::A5},
        {"b4", QPageSize::B4},         {"b5", QPageSize::B5},           {"letter", QPageSize::Letter},
        {"legal", QPageSize::Legal},   {"executive", QPageSize::Executive},
        {"ledger", QPageSize::Ledger}, {"tabloid", QPageSize::Tabloid}, {"11x17", QPageSize::Tabloid},
        {"halfletter", QPageSize::Statement}, {"statement", QPageSize::Statement},
    };
    // The table and the pattern below are in lower case, so the name is lowered once for both.
    const QString key = name.trimmed().toLower();
    for (const auto& n : kNames)
        if (key == QLatin1String(n.name)) return QPageSize(n.id);
    // A name Qt knows itself, such as "A6" or "B5" in its own spelling.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pid = QPageSize::PageSizeId(id);
        if (QPageSize::key(pid).compare(name.trimmed(), Qt::CaseInsensitive) == 0) return QPageSize(pid);
    }
    // A paper of a printer's own, as Print Setup stores it.
    static const QRegularExpression kOwnSize(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)mm$"));
    const QRegularExpressionMatch m = kOwnSize.match(key);
    if (m.hasMatch()) {
        // "210x297mm" becomes 210 by 297, which the fuzzy match turns into A4; "20x300mm" is
        // refused because 20 is under 25.4.
        const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
        // Nothing smaller than an inch or larger than a metre and a half prints.
        if (size.width() >= 25.4 && size.height() >= 25.4 && size.width() <= 1500 && size.height() <= 1500)
            return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    }
    return QPageSize();
}

// The first source that names a paper decides: an unknown name in PAPERSIZE leads straight to A4,
// without a look at the file.
QPageSize SystemPaperSize() {
    QString name = qEnvironmentVariable("PAPERSIZE").trimmed();
    if (name.isEmpty()) {
        const QString conf = qEnvironmentVariable("PAPERCONF");
        name = firstWordOf(conf.isEmpty() ? QStringLiteral("/etc/papersize") : conf);
    }
    const QPageSize size = name.isEmpty() ? QPageSize() : PaperSizeByName(name);
    return size.isValid() ? size : QPageSize(QPageSize::A4);
}

PrintSetup LoadPrintSetup(const SettingsStore& store) {
    PrintSetup setup;
    // A key missing from the store is given its default from the settings schema.
    auto read = [&](const char* key) {
        return store.ReadSetting(kAppName, kSection, QLatin1String(key), PrintDefault(kSection, QLatin1String(key)));
    };
    setup.destination = read("Destination").trimmed();
    setup.pdfFile = read("PdfFile").trimmed();
    setup.paper = PaperSizeByName(read("PaperSize"));
    setup.landscape = read("Orientation").trimmed().compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    const int copies = read("Copies").trimmed().toInt(&ok);
    // "0", "1000" and "two" all give 1 copy; the number is not clamped to the nearest limit.
    setup.copies = ok && copies >= 1 && copies <= 999 ? copies : 1;
    setup.duplex = DuplexByText(read("Duplex"));
    setup.pagesPerSheet = read("PagesPerSheet").trimmed() == QLatin1String("2") ? 2 : 1;
    return setup;
}

PrintArea DefaultPrintArea(const SettingsStore& store) {
    const PrintSetup setup = LoadPrintSetup(store);
    const PageSetup page{setup.paper.isValid() ? setup.paper : SystemPaperSize(), setup.landscape, setup.copies};
    // A point is 20 twips, so a paint rectangle 540 points wide is returned as 10800.
    const QRectF points = PageLayoutFor(page).paintRect(QPageLayout::Point);
    return PrintArea{points.width() * 20, points.height() * 20};
}

QString DuplexText(Duplex duplex) {
    switch (duplex) {
    case Duplex::LongSide: return QStringLiteral("LongSide");
    case Duplex::ShortSide: return QStringLiteral("ShortSide");
    case Duplex::None: break;
    }
    return QStringLiteral("None");
}

// Compares with the texts DuplexText returns, so the spellings exist in one place; a new side must
// also be added to this list.
Duplex DuplexByText(const QString& text) {
    for (Duplex d : {Duplex::LongSide, Duplex::ShortSide})
        if (text.trimmed().compare(DuplexText(d), Qt::CaseInsensitive) == 0) return d;
    return Duplex::None;
}

JobTarget ResolveJobTarget(const SettingsStore& store, const Workspace& ws, JobKind kind) {
    const PrintSetup setup = LoadPrintSetup(store);
    JobTarget target;
    target.page = PageSetup{setup.paper.isValid() ? setup.paper : SystemPaperSize(), setup.landscape, setup.copies,
                            setup.duplex, setup.pagesPerSheet};
    target.title = QFileInfo(ws.project.ProjPath).fileName() + QStringLiteral(" - ") + JobKindName(kind);
    target.pdfTitle = QFileInfo(ws.project.ProjPath).completeBaseName() + QStringLiteral(" - ") + JobKindName(kind);
    const bool pdf = setup.destination.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
    // Without a default printer the name stays empty, so the job goes to the PDF just as it does
    // for destination "PDF".
    if (setup.destination.isEmpty()) target.printer = QPrinterInfo::defaultPrinterName();
    else if (!pdf) target.printer = setup.destination;
    target.pdfInProject = setup.pdfFile.isEmpty();
    // Filled in even when a printer is chosen, because PreparePrinter falls back to this path when
    // that printer is gone.
    target.pdfPath = target.pdfInProject ? DefaultPdfPath(ws, kind) : setup.pdfFile;
    return target;
}

std::unique_ptr<PrinterSurface> OpenTargetSurface(const JobTarget& target, QString* error) {
    // A named printer that cannot be opened is reported through error; there is no fallback to the
    // PDF here, unlike in PreparePrinter.
    if (!target.printer.isEmpty()) return PainterSurface::ForPrinter(target.printer, target.page, target.title, error);
    return PainterSurface::ForPdf(target.pdfPath, target.page, target.pdfTitle.isEmpty() ? target.title : target.pdfTitle, error,
                                  target.pdfInProject ? LinkPolicy::Refuse : LinkPolicy::Follow);
}

std::unique_ptr<PrinterSurface> OpenJobSurface(const SettingsStore& store, const Workspace& ws, JobKind kind,
                                               QString* error) {
    return OpenTargetSurface(ResolveJobTarget(store, ws, kind), error);
}

void PreparePrinter(QPrinter& printer, const JobTarget& target) {
    if (!target.printer.isEmpty() && !QPrinterInfo::printerInfo(target.printer).isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(target.printer);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target.pdfPath);
    }
    printer.setDocName(target.title);
    // Applied last, so that it lands on the output format and printer selected above.
    ApplyPageSetup(printer, target.page);
}

std::unique_ptr<PrinterSurface> OpenDialogPrinterSurface(QPrinter& printer, const QString& title, QString* error,
                                                         int pagesPerSheet) {
    // The native printer takes its copies, sides and document name from the QPrinter itself, so
    // title goes unused on this path.
    if (printer.outputFormat() == QPrinter::NativeFormat) return PainterSurface::OnPrinter(printer, pagesPerSheet);
    const QString path = printer.outputFileName();
    const QPageLayout layout = printer.pageLayout();
    // Two pages a sheet: the pages stand across the sheet.
    const bool sheetLandscape = layout.orientation() == QPageLayout::Landscape;
    // The dialog's layout describes the sheet, while PageSetup describes one page: two pages on a
    // landscape A4 sheet are each portrait. Copies and sides are fixed at 1 and None for a file.
    const PageSetup page{layout.pageSize(), pagesPerSheet == 2 ? !sheetLandscape : sheetLandscape, 1, Duplex::None,
                         pagesPerSheet};
    return PainterSurface::ForPdf(path, page, title, error);
}

}  // namespace v32
