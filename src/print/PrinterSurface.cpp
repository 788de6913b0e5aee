#include "print/PrinterSurface.h"

#include <algorithm>

namespace v32 {

void OutlineList::append(const OutlineEntry& entry) {
    const QString& t = entry.title;
    const bool wide = std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() > 0xFF; });
    items_.push_back({qint64(titles_.size()), qint32(entry.page), qint16(entry.level), wide});
    if (wide) {
        const char* bytes = reinterpret_cast<const char*>(t.constData());
        titles_.insert(titles_.end(), bytes, bytes + t.size() * qsizetype(sizeof(QChar)));
    } else {
        for (const QChar c : t) titles_.push_back(char(c.unicode()));
    }
}

OutlineEntry OutlineList::operator[](qsizetype i) const {
    const Item& item = items_[size_t(i)];
    const qint64 end = i + 1 < size() ? items_[size_t(i + 1)].title : qint64(titles_.size());
    const auto from = titles_.begin() + item.title;
    const auto to = titles_.begin() + end;
    QString title;
    if (item.wide) {
        title.resize(qsizetype((end - item.title) / qint64(sizeof(QChar))));
        std::copy(from, to, reinterpret_cast<char*>(title.data()));
    } else {
        title.resize(qsizetype(end - item.title));
        std::transform(from, to, title.begin(), [](char c) { return QChar(uchar(c)); });
    }
    return {item.level, title, item.page};
}

QList<OutlineEntry> OutlineList::toList() const {
    QList<OutlineEntry> out;
    out.reserve(size());
    for (const OutlineEntry& e : *this) out.append(e);
    return out;
}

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
    DrawLine(x1, y1, x2, y2);
    pageStarted_ = true;
    CurrentX = x2;
    CurrentY = y2;
}

void PrinterSurface::Print(const QString& text, bool endLine) {
    const double height = TextHeight(text);
    if (!text.isEmpty()) {
        DrawText(CurrentX, CurrentY, text);
        pageStarted_ = true;
        // A line is known by where it stands: text printed anywhere else begins another one.
        if (openLineY_ != CurrentY) {
            openLineY_ = CurrentY;
            openLineHeight_ = 0;
        }
        openLineHeight_ = qMax(openLineHeight_, height);
    }
    if (endLine) {
        CurrentY += openLineY_ == CurrentY ? qMax(height, openLineHeight_) : height;
        CurrentX = 0;
        openLineY_ = -1;
    } else if (!text.isEmpty()) {
        CurrentX += TextWidth(text);
    }
}

void PrinterSurface::NewPage() {
    PageEnded();
    pageStarted_ = false;
    openLineY_ = -1;
    ++page_;
    CurrentX = 0;
    CurrentY = 0;
}

}  // namespace v32
