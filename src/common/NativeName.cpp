/*
 * Turns the bytes of a file name into UTF-16 and back without loss. Decoding takes a whole UTF-8
 * sequence where a valid one begins and otherwise a single byte shifted up by 0xDC00; encoding
 * undoes the shift and leaves the rest to Qt. This can be reversed because the decoder rejects
 * encoded surrogates, so a lone one in its output stands for a raw byte.
 */
#include "common/NativeName.h"

namespace v32 {

namespace {
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(char16_t u) { return u >= 0xDC80 && u <= 0xDCFF; }

// The length of the valid UTF-8 sequence at p (at most n bytes), or 0 when there is none.
int sequenceLength(const unsigned char* p, qsizetype n, char32_t& code) {
    const unsigned char b = p[0];
    int len = 0;
    char32_t min = 0;
    if (b < 0x80) {
        code = b;
        return 1;
    }
    // min is the smallest code that needs this length: E0 80 AF yields 0x2F, below 0x800, and is
    // refused.
    if (b >= 0xC2 && b <= 0xDF) { len = 2; code = b & 0x1F; min = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; code = b & 0x0F; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; code = b & 0x07; min = 0x10000; }
    else return 0;
    if (n < len) return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not UTF-8.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return len;
}
}  // namespace

QString DecodeNativeName(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        char32_t code = 0;
        const int len = sequenceLength(p + i, n - i, code);
        if (len == 0) {
            // A stray 0xE9 becomes U+DCE9. Only that byte is consumed, so a valid sequence right
            // after it is still found.
            out.append(QChar(char16_t(kEscapeBase + p[i])));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            out.append(QChar::highSurrogate(code));
            out.append(QChar::lowSurrogate(code));
        } else {
            out.append(QChar(char16_t(code)));
        }
        i += len;
    }
    return out;
}

QByteArray EncodeNativeName(const QString& name) {
    QByteArray out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = name.at(i).unicode();
        if (isEscapedByte(u)) {
            out.append(char(u - kEscapeBase));
            continue;
        }
        // A pair is encoded as one, since its halves alone are not valid text. Skipping the low
        // half also keeps it from the byte test above: U+1F480 is D83D DC80, and DC80 would pass
        // for a raw byte.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            out.append(QStringView(name).sliced(i, 2).toUtf8());
            ++i;
            continue;
        }
        out.append(QStringView(name).sliced(i, 1).toUtf8());
    }
    return out;
}

QString DisplayName(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (isEscapedByte(c.unicode())) c = QChar(QChar::ReplacementCharacter);
    return out;
}

}  // namespace v32
