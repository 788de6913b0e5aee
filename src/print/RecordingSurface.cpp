/*
 * Records each text and line drawn as a JSON item on its page, keeping all pages in memory or,
 * given a path, streaming them to a file. Draw calls get their page from currentPage(), which
 * writes out the finished page first when the page number has changed, so a long job written to a
 * file holds one page at a time. write() opens the file on first use, and EndDoc() adds the last
 * page and the closing fields, then commits. A failed write is kept in failed_ and is reported at
 * EndDoc().
 */
#include "print/RecordingSurface.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "common/ReplacingFile.h"

namespace v32 {

namespace {
// The record's fields around its pages, as one QJsonDocument would write them.
QByteArray envelope() {
    // QJsonDocument sorts the keys, giving
    // {"height":15120,"pages":[],"surface":"record","width":11520}: height comes before the pages,
    // the other two fields after them.
    return QJsonDocument(QJsonObject{{"surface", "record"},
                                     {"width", RecordingSurface::kWidth},
                                     {"height", RecordingSurface::kHeight},
                                     {"pages", QJsonArray()}})
        .toJson(QJsonDocument::Compact);
}
const QByteArray kEmptyPages = QByteArrayLiteral("\"pages\":[]");
}  // namespace

RecordingSurface::RecordingSurface(QString outputPath) : path_(std::move(outputPath)) {}

RecordingSurface::~RecordingSurface() = default;

// Three characters at size 10 measure 3 x 10 x 12 = 360 twips.
double RecordingSurface::TextWidth(const QString& text) { return double(text.size()) * Font().size * 12; }

double RecordingSurface::TextHeight(const QString&) { return double(Font().size) * 24; }

double RecordingSurface::Ascent() { return double(Font().size) * 18; }

RecordedPage& RecordingSurface::currentPage() {
    if (pages_.isEmpty() || pages_.last().number != Page()) {
        // A page is finished once drawing goes on on a later one.
        if (!path_.isEmpty()) writeOut();
        pages_.append(RecordedPage{Page(), {}});
        ++pagesOut_;
    }
    return pages_.last();
}

bool RecordingSurface::write(const QByteArray& bytes) {
    if (failed_) return false;
    if (!file_) {
        file_ = std::make_unique<ReplacingFile>(path_, LinkPolicy::Follow);
        const QByteArray whole = envelope();
        // The cut falls between [ and ], so the head ends in "pages":[ and tail_ starts with
        // ],"surface". EndDoc() skips those first two characters when it puts "sheets" in between.
        const qsizetype cut = whole.indexOf(kEmptyPages) + kEmptyPages.size() - 1;
        tail_ = whole.mid(cut);
        failed_ = !file_->Open() || !file_->Write(whole.left(cut));
    }
    failed_ = failed_ || !file_->Write(bytes);
    return !failed_;
}

void RecordingSurface::writeOut() {
    // The comma goes before each page but the first, so the array stays valid however many pages
    // follow.
    for (const RecordedPage& page : std::as_const(pages_))
        write((pagesWritten_++ ? QByteArrayLiteral(",") : QByteArray()) +
              QJsonDocument(PageToJson(page)).toJson(QJsonDocument::Compact));
    pages_.clear();
}

void RecordingSurface::DrawText(double x, double y, const QString& text) {
    RecordedItem item;
    item.kind = RecordedItem::Text;
    item.x = x;
    item.y = y;
    item.text = text;
    // Font and colour are taken now, because later changes to the surface must not alter what is
    // already drawn.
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

QJsonObject RecordingSurface::PageToJson(const RecordedPage& page) {
    QJsonArray items;
    for (const RecordedItem& it : page.items) {
        // A line's x and y hold its first end and go out as x1 and y1. The colour is widened to
        // qint64, which holds the full quint32 range.
        if (it.kind == RecordedItem::Text)
            items.append(QJsonObject{{"kind", "text"}, {"x", it.x}, {"y", it.y}, {"text", it.text},
                                     {"font", it.font.name}, {"size", it.font.size}, {"bold", it.font.bold},
                                     {"italic", it.font.italic}, {"color", qint64(it.color)}});
        else
            items.append(QJsonObject{{"kind", "line"}, {"x1", it.x}, {"y1", it.y}, {"x2", it.x2},
                                     {"y2", it.y2}, {"width", it.width}, {"color", qint64(it.color)}});
    }
    return QJsonObject{{"number", page.number}, {"items", items}};
}

QJsonObject RecordingSurface::ToJson() const {
    QJsonArray pages;
    for (const RecordedPage& page : pages_) pages.append(PageToJson(page));
    QJsonObject record{{"surface", "record"}, {"width", kWidth}, {"height", kHeight}, {"pages", pages}};
    if (PagesPerSheet() > 1) record.insert("sheets", SheetsOutput());
    return record;
}

bool RecordingSurface::EndDoc() {
    if (written_) return true;
    // An abort counts as a successful end, but written_ stays false, so Delivered() reports false.
    if (aborted_) {
        file_.reset();  // the temporary file goes; an earlier record stays as it was
        return true;
    }
    // Without a path the record stays in memory, where it is read.
    if (!path_.isEmpty()) {
        // The page still being drawn has no later page to push it out, so it is written here.
        writeOut();
        // A record without pages is still written: it says that nothing was drawn.
        if (!file_) write(QByteArray());
        // The fields after the pages, in the order a JSON writer puts them: "sheets" before "surface".
        const QByteArray tail =
            PagesPerSheet() > 1 ? "],\"sheets\":" + QByteArray::number(SheetsOutput()) + ',' + tail_.mid(2) : tail_;
        if (!write(tail) || !file_->Commit()) {
            error_ = QStringLiteral("the file could not be written: ") + file_->ErrorText();
            file_.reset();
            return false;
        }
    }
    written_ = true;
    return true;
}

}  // namespace v32
