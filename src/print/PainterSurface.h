#pragma once
// The printer surface over a real Qt paint device: a PDF file or a system printer. Text is measured
// with the device's own font metrics and converted to twips; font names go through fontconfig, so
// "Arial" and "Courier New" come out as their metric-compatible faces, and a monospaced Windows face
// the system lacks comes out monospaced (PrintFace). Pages begin lazily at the first drawing after
// NewPage, so an empty page never reaches the paper.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTransform>
#include <QString>

#include "common/ReplacingFile.h"
#include "print/PrinterSurface.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace v32 {

class ReplacingDevice;

// Printing on both sides of the sheet, turned over the long or the short edge.
enum class Duplex { None, LongSide, ShortSide };

// Paper, orientation, copies and sides for a document.
struct PageSetup {
    QPageSize paper = QPageSize(QPageSize::A4);
    bool landscape = false;
    int copies = 1;                 // printers only
    Duplex duplex = Duplex::None;   // a printer's sides; for a PDF, margins that swap on even pages
    int pagesPerSheet = 1;          // 2: two pages side by side on the paper turned sideways
};
// The printer's own setting for a duplex choice, and back.
int PrinterDuplexMode(Duplex duplex);
Duplex DuplexOfPrinterMode(int mode);
// Gives a printer the page layout, copies and sides of a setup.
void ApplyPageSetup(QPrinter& printer, const PageSetup& setup);
// The page layout every page gets: the paper and orientation, less a quarter inch on every side.
QPageLayout PageLayoutFor(const PageSetup& setup);
// The layout of the sheet the device prints on: the page's, or, two pages a sheet, the paper turned.
QPageLayout SheetLayoutFor(const PageSetup& setup);
// Whether pages printed on both sides of the paper are bound at their side, so that the margins swap
// on the backs: turned over the long edge of an upright page, or the short edge of one lying sideways.
// Turned the other way the binding is at the top, where the margins stay as they are.
bool BindsAtTheSide(Duplex duplex, bool landscape);

class PainterSurface : public PrinterSurface {
public:
    // A PDF at path, written to a temporary file beside it and renamed into place at EndDoc; an
    // aborted or failed document leaves no file and never touches an earlier one. Null (with
    // *error set) when it cannot be written. links: Refuse for a name the program makes itself.
    static std::unique_ptr<PainterSurface> ForPdf(const QString& path, const PageSetup& setup, const QString& title,
                                                  QString* error, LinkPolicy links = LinkPolicy::Follow);
    // The named system printer.
    static std::unique_ptr<PainterSurface> ForPrinter(const QString& printerName, const PageSetup& setup,
                                                      const QString& title, QString* error);
    // A printer set up by someone else, which the surface neither owns nor changes: the one a print
    // preview hands out to be drawn on, or one the system's printer dialog has chosen. Two pages a
    // sheet when pagesPerSheet is 2: the printer's paper is then the sheet.
    static std::unique_ptr<PainterSurface> OnPrinter(QPrinter& printer, int pagesPerSheet = 1);
    ~PainterSurface() override;

    double ScaleWidth() const override { return scaleWidth_; }
    double ScaleHeight() const override { return scaleHeight_; }
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    double Ascent() override;

    bool EndDoc() override;
    void AbortDoc() override { aborted_ = true; }
    int PagesOutput() const override { return pagesOut_; }
    QString Destination() const override { return destination_; }
    QString Error() const override { return error_; }
    QString Warning() const override { return warning_; }

protected:
    void FontChanged() override;
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void PageEnded() override;
    void PageKept() override { ensurePage(); }
    int NextDrawnPage() const override;

private:
    // A job switches between a handful of font sets every line; each is built once, with its
    // metrics, and keeps the widths of the texts it measured last: a line is measured to place it,
    // to see whether it must be wrapped and to move past it, and is shaped only the first time.
    struct CachedFont {
        CachedFont(FontStyle s, const QFont& f, const QFontMetricsF& m) : request(std::move(s)), font(f), metrics(m) {}
        FontStyle request;
        QFont font;
        QFontMetricsF metrics;
        double ascent = 0;
        double lineHeight = 0;  // twips
        struct Width {
            QString text;
            double twips = 0;
        };
        std::array<Width, 8> widths;
        size_t nextWidth = 0;
    };

    PainterSurface() = default;
    void setUp(QPagedPaintDevice* device);
    bool ensurePage();
    // Two pages a sheet: where page side (0 left, 1 right) lies on the sheet, in device pixels.
    QTransform placeOf(int side) const;
    // Two pages a sheet: draws the rule between the two pages of a sheet and puts page side in place.
    void placePage(int side);
    // Where an outline entry on page `page` (0-based), top twips down its printable area, takes the reader.
    struct OutlineSpot {
        int sheet;
        double left, top;  // PDF points from the sheet's bottom left
    };
    OutlineSpot destinationOf(int page, int top) const;
    CachedFont& font();
    // Gives the painter the pen for text (width < 0) or for a line of width device pixels.
    void setPen(quint32 colour, double width);

    std::unique_ptr<ReplacingDevice> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_ = nullptr;  // the printer drawn on, owned or not; null for a PDF writer
    QPagedPaintDevice* device_ = nullptr;
    QPainter painter_;
    QString destination_;
    QString error_;
    QString warning_;
    QString title_;  // a PDF's title, for its properties

    double dpiX_ = 1200, dpiY_ = 1200;
    double scaleWidth_ = 0, scaleHeight_ = 0;
    QSizeF sheet_;                  // the device's printable area, device pixels
    QRectF paintPoints_;            // the same on the sheet, in points from its top left
    double sheetHeightPoints_ = 0;  // the whole sheet's height, in points
    double scale_ = 1;              // two pages a sheet: each page's size on the sheet
    std::vector<std::unique_ptr<CachedFont>> fonts_;
    CachedFont* current_ = nullptr;     // the font in force; null after a change until next used
    const CachedFont* painterFont_ = nullptr;  // the font the painter holds
    // The pen the painter holds: a text pen of a colour, or a line pen of a colour and width
    // (penWidth_ < 0 for a text pen); set only when it changes.
    bool penSet_ = false;
    quint32 penColour_ = 0;
    double penWidth_ = -1;

    bool drawnOnPage_ = false;   // something is drawn on the current page
    bool newPageDue_ = false;    // the next drawing starts a new device page
    bool failed_ = false;        // the device could not be started
    bool aborted_ = false;
    bool ended_ = false;
    int pagesOut_ = 0;
};

}  // namespace v32
