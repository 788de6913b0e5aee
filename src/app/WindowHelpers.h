#pragma once

class QWidget;
class QLineEdit;

namespace v32 {

// Places `window` centred over `mainWindow` (or over the screen when there is no main window),
// kept inside the available screen area. Call before show().
void CenterOnMain(QWidget* window, QWidget* mainWindow);

// Selects the whole text of an edit box, so typing replaces it (used when an edit box gets the focus).
void SelectAllText(QLineEdit* edit);

}  // namespace v32
