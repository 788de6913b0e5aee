#pragma once
// Small helpers every window of the program shares: placing a window over the main window,
// selecting an edit box's text, and turning twips (1440 per inch) into pixels.
#include <QRect>

class QWidget;
class QLineEdit;

namespace v32 {

// Moves `window`, keeping its size, so that it is centred over `mainWindow` (outer frames compared).
// Without a main window it is centred on the screen. Not clamped to the screen.
void CenterOnMain(QWidget* window, QWidget* mainWindow);

// Selects the whole text of an edit box (from position 0 over its full length), so typing replaces it.
void SelectAllText(QLineEdit* edit);

// Twips to pixels with the logical DPI of the widget's screen: x and widths use the horizontal DPI,
// y and heights the vertical one. A null widget uses the primary screen.
int TwipsX(const QWidget* widget, int twips);
int TwipsY(const QWidget* widget, int twips);
QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height);
// Pixels to twips, the other way round.
int PixelsToTwipsX(const QWidget* widget, int pixels);
int PixelsToTwipsY(const QWidget* widget, int pixels);

}  // namespace v32
