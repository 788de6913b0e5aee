#include "print/MeasuringSurface.h"

namespace v32 {

namespace {
bool sameFont(const FontStyle& a, const FontStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.name == b.name;
}
}  // namespace

MeasuringSurface::MeasuringSurface(PrinterSurface& metrics) : metrics_(metrics), before_(metrics.Font()) {
    SetFont(before_);
}

MeasuringSurface::~MeasuringSurface() {
    if (!sameFont(metrics_.Font(), before_)) metrics_.SetFont(before_);
}

PrinterSurface& MeasuringSurface::metricsInFont() {
    if (!sameFont(metrics_.Font(), Font())) metrics_.SetFont(Font());
    return metrics_;
}

double MeasuringSurface::TextWidth(const QString& text) { return metricsInFont().TextWidth(text); }

double MeasuringSurface::TextHeight(const QString& text) { return metricsInFont().TextHeight(text); }

void MeasuringSurface::DrawText(double, double, const QString&) {
    if (!PageStarted()) ++pagesOut_;
}

void MeasuringSurface::DrawLine(double, double, double, double) {
    if (!PageStarted()) ++pagesOut_;
}

}  // namespace v32
