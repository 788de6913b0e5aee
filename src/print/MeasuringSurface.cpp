/*
 * Lets a layout run without printing: widths and heights come from the metrics surface, set to
 * this surface's font, while drawing only counts pages.
 */
#include "print/MeasuringSurface.h"

namespace v32 {

namespace {
bool sameFont(const FontStyle& a, const FontStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.name == b.name;
}
}  // namespace

MeasuringSurface::MeasuringSurface(PrinterSurface& metrics) : metrics_(metrics), before_(metrics.Font()) {
    SetFont(before_);
    // Laid out as it will be printed: a book bound two-sided keeps its blank backs.
    SetTwoSided(metrics.TwoSided());
}

// The metrics surface must outlive this object, because the font it had at construction is put
// back here.
MeasuringSurface::~MeasuringSurface() {
    if (!sameFont(metrics_.Font(), before_)) metrics_.SetFont(before_);
}

// Sets the font only when it differs, so repeated measurements in one font do not set it again.
PrinterSurface& MeasuringSurface::metricsInFont() {
    if (!sameFont(metrics_.Font(), Font())) metrics_.SetFont(Font());
    return metrics_;
}

double MeasuringSurface::TextWidth(const QString& text) { return metricsInFont().TextWidth(text); }

double MeasuringSurface::TextHeight(const QString& text) { return metricsInFont().TextHeight(text); }

double MeasuringSurface::Ascent() { return metricsInFont().Ascent(); }

// Text and position are ignored; only a mark made before the page has started adds to the count.
void MeasuringSurface::DrawText(double, double, const QString&) {
    if (!PageStarted()) ++pagesOut_;
}

void MeasuringSurface::DrawLine(double, double, double, double) {
    if (!PageStarted()) ++pagesOut_;
}

}  // namespace v32
