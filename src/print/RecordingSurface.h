#pragma once
// A printer with fixed, simple metrics that keeps every item drawn, so that layout rules can be
// checked exactly: Letter paper less 1/4 inch a side (11520 x 15120 twips); a character is
// FontSize x 12 twips wide and a line FontSize x 24 twips high, whatever the font.
#include <QJsonObject>
#include <QList>
#include <QString>

#include "common/NativeName.h"
#include "print/PrinterSurface.h"

namespace v32 {

struct RecordedItem {
    enum Kind { Text, Line } kind = Text;
    double x = 0, y = 0;    // text: where it starts; line: first end
    double x2 = 0, y2 = 0;  // line: second end
    QString text;
    FontSpec font;
    int width = 0;          // line: DrawWidth
    quint32 color = 0;
};

struct RecordedPage {
    int number = 0;
    QList<RecordedItem> items;
};

class RecordingSurface : public PrinterSurface {
public:
    // outputPath: the JSON file written at EndDoc; empty keeps the record in memory only.
    explicit RecordingSurface(QString outputPath = QString());

    static constexpr double kWidth = 11520;
    static constexpr double kHeight = 15120;

    double ScaleWidth() const override { return kWidth; }
    double ScaleHeight() const override { return kHeight; }
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;

    bool EndDoc() override;
    void AbortDoc() override { aborted_ = true; }
    int PagesOutput() const override { return int(pages_.size()); }
    // A record is written even without pages: it then says that nothing was drawn.
    bool Delivered() const override { return written_; }
    QString Destination() const override { return DisplayName(path_); }
    QString Error() const override { return error_; }

    const QList<RecordedPage>& pages() const { return pages_; }
    bool aborted() const { return aborted_; }
    QJsonObject ToJson() const;

protected:
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;

private:
    RecordedPage& currentPage();

    QString path_;
    QString error_;
    QList<RecordedPage> pages_;
    bool aborted_ = false;
    bool written_ = false;
};

}  // namespace v32
