/*
 * Takes the printer dialog's outcome to the settings store in three steps: ChoiceOf reads the
 * QPrinter, SetupFromChoice brings the choice into the form that is kept, and SavePrintSetup
 * writes it as seven texts. LoadPrintSetup in PrintTarget.cpp reads the same keys back, so a
 * spelling changed here must remain one it can parse. No state is held between calls.
 */
#include "print/PrintSetupStore.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include "settings/SettingsStore.h"

namespace v32 {

namespace {
const QString kSection = QStringLiteral("PrintSetup");

// Makes two spellings of a file comparable: "out/../a.pdf" and "a.pdf" give the same text. An
// empty path stays empty instead of being resolved against the current directory.
QString samePath(const QString& path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A QPageSize key where Qt has one; a printer's own paper by its size in millimetres.
QString paperText(const QPageSize& paper) {
    if (!paper.isValid()) return QString();
    if (paper.id() != QPageSize::Custom) return QPageSize::key(paper.id());
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    // Rounds to a tenth of a millimetre: 209.97 becomes 2100 / 10.0 and is written "210".
    auto number = [](double v) { return QString::number(qRound(v * 10) / 10.0); };
    return number(mm.width()) + QLatin1Char('x') + number(mm.height()) + QStringLiteral("mm");
}
}  // namespace

// pagesPerSheet keeps its default of 1, as it is not read from the printer; a caller offering two
// pages a sheet sets it before SetupFromChoice.
PrinterChoice ChoiceOf(const QPrinter& printer) {
    PrinterChoice choice;
    choice.pdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (choice.pdf) choice.pdfFile = printer.outputFileName();
    else choice.printerName = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    choice.paper = layout.pageSize();
    choice.landscape = layout.orientation() == QPageLayout::Landscape;
    choice.copies = printer.copyCount();
    choice.duplex = DuplexOfPrinterMode(printer.duplex());
    return choice;
}

// Copies are clamped to 1..999, the range LoadPrintSetup accepts: 1200 is kept as 999, where a
// stored 1200 would be read back as 1.
PrintSetup SetupFromChoice(const PrinterChoice& choice, const QString& offeredPdf) {
    PrintSetup setup;
    if (choice.pdf) {
        setup.destination = QStringLiteral("PDF");
        const QString chosen = samePath(choice.pdfFile);
        if (chosen != samePath(offeredPdf)) setup.pdfFile = chosen;
    } else {
        // No printer named is the system's default printer.
        setup.destination = choice.printerName.trimmed();
    }
    setup.paper = choice.paper;
    setup.landscape = choice.landscape;
    // A PDF file is written once, on one side of each page: copies and sides are a printer's.
    setup.copies = choice.pdf ? 1 : qBound(1, choice.copies, 999);
    setup.duplex = choice.pdf ? Duplex::None : choice.duplex;
    setup.pagesPerSheet = choice.pagesPerSheet == 2 ? 2 : 1;
    return setup;
}

PrintSetupTexts PrintSetupTextsOf(const PrintSetup& setup) {
    // The values are matched to the struct's fields by position, and all are QStrings, so a
    // swapped pair would still compile.
    return {setup.destination, setup.pdfFile, paperText(setup.paper),
            setup.landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"), QString::number(setup.copies),
            DuplexText(setup.duplex), QString::number(setup.pagesPerSheet)};
}

bool SavePrintSetup(SettingsStore& store, const PrintSetup& setup) {
    const PrintSetupTexts t = PrintSetupTextsOf(setup);
    // The pointers refer to fields of t, which must outlive this table.
    const std::pair<const char*, const QString*> keys[] = {{"Destination", &t.Destination},
                                                           {"PdfFile", &t.PdfFile},
                                                           {"PaperSize", &t.PaperSize},
                                                           {"Orientation", &t.Orientation},
                                                           {"Copies", &t.Copies},
                                                           {"Duplex", &t.Duplex},
                                                           {"PagesPerSheet", &t.PagesPerSheet}};
    QList<SettingsStore::Write> writes;
    for (const auto& [key, value] : keys) writes.append({kSection, QLatin1String(key), *value});
    return store.WriteSettings(kAppName, writes);
}

}  // namespace v32
