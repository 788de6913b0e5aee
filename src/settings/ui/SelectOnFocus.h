#pragma once
// Text boxes of the settings dialogs select their whole text when they receive the focus, so that
// typing replaces it.
class QLineEdit;

namespace v32 {

void SelectTextOnFocus(QLineEdit* edit);

}  // namespace v32
