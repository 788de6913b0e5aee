/*
 * Keeps the position, font, page number and open text line for the layout code, and leaves the
 * drawing to the derived surface's hooks. CurrentX and CurrentY stay unshifted; the even-page
 * shift is added only to the coordinates drawn.
 */
#include "print/PrinterSurface.h"

namespace v32 {

void PrinterSurface::SetFontName(const QString& name) {
    font_.name = name;
    FontChanged();
}

void PrinterSurface::SetFontSize(int points) {
    font_.size = points;
    FontChanged();
}

void PrinterSurface::SetFontBold(bool on) {
    font_.bold = on;
    FontChanged();
}

void PrinterSurface::SetFontItalic(bool on) {
    font_.italic = on;
    FontChanged();
}

void PrinterSurface::SetFont(const FontStyle& font) {
    font_ = font;
    FontChanged();
}

void PrinterSurface::Line(double x1, double y1, double x2, double y2) {
    const double dx = PageShift();
    DrawLine(x1 + dx, y1, x2 + dx, y2);
    pageStarted_ = true;
    // Stored without dx, or the next item would be shifted twice.
    CurrentX = x2;
    CurrentY = y2;
}

void PrinterSurface::Print(const QString& text, bool endLine) { print(text, endLine, 0); }

void PrinterSurface::print(const QString& text, bool endLine, double down) {
    const double height = TextHeight(text);
    if (!text.isEmpty()) {
        DrawText(CurrentX + PageShift(), CurrentY + down, text);
        pageStarted_ = true;
        // A line is known by where it stands: text printed anywhere else begins another one.
        if (openLineY_ != CurrentY) {
            openLineY_ = CurrentY;
            openLineHeight_ = 0;
        }
        openLineHeight_ = qMax(openLineHeight_, height);
    }
    if (endLine) {
        // With 280-twip text and then 200-twip text on one line, the position moves down 280. If
        // CurrentY was changed since the last text, only the current font's height counts.
        CurrentY += openLineY_ == CurrentY ? qMax(height, openLineHeight_) : height;
        CurrentX = 0;
        openLineY_ = -1;
    } else if (!text.isEmpty()) {
        CurrentX += TextWidth(text);
    }
}

void PrinterSurface::KeepPage() {
    if (pageStarted_) return;
    PageKept();
    pageStarted_ = true;
}

void PrinterSurface::NewPage() {
    // Runs before the page number and flags change, so the derived surface still sees the finished
    // page's state.
    PageEnded();
    pageStarted_ = false;
    openLineY_ = -1;
    ++page_;
    CurrentX = 0;
    CurrentY = 0;
}

}  // namespace v32
