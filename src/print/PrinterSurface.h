#pragma once
// The printer as the print engine sees it: positions and measures in twips (1440 per inch) from the
// top-left corner of the printable area. The layout code only ever talks to this interface; a Qt
// painter on a PDF writer or a printer stands behind it in the program, a recording of every item in
// the tests and in `varnel32-cli print --output OUT.json`.
#include <QString>
#include <QtGlobal>

#include "print/OutlineList.h"

namespace v32 {

struct FontStyle {
    QString name;
    int size = 10;  // whole points
    bool bold = false;
    bool italic = false;
};

class PrinterSurface {
public:
    virtual ~PrinterSurface() = default;

    // Where the next text item or line is drawn.
    double CurrentX = 0;
    double CurrentY = 0;

    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Measures in the current font; TextHeight is one line's height, also for an empty text.
    virtual double TextWidth(const QString& text) = 0;
    virtual double TextHeight(const QString& text) = 0;
    // How far the current font's baseline lies below the top of its line.
    virtual double Ascent() = 0;

    void SetFontName(const QString& name);
    void SetFontSize(int points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFont(const FontStyle& font);
    const FontStyle& Font() const { return font_; }

    // 0x00BBGGRR, 0 is black.
    void SetForeColor(quint32 color) { foreColor_ = color; }
    quint32 ForeColor() const { return foreColor_; }
    // Line thickness in pixels of a 600-dpi device (6 is 1/100 inch), whatever the real device.
    void SetDrawWidth(int width) { drawWidth_ = width; }
    int DrawWidth() const { return drawWidth_; }

    // A straight line; afterwards the current position is its end.
    void Line(double x1, double y1, double x2, double y2);
    // Prints text at the current position. Ended: CurrentX goes to 0 and CurrentY down by the
    // tallest line height among the fonts that printed text on this line (the font in force at the
    // end included), so a line of two fonts never overprints the next; left open: CurrentX moves
    // past the text.
    void Print(const QString& text, bool endLine);
    void PrintOpen(const QString& text) { Print(text, false); }
    // PrintOpen, with the text drawn `down` lower than the line it belongs to: a text in a smaller font
    // set on the baseline of the line's larger one.
    void PrintOpenLowered(const QString& text, double down) { print(text, false, down); }
    void PrintLine(const QString& text = QString()) { Print(text, true); }

    // Finishes the page; the position is (0, 0) on the next one. A page with nothing drawn on it is
    // never emitted, unless KeepPage asked for it.
    void NewPage();
    // The current page comes out even when nothing is drawn on it: the blank back of a sheet.
    void KeepPage();
    int Page() const { return page_; }
    // Something has been drawn on the page since it began.
    bool PageStarted() const { return pageStarted_; }

    // Two-sided printing bound at the side: odd pages are fronts with the binding at their left,
    // even pages backs with it at their right. Set by whoever opens the surface; off by default.
    void SetTwoSided(bool on) { twoSided_ = on; }
    bool TwoSided() const { return twoSided_; }
    // Everything drawn on an even page moves right by dx twips (left when negative): with dx the
    // right margin less the left one, the margins swap there and the wider one stays at the binding.
    void SetEvenPageShift(double dx) { evenShift_ = dx; }
    // The shift of the current page.
    double PageShift() const { return page_ % 2 == 0 ? evenShift_ : 0; }
    // Pages printed on each sheet of paper: 1, or 2 side by side on the sheet turned sideways.
    void SetPagesPerSheet(int pages) { pagesPerSheet_ = pages == 2 ? 2 : 1; }
    int PagesPerSheet() const { return pagesPerSheet_; }
    // Sheets the pages that have come out take.
    int SheetsOutput() const { return (PagesOutput() + pagesPerSheet_ - 1) / pagesPerSheet_; }

    // Sends the document to its destination. False when it could not be delivered; Error() says why.
    virtual bool EndDoc() = 0;
    // Discards the document being built; nothing of it comes out. EndDoc still follows.
    virtual void AbortDoc() = 0;

    // Pages that have something drawn on them so far.
    virtual int PagesOutput() const = 0;
    // After EndDoc: whether something came out at the destination. A printer or a PDF gets nothing
    // from a document without pages.
    virtual bool Delivered() const { return PagesOutput() > 0; }
    // Where the document goes, for the user: a file path or a printer's name.
    virtual QString Destination() const = 0;
    virtual QString Error() const { return QString(); }
    // After EndDoc: what the delivered document lacks and why (a PDF without its outline), in a
    // sentence for the user; "" when it is whole.
    virtual QString Warning() const { return QString(); }

    // The document's outline, for surfaces that keep one (a PDF); the page is where the next drawing
    // lands, at the current position's height. Subject: what the document describes, for its properties.
    void AddOutline(int level, const QString& title) {
        if (KeepsOutline()) outline_.append({level, title, NextDrawnPage(), int(qBound(0.0, CurrentY, 1e9))});
    }
    const OutlineList& Outline() const { return outline_; }
    // Puts an outline laid out beforehand in place of the one added so far.
    void SetOutline(OutlineList outline) { outline_ = std::move(outline); }
    void SetSubject(const QString& subject) { subject_ = subject; }
    const QString& Subject() const { return subject_; }

protected:
    // Whether outline entries are kept at all: not where nothing reads them.
    virtual bool KeepsOutline() const { return true; }
    // The 0-based page among those that come out on which the next drawing lands.
    virtual int NextDrawnPage() const { return page_ - 1; }

    virtual void FontChanged() {}
    virtual void DrawText(double x, double y, const QString& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void PageEnded() {}
    // KeepPage on a page with nothing drawn on it yet.
    virtual void PageKept() = 0;

private:
    void print(const QString& text, bool endLine, double down);

    FontStyle font_;
    quint32 foreColor_ = 0;
    int drawWidth_ = 1;
    int page_ = 1;
    bool pageStarted_ = false;
    bool twoSided_ = false;
    double evenShift_ = 0;
    int pagesPerSheet_ = 1;
    OutlineList outline_;
    QString subject_;
    // The line begun at openLineY_ and not yet ended, and the tallest font printed on it so far.
    double openLineY_ = -1;
    double openLineHeight_ = 0;
};

}  // namespace v32
