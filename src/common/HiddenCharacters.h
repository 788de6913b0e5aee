#pragma once
// Characters a source line may hold that no font shows: the control characters (but the tab, which
// moves to a tab stop), DEL, and the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D, which read as the control characters of the same number). A printer would show an
// empty box or nothing, and text read back from a PDF a blank; they print, and show in the Code
// Viewer, as the hexadecimal escape of their byte instead: ESC as "<1B>".
#include <QList>
#include <QPair>
#include <QString>

namespace v32 {

bool IsHiddenCharacter(QChar c);
// text with every hidden character replaced by its escape. escapes, when given, receives where
// each escape stands in the result, as [from, to) pairs in order.
QString WithVisibleControls(const QString& text, QList<QPair<qsizetype, qsizetype>>* escapes = nullptr);

}  // namespace v32
