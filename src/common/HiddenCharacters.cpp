/*
 * Tests single UTF-16 units against two control ranges and copies a text only once a first hit is
 * found.
 */
#include "common/HiddenCharacters.h"

namespace v32 {

bool IsHiddenCharacter(QChar c) {
    const char16_t u = c.unicode();
    // Line ends count as hidden too, as 0x0A and 0x0D lie below 0x20.
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}

QString WithVisibleControls(const QString& text, QList<QPair<qsizetype, qsizetype>>* escapes) {
    qsizetype i = 0;
    while (i < text.size() && !IsHiddenCharacter(text.at(i))) ++i;
    if (i == text.size()) return text;  // the common case: shared, not copied
    QString out = text.left(i);
    out.reserve(text.size() + 8);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsHiddenCharacter(c)) {
            out += c;
            continue;
        }
        const qsizetype from = out.size();
        // Two digits are enough, 0x9F being the highest: 0x07 at offset 3 gives "<07>" and the
        // pair 3, 7.
        out += QLatin1Char('<') + QStringLiteral("%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')).toUpper() +
               QLatin1Char('>');
        if (escapes) escapes->append({from, out.size()});
    }
    return out;
}

}  // namespace v32
