#include "print/RecordingSurface.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "common/ReplacingFile.h"

namespace v32 {

RecordingSurface::RecordingSurface(QString outputPath) : path_(std::move(outputPath)) {}

double RecordingSurface::TextWidth(const QString& text) { return double(text.size()) * Font().size * 12; }

double RecordingSurface::TextHeight(const QString&) { return double(Font().size) * 24; }

RecordedPage& RecordingSurface::currentPage() {
    if (pages_.isEmpty() || pages_.last().number != Page()) pages_.append(RecordedPage{Page(), {}});
    return pages_.last();
}

void RecordingSurface::DrawText(double x, double y, const QString& text) {
    RecordedItem item;
    item.kind = RecordedItem::Text;
    item.x = x;
    item.y = y;
    item.text = text;
    item.font = Font();
    item.color = ForeColor();
    currentPage().items.append(item);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2) {
    RecordedItem item;
    item.kind = RecordedItem::Line;
    item.x = x1;
    item.y = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.width = DrawWidth();
    item.color = ForeColor();
    currentPage().items.append(item);
}

QJsonObject RecordingSurface::ToJson() const {
    QJsonArray pages;
    for (const RecordedPage& page : pages_) {
        QJsonArray items;
        for (const RecordedItem& it : page.items) {
            if (it.kind == RecordedItem::Text)
                items.append(QJsonObject{{"kind", "text"}, {"x", it.x}, {"y", it.y}, {"text", it.text},
                                         {"font", it.font.name}, {"size", it.font.size}, {"bold", it.font.bold},
                                         {"italic", it.font.italic}, {"color", qint64(it.color)}});
            else
                items.append(QJsonObject{{"kind", "line"}, {"x1", it.x}, {"y1", it.y}, {"x2", it.x2},
                                         {"y2", it.y2}, {"width", it.width}, {"color", qint64(it.color)}});
        }
        pages.append(QJsonObject{{"number", page.number}, {"items", items}});
    }
    return QJsonObject{{"surface", "record"}, {"width", kWidth}, {"height", kHeight}, {"pages", pages}};
}

bool RecordingSurface::EndDoc() {
    if (aborted_) return true;
    // Written beside the target and renamed into place: an earlier record is never left half-written.
    // Without a path the record stays in memory, where it is read.
    QString why;
    if (!path_.isEmpty() && !WriteReplacing(path_, QJsonDocument(ToJson()).toJson(QJsonDocument::Compact),
                                            LinkPolicy::Follow, &why)) {
        error_ = QStringLiteral("the file could not be written: ") + why;
        return false;
    }
    written_ = true;
    return true;
}

}  // namespace v32
