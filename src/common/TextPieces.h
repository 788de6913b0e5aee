#pragma once
// Long texts measured and drawn a piece at a time. Qt shapes a text whole, holding some eighty bytes
// a character while it does, and adds up its advance in a fixed-point number that overflows past
// about 33 million device pixels (a line of a million characters on a 1200 dpi printer): a long
// text measured whole would take a gigabyte for a 10 MB line, and come out with a wrong width.
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

namespace v32 {

// Texts up to this long are measured and drawn whole, as a text of any source line a Visual Basic
// editor writes (at most 1,023 characters) always is.
constexpr qsizetype kTextPiece = 1024;

// Calls f(piece) for each piece of text in order: kTextPiece characters, never ending between the
// two halves of a surrogate pair.
template <typename F>
void ForEachTextPiece(QStringView text, F&& f) {
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = qMin(from + kTextPiece, text.size());
        if (to < text.size() && text.at(to - 1).isHighSurrogate()) ++to;
        f(text.mid(from, to - from));
        from = to;
    }
}

// The advance of text in metrics, a piece at a time when it is longer than kTextPiece.
inline qreal TextAdvance(const QFontMetricsF& metrics, const QString& text) {
    if (text.size() <= kTextPiece) return metrics.horizontalAdvance(text);
    qreal sum = 0;
    ForEachTextPiece(text, [&](QStringView piece) { sum += metrics.horizontalAdvance(piece.toString()); });
    return sum;
}

}  // namespace v32
