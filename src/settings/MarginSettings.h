#pragma once
// What the margins dialog edits: the four margins in inches, kept as the texts the user typed, read
// from and saved to section Printer, saved as or filled from the user's defaults, and the one-inch
// check made when the user leaves a box.
#include <array>

#include <QString>

#include "common/UserIo.h"

namespace v32 {

class SettingsStore;

// Index 0..3: left, top, right, bottom.
using MarginTexts = std::array<QString, 4>;

// The number a typed text begins with. Blanks, tabs and line feeds anywhere are ignored; "." is the
// decimal point whatever the locale; "&H" and "&O" begin a hexadecimal or octal integer; reading
// stops at the first character that cannot continue the number; no number at all reads as 0.
double MarginNumber(const QString& text);

// True when leaving a box holding text must be refused: its number is greater than 1 inch.
bool MarginTooLarge(const QString& text);
// "Margins cannot be greater than 1 inch." titled "Margin Error", with an OK button.
Message MarginErrorMessage();
// True when leaving a box holding text must be refused because its number is below 0: printing
// would start the lines off the paper (a stored negative margin prints as 0).
bool MarginNegative(const QString& text);
// "Margins cannot be less than 0 inch.", as the message above.
Message MarginNegativeMessage();
// "These margins leave no room on the page for a line of text.", as the message above.
Message MarginNoRoomMessage();

// The texts the dialog opens with: the stored keys as they are, and for an absent one the margin
// printing takes then (0.8 inch on the left, 0 elsewhere).
MarginTexts ReadMargins(const SettingsStore& store);
// "Save and Quit": the four texts, unchanged and unchecked, to section Printer. False when the store
// refused a write.
bool SaveMargins(SettingsStore& store, const MarginTexts& texts);
// Defaults with Shift: the four texts to section Default.
bool SetMarginDefaults(SettingsStore& store, const MarginTexts& texts);
// Defaults without Shift: every box "0", then each default found in section Default.
void GetMarginDefaults(const SettingsStore& store, MarginTexts& texts);

}  // namespace v32
