#pragma once
// The main window's font. The print confirmation measures its dot leaders in it, so the batch front
// end, which has no window, measures with the same font.
#include <QFont>
#include <QString>

namespace v32 {

// The font at most 8.25 points (a font without a point size gets 8.25): the windows are laid out for
// an 8-point dialog face.
QFont CapToDialogFace(QFont font);
// The desktop's default face, capped so.
QFont MainWindowFont();
// The width of text in that font on the screen, in twips, rounded to a whole number.
double MainWindowTextWidth(const QString& text);

}  // namespace v32
