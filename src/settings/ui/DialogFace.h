#pragma once
// The settings dialogs are laid out in twips for an 8-point dialog face, like the main window; a
// larger desktop default would cut their captions short.
class QWidget;

namespace v32 {

void UseDialogFace(QWidget* dialog);

}  // namespace v32
