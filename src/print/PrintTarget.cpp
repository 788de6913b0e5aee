#include "print/PrintTarget.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

#include "common/Workspace.h"
#include "print/PainterSurface.h"
#include "project/PathFunctions.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
const QString kSection = QStringLiteral("PrintSetup");

QString firstWordOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    while (!f.atEnd()) {
        const QString line = QString::fromLocal8Bit(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        return line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    }
    return {};
}
}  // namespace

QString JobKindName(int mode) {
    switch (mode) {
    case 9: return QStringLiteral("project");
    case 10: return QStringLiteral("objects");
    case 11: return QStringLiteral("index");
    default: return QStringLiteral("code");
    }
}

QString ProjectFileOnDisk(const Workspace& ws) {
    const PathResolver resolver(ws.curDir);
    const QString found = resolver.ResolveFile(ws.project.ProjPath);
    return found.isEmpty() ? resolver.ResolveFile(ws.lblProject) : found;
}

QString DefaultPdfPath(const Workspace& ws, int mode) {
    const QString onDisk = ProjectFileOnDisk(ws);
    const QString name = QFileInfo(onDisk.isEmpty() ? ws.project.ProjPath : onDisk).completeBaseName();
    const QString dir = ws.project.ProjDir.isEmpty() ? DirOf(ws.project.ProjPath) : ws.project.ProjDir;
    return dir + QLatin1Char('/') + name + QLatin1Char('-') + JobKindName(mode) + QStringLiteral(".pdf");
}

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
    const QString key = name.trimmed().toLower();
    for (const auto& n : kNames)
        if (key == QLatin1String(n.name)) return QPageSize(n.id);
    // A name Qt knows itself, such as "A6" or "B5" in its own spelling.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pid = QPageSize::PageSizeId(id);
        if (QPageSize::key(pid).compare(name.trimmed(), Qt::CaseInsensitive) == 0) return QPageSize(pid);
    }
    return QPageSize();
}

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
    auto read = [&](const char* key) { return store.Value(kSection, QLatin1String(key)).value_or(QString()); };
    setup.destination = read("Destination").trimmed();
    setup.pdfFile = read("PdfFile").trimmed();
    setup.paper = PaperSizeByName(read("PaperSize"));
    setup.landscape = read("Orientation").trimmed().compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0;
    bool ok = false;
    const int copies = read("Copies").trimmed().toInt(&ok);
    setup.copies = ok && copies >= 1 && copies <= 999 ? copies : 1;
    return setup;
}

std::unique_ptr<PrinterSurface> OpenJobSurface(const Workspace& ws, int mode, QString* error) {
    const PrintSetup setup = LoadPrintSetup(ws.store);
    const PageSetup page{setup.paper.isValid() ? setup.paper : SystemPaperSize(), setup.landscape, setup.copies};
    const QString title = QFileInfo(ws.project.ProjPath).fileName() + QStringLiteral(" - ") + JobKindName(mode);

    QString printer;
    if (setup.destination.isEmpty()) printer = QPrinterInfo::defaultPrinterName();
    else if (setup.destination.compare(QLatin1String("PDF"), Qt::CaseInsensitive) != 0) printer = setup.destination;

    std::unique_ptr<PainterSurface> surface;
    if (!printer.isEmpty()) {
        surface = PainterSurface::ForPrinter(printer, page, title, error);
    } else {
        const QString path = setup.pdfFile.isEmpty() ? DefaultPdfPath(ws, mode) : setup.pdfFile;
        surface = PainterSurface::ForPdf(path, page, title, error);
        if (!surface && error) *error = QStringLiteral("%1 cannot be written: %2").arg(path, *error);
    }
    return surface;
}

}  // namespace v32
