#pragma once
// A printer with fixed, simple metrics that keeps every item drawn, so that layout rules can be
// checked exactly: Letter paper less 1/4 inch a side (11520 x 15120 twips); a character is
// FontSize x 12 twips wide and a line FontSize x 24 twips high, its baseline FontSize x 18 twips
// below its top, whatever the font.
#include <memory>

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
    FontStyle font;
    int width = 0;          // line: DrawWidth
    quint32 color = 0;
};

struct RecordedPage {
    int number = 0;
    QList<RecordedItem> items;
};

class ReplacingFile;

class RecordingSurface : public PrinterSurface {
public:
    // outputPath: the JSON file, written page by page as each page is finished into a temporary file
    // that replaces it at EndDoc (an aborted or failed record leaves an earlier file as it was);
    // empty keeps the whole record in memory.
    explicit RecordingSurface(QString outputPath = QString());
    ~RecordingSurface() override;

    static constexpr double kWidth = 11520;
    static constexpr double kHeight = 15120;

    double ScaleWidth() const override { return kWidth; }
    double ScaleHeight() const override { return kHeight; }
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    // FontSize x 18 twips: nine tenths of the font's size, as in the usual faces.
    double Ascent() override;

    bool EndDoc() override;
    void AbortDoc() override { aborted_ = true; }
    int PagesOutput() const override { return pagesOut_; }
    // A record is written even without pages: it then says that nothing was drawn.
    bool Delivered() const override { return written_; }
    QString Destination() const override { return DisplayName(path_); }
    QString Error() const override { return error_; }

    // Every page of an in-memory record; a record written to a file keeps only the page being drawn.
    const QList<RecordedPage>& pages() const { return pages_; }
    bool aborted() const { return aborted_; }
    // The record: its pages, and the sheets they take when two are printed on each.
    QJsonObject ToJson() const;
    static QJsonObject PageToJson(const RecordedPage& page);

protected:
    // A record written to a file has no outline; one kept in memory keeps it for whoever reads it.
    bool KeepsOutline() const override { return path_.isEmpty(); }
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void PageKept() override { currentPage(); }

private:
    RecordedPage& currentPage();
    // Writes the finished pages held to the file and lets them go.
    void writeOut();
    bool write(const QByteArray& bytes);

    QString path_;
    QString error_;
    QList<RecordedPage> pages_;
    int pagesOut_ = 0;
    int pagesWritten_ = 0;  // pages already in the file
    std::unique_ptr<ReplacingFile> file_;  // the temporary file, from the first page written on
    QByteArray tail_;                      // what closes the record after its last page
    bool failed_ = false;                  // a write to the file failed: the record cannot be delivered
    bool aborted_ = false;
    bool written_ = false;
};

}  // namespace v32
