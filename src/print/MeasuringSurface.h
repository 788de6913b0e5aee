#pragma once
// A printer that draws nothing and measures with the metrics of another: a document is laid out on it
// first, to learn on which page each part begins, and then printed on the other page for page as it
// was laid out. The other surface's font is changed while measuring and given back afterwards.
#include "print/PrinterSurface.h"

namespace v32 {

class MeasuringSurface : public PrinterSurface {
public:
    explicit MeasuringSurface(PrinterSurface& metrics);
    ~MeasuringSurface() override;

    double ScaleWidth() const override { return metrics_.ScaleWidth(); }
    double ScaleHeight() const override { return metrics_.ScaleHeight(); }
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    double Ascent() override;

    bool EndDoc() override { return true; }
    void AbortDoc() override {}
    int PagesOutput() const override { return pagesOut_; }
    QString Destination() const override { return QString(); }

protected:
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void PageKept() override { ++pagesOut_; }

private:
    // Puts this surface's font into force on the other one.
    PrinterSurface& metricsInFont();

    PrinterSurface& metrics_;
    const FontStyle before_;
    int pagesOut_ = 0;
};

}  // namespace v32
