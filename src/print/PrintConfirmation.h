#pragma once
// The Print command's confirmation: what the header and footer will be, and the two switches.
#include <QString>

namespace v32 {

struct PrintSettings;

// The widest of the four header and footer texts in the main window's font, in twips.
double HdrFtrWidth(const PrintSettings& ps);
// Dots that carry a switch label to about the same place after text on every line.
QString DotLeader(const QString& text, double hdrFtrWidth);
// The confirmation's text, lines separated by "\r".
QString PrintConfirmationText(const PrintSettings& ps);
// Its title.
inline const QString kPrintConfirmationTitle = QStringLiteral("Your Header and Footer are set as follows:");

}  // namespace v32
