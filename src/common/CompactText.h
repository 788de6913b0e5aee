#pragma once
// Texts kept one after another in a buffer of bytes, for lists of a million entries: each text is its
// length and whether it is kept in UTF-16 (a number in groups of seven bits, lowest first, the flag in
// the lowest bit), then its characters: a byte each when all of them fit in Latin-1, else UTF-16
// beginning at an even offset. The buffer is any container of char with size() and push_back().
#include <algorithm>

#include <QString>
#include <QStringView>

namespace v32::compact {

inline bool NeedsUtf16(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

template <class Bytes>
void PutNumber(Bytes& out, quint64 n) {
    for (; n >= 0x80; n >>= 7) out.push_back(char((n & 0x7F) | 0x80));
    out.push_back(char(n));
}

// The number at `at`, which moves past it.
template <class Bytes>
quint64 TakeNumber(const Bytes& in, qsizetype& at) {
    quint64 n = 0;
    for (int shift = 0;; shift += 7) {
        const uchar b = uchar(in[at++]);
        n |= quint64(b & 0x7F) << shift;
        if (!(b & 0x80)) return n;
    }
}

// The bytes PutText takes for text, but for the one that may pad a UTF-16 text to an even offset.
inline qsizetype StoredBytes(QStringView text) {
    const bool wide = NeedsUtf16(text);
    qsizetype bytes = 1;
    for (quint64 head = quint64(text.size()) << 1; head >= 0x80; head >>= 7) ++bytes;
    return bytes + text.size() * (wide ? 2 : 1);
}

template <class Bytes>
void PutText(Bytes& out, QStringView text) {
    const bool wide = NeedsUtf16(text);
    PutNumber(out, (quint64(text.size()) << 1) | (wide ? 1 : 0));
    if (wide) {
        if (out.size() % 2) out.push_back('\0');
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const char* bytes = reinterpret_cast<const char*>(&u);
            out.push_back(bytes[0]);
            out.push_back(bytes[1]);
        }
    } else {
        for (const QChar c : text) out.push_back(char(c.unicode()));
    }
}

// Where a text's characters begin and how many there are.
struct TextSpan {
    qsizetype chars = 0;  // offset of the first character
    qsizetype size = 0;   // in characters
    bool wide = false;
    qsizetype end() const { return chars + size * (wide ? 2 : 1); }
};

template <class Bytes>
TextSpan SpanAt(const Bytes& in, qsizetype at) {
    const quint64 head = TakeNumber(in, at);
    TextSpan span;
    span.wide = head & 1;
    span.size = qsizetype(head >> 1);
    span.chars = span.wide ? at + at % 2 : at;
    return span;
}

template <class Bytes>
QString TextOf(const Bytes& in, const TextSpan& span) {
    QString text(span.size, Qt::Uninitialized);
    auto from = in.begin() + span.chars;
    if (span.wide) std::copy(from, from + span.size * 2, reinterpret_cast<char*>(text.data()));
    else std::transform(from, from + span.size, text.begin(), [](char c) { return QChar(uchar(c)); });
    return text;
}

}  // namespace v32::compact
