#include "print/PainterSurface.h"

#include <algorithm>

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/Allocator.h"
#include "common/NativeName.h"
#include "common/TextPieces.h"
#include "print/PdfFinish.h"
#include "print/ReplacingDevice.h"
#include "settings/PrintFaces.h"

namespace v32 {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr int kPagesBetweenTrims = 4096;
// Two pages a sheet: the room between them, and the rule drawn there (in pixels of a 600-dpi device).
constexpr double kSheetGapInches = 0.25;
constexpr double kSheetRuleWidth = 3;
// The printable area is the page less a quarter inch on every side, as on a typical printer.
const QMarginsF kQuarterInch(18, 18, 18, 18);  // points

QColor toQColor(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
}  // namespace

QPageLayout PageLayoutFor(const PageSetup& setup) {
    return QPageLayout(setup.paper, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, kQuarterInch,
                       QPageLayout::Point);
}

QPageLayout SheetLayoutFor(const PageSetup& setup) {
    if (setup.pagesPerSheet != 2) return PageLayoutFor(setup);
    PageSetup sheet = setup;
    sheet.landscape = !setup.landscape;
    sheet.pagesPerSheet = 1;
    return PageLayoutFor(sheet);
}

bool BindsAtTheSide(Duplex duplex, bool landscape) {
    return duplex != Duplex::None && (duplex == Duplex::LongSide) != landscape;
}

int PrinterDuplexMode(Duplex duplex) {
    switch (duplex) {
    case Duplex::LongSide: return QPrinter::DuplexLongSide;
    case Duplex::ShortSide: return QPrinter::DuplexShortSide;
    case Duplex::None: break;
    }
    return QPrinter::DuplexNone;
}

Duplex DuplexOfPrinterMode(int mode) {
    switch (mode) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: return Duplex::LongSide;
    case QPrinter::DuplexShortSide: return Duplex::ShortSide;
    default: return Duplex::None;
    }
}

void ApplyPageSetup(QPrinter& printer, const PageSetup& setup) {
    printer.setFullPage(false);
    // Paper, orientation and margins one by one: a printer's driver refuses a whole layout whose
    // margins are narrower than its paper's unprintable edge, and would keep its own paper. The
    // margins are then a quarter inch, or the edge where that is wider. Two pages a sheet turn the
    // sheet sideways.
    const QPageLayout sheet = SheetLayoutFor(setup);
    printer.setPageSize(sheet.pageSize());
    printer.setPageOrientation(sheet.orientation());
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF edge = layout.minimumMargins();
    printer.setPageMargins(QMarginsF(std::max(kQuarterInch.left(), edge.left()), std::max(kQuarterInch.top(), edge.top()),
                                     std::max(kQuarterInch.right(), edge.right()),
                                     std::max(kQuarterInch.bottom(), edge.bottom())),
                           QPageLayout::Point);
    printer.setCopyCount(qMax(1, setup.copies));
    printer.setDuplex(QPrinter::DuplexMode(PrinterDuplexMode(setup.duplex)));
}

std::unique_ptr<PainterSurface> PainterSurface::ForPdf(const QString& path, const PageSetup& setup,
                                                       const QString& title, QString* error, LinkPolicy links) {
    std::unique_ptr<PainterSurface> s(new PainterSurface);
    s->file_ = std::make_unique<ReplacingDevice>(path, links);
    if (!s->file_->Begin()) {
        if (error) *error = QStringLiteral("%1 cannot be written: %2").arg(DisplayName(path), s->file_->ErrorText());
        return nullptr;
    }
    s->pdf_ = std::make_unique<QPdfWriter>(s->file_.get());
    s->pdf_->setCreator(QStringLiteral("Varnel 32"));
    // The title goes into the properties only when the file is finished, as a hexadecimal string:
    // the writer's own string would carry any name into text that is read back (PdfFinish.h).
    s->title_ = title;
    s->pdf_->setPageLayout(SheetLayoutFor(setup));
    s->SetPagesPerSheet(setup.pagesPerSheet);
    s->SetTwoSided(BindsAtTheSide(setup.duplex, setup.landscape));
    s->destination_ = DisplayName(path);
    s->setUp(s->pdf_.get());
    return s;
}

std::unique_ptr<PainterSurface> PainterSurface::ForPrinter(const QString& printerName, const PageSetup& setup,
                                                           const QString& title, QString* error) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        if (error) *error = QStringLiteral("There is no printer named %1.").arg(printerName);
        return nullptr;
    }
    // The pages are laid out for the paper and orientation chosen: a printer that cannot take them
    // is said before anything prints, rather than printing them on paper of its own.
    bool offered = info.supportsCustomPageSizes();
    for (const QPageSize& size : info.supportedPageSizes()) offered = offered || size.isEquivalentTo(setup.paper);
    if (!offered && !info.supportedPageSizes().isEmpty()) {
        if (error)
            *error = QStringLiteral("The printer %1 does not offer %2 paper: choose another paper in Print Setup.")
                         .arg(printerName, setup.paper.name());
        return nullptr;
    }
    std::unique_ptr<PainterSurface> s(new PainterSurface);
    s->ownPrinter_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    s->printer_ = s->ownPrinter_.get();
    s->printer_->setDocName(title);
    ApplyPageSetup(*s->printer_, setup);
    const QPageLayout taken = s->printer_->pageLayout();
    const QPageLayout wanted = SheetLayoutFor(setup);
    if (!taken.pageSize().isEquivalentTo(setup.paper) || taken.orientation() != wanted.orientation()) {
        if (error)
            *error = QStringLiteral("The printer %1 does not take %2 paper in %3: choose another paper in Print Setup.")
                         .arg(printerName, setup.paper.name(),
                              setup.landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        return nullptr;
    }
    s->SetPagesPerSheet(setup.pagesPerSheet);
    s->SetTwoSided(BindsAtTheSide(setup.duplex, setup.landscape));
    s->destination_ = printerName;
    s->setUp(s->printer_);
    return s;
}

std::unique_ptr<PainterSurface> PainterSurface::OnPrinter(QPrinter& printer, int pagesPerSheet) {
    std::unique_ptr<PainterSurface> s(new PainterSurface);
    s->printer_ = &printer;
    s->SetPagesPerSheet(pagesPerSheet);
    // The pages lie across the sheet when two share it.
    const bool sheetLandscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    s->SetTwoSided(BindsAtTheSide(DuplexOfPrinterMode(printer.duplex()),
                                  s->PagesPerSheet() == 2 ? !sheetLandscape : sheetLandscape));
    s->destination_ =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    s->setUp(&printer);
    return s;
}

PainterSurface::~PainterSurface() {
    // A document never ended is discarded, never half-delivered.
    if (!ended_) {
        aborted_ = true;
        EndDoc();
    }
}

void PainterSurface::setUp(QPagedPaintDevice* device) {
    KeepPageBuffers();
    device_ = device;
    dpiX_ = device->logicalDpiX() > 0 ? device->logicalDpiX() : 1200;
    dpiY_ = device->logicalDpiY() > 0 ? device->logicalDpiY() : 1200;
    sheet_ = QSizeF(device->width(), device->height());
    const QPageLayout layout = device->pageLayout();
    paintPoints_ = layout.paintRect(QPageLayout::Point);
    sheetHeightPoints_ = layout.fullRect(QPageLayout::Point).height();
    if (PagesPerSheet() == 2) {
        // Each page is the sheet's printable area turned upright again, as large as fits in half the
        // sheet: it is laid out as it would be alone on the paper, and drawn smaller.
        scaleWidth_ = sheet_.height() * kTwipsPerInch / dpiY_;
        scaleHeight_ = sheet_.width() * kTwipsPerInch / dpiX_;
        const double half = (sheet_.width() - kSheetGapInches * dpiX_) / 2;
        scale_ = qMin(half / (scaleWidth_ * dpiX_ / kTwipsPerInch), sheet_.height() / (scaleHeight_ * dpiY_ / kTwipsPerInch));
    } else {
        scaleWidth_ = sheet_.width() * kTwipsPerInch / dpiX_;
        scaleHeight_ = sheet_.height() * kTwipsPerInch / dpiY_;
    }
    FontChanged();
}

void PainterSurface::FontChanged() { current_ = nullptr; }

PainterSurface::CachedFont& PainterSurface::font() {
    if (current_) return *current_;
    const FontStyle& f = Font();
    // Sizes outside what a printer driver offers would only make the device fail.
    const int size = qBound(1, f.size, 2160);
    for (const std::unique_ptr<CachedFont>& c : fonts_) {
        if (c->request.size == size && c->request.bold == f.bold && c->request.italic == f.italic && c->request.name == f.name) {
            current_ = c.get();
            return *current_;
        }
    }
    QFont q(PrintFace(f.name));
    q.setPointSize(size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    auto c = std::make_unique<CachedFont>(FontStyle{f.name, size, f.bold, f.italic}, q, QFontMetricsF(q, device_));
    c->ascent = c->metrics.ascent();
    c->lineHeight = c->metrics.lineSpacing() * kTwipsPerInch / dpiY_;
    current_ = c.get();
    fonts_.push_back(std::move(c));
    return *current_;
}

double PainterSurface::TextWidth(const QString& text) {
    if (text.isEmpty()) return 0;
    CachedFont& f = font();
    for (const CachedFont::Width& w : f.widths)
        if (w.text.size() == text.size() && w.text == text) return w.twips;
    CachedFont::Width& slot = f.widths[f.nextWidth++ % f.widths.size()];
    slot.text = text;
    slot.twips = TextAdvance(f.metrics, text) * kTwipsPerInch / dpiX_;
    return slot.twips;
}

double PainterSurface::TextHeight(const QString&) { return font().lineHeight; }

double PainterSurface::Ascent() { return font().ascent * kTwipsPerInch / dpiY_; }

bool PainterSurface::ensurePage() {
    if (failed_ || ended_) return false;
    if (!painter_.isActive()) {
        if (!painter_.begin(device_)) {
            failed_ = true;
            error_ = printer_ ? QStringLiteral("The printer %1 could not start the job.").arg(destination_)
                              : QStringLiteral("The PDF file could not be started.");
            return false;
        }
        painterFont_ = nullptr;
        penSet_ = false;
        pagesOut_ = 1;
        placePage(0);
    } else if (newPageDue_) {
        // Two pages a sheet: the second goes on the sheet of the first.
        const int side = pagesOut_ % PagesPerSheet();
        if (side == 0) device_->newPage();
        ++pagesOut_;
        // Qt's writer grows its table of objects by doubling it; the blocks it leaves behind stay
        // in the heap with the page buffers (see KeepPageBuffers) until they are given back.
        if (pagesOut_ % kPagesBetweenTrims == 0) GiveBackFreeMemory();
        placePage(side);
    }
    newPageDue_ = false;
    drawnOnPage_ = true;
    return true;
}

QTransform PainterSurface::placeOf(int side) const {
    const double gap = kSheetGapInches * dpiX_;
    const double half = (sheet_.width() - gap) / 2;
    const double width = scaleWidth_ * dpiX_ / kTwipsPerInch * scale_;
    const double height = scaleHeight_ * dpiY_ / kTwipsPerInch * scale_;
    return QTransform(scale_, 0, 0, scale_, side * (half + gap) + (half - width) / 2, (sheet_.height() - height) / 2);
}

void PainterSurface::placePage(int side) {
    if (PagesPerSheet() != 2) return;
    painter_.resetTransform();
    if (side == 1) {
        // A thin rule between the two pages, as tall as they are.
        const double top = placeOf(0).dy();
        const double bottom = top + scaleHeight_ * dpiY_ / kTwipsPerInch * scale_;
        painter_.setPen(QPen(Qt::black, kSheetRuleWidth * dpiX_ / 600.0, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(sheet_.width() / 2, top), QPointF(sheet_.width() / 2, bottom));
        penSet_ = false;
    }
    painter_.setTransform(placeOf(side));
}

PainterSurface::OutlineSpot PainterSurface::destinationOf(int page, int top) const {
    const int perSheet = PagesPerSheet();
    QPointF at(0, top * dpiY_ / kTwipsPerInch);
    double left = 0;  // alone on the paper: its left edge
    if (perSheet == 2) {
        const QTransform place = placeOf(page % 2);
        at = place.map(at);
        left = paintPoints_.left() + place.dx() * 72 / dpiX_;
    }
    return {page / perSheet, left, sheetHeightPoints_ - (paintPoints_.top() + at.y() * 72 / dpiY_)};
}

int PainterSurface::NextDrawnPage() const {
    if (!painter_.isActive()) return 0;
    return newPageDue_ ? pagesOut_ : pagesOut_ - 1;
}

void PainterSurface::PageEnded() {
    if (drawnOnPage_) newPageDue_ = true;
    drawnOnPage_ = false;
}

void PainterSurface::DrawText(double x, double y, const QString& text) {
    const CachedFont& f = font();
    if (!ensurePage()) return;
    if (painterFont_ != &f) {
        painter_.setFont(f.font);
        painterFont_ = &f;
    }
    // Blanks leave no mark; the page is still begun, as for any text.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) return;
    setPen(ForeColor(), -1);
    // The surface places a text by the top of its line; the painter by its baseline.
    QPointF at(x * dpiX_ / kTwipsPerInch, y * dpiY_ / kTwipsPerInch + f.ascent);
    if (text.size() <= kTextPiece) {
        painter_.drawText(at, text);
        return;
    }
    // A long text goes down in the pieces it was measured in, each where the one before it ends.
    ForEachTextPiece(text, [&](QStringView piece) {
        const QString p = piece.toString();
        painter_.drawText(at, p);
        at.rx() += f.metrics.horizontalAdvance(p);
    });
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2) {
    if (!ensurePage()) return;
    setPen(ForeColor(), qMax(1, DrawWidth()) * dpiX_ / 600.0);
    painter_.drawLine(QPointF(x1 * dpiX_ / kTwipsPerInch, y1 * dpiY_ / kTwipsPerInch),
                      QPointF(x2 * dpiX_ / kTwipsPerInch, y2 * dpiY_ / kTwipsPerInch));
}

void PainterSurface::setPen(quint32 colour, double width) {
    if (penSet_ && penColour_ == colour && penWidth_ == width) return;
    if (width < 0) painter_.setPen(toQColor(colour));
    else painter_.setPen(QPen(toQColor(colour), width, Qt::SolidLine, Qt::FlatCap));
    penSet_ = true;
    penColour_ = colour;
    penWidth_ = width;
}

bool PainterSurface::EndDoc() {
    if (ended_) return error_.isEmpty();
    ended_ = true;
    if (painter_.isActive()) {
        if (aborted_ && printer_) printer_->abort();
        painter_.end();
    }
    if (file_) {
        if (aborted_ || failed_ || pagesOut_ == 0) {
            file_->Discard();
            return !failed_ || aborted_;
        }
        // The outline and the document's properties are written into the finished file before it
        // replaces the target. The writer goes first: it keeps a few numbers for every page until
        // it is deleted, and the outline of a long job needs that room.
        device_ = nullptr;
        pdf_.reset();
        QString why;
        auto append = [this](const QByteArray& bytes) { return file_->Append(bytes); };
        auto destination = [this](int page, int top) {
            const OutlineSpot d = destinationOf(page, top);
            return PdfDestination{d.sheet, d.left, d.top};
        };
        const PdfFinishResult finished =
            !file_->FlushToTemp() ? PdfFinishResult::NotWritten
                                  : FinishPdf(file_->TempPath(), {title_, Subject(), Outline(), destination}, append, &why);
        if (finished == PdfFinishResult::NotWritten) {
            error_ = QStringLiteral("the file could not be written completely: ") +
                     (why.isEmpty() ? file_->ErrorText() : why);
            file_->Discard();
            return false;
        }
        // The outline and the properties are extras: the pages are delivered without them.
        if (finished == PdfFinishResult::Unreadable)
            warning_ = destination_ + QStringLiteral(" was written without its outline and document properties: ") + why +
                       QLatin1Char('.');
        if (!file_->Commit()) {
            error_ = QStringLiteral("the file could not be written completely: ") + file_->ErrorText();
            return false;
        }
        return true;
    }
    if (failed_) return aborted_;
    if (!aborted_ && printer_ && printer_->printerState() == QPrinter::Error) {
        error_ = QStringLiteral("The printer %1 did not accept the job.").arg(destination_);
        return false;
    }
    return true;
}

}  // namespace v32
