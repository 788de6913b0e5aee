#pragma once
// The engine's questions and messages as the window shows them: a message box over the window.
#include "common/UserIo.h"

class QWidget;

namespace v32 {

// Shows message in a modal box over parent and returns the button pressed; closing the box without
// one gives what its buttons mean by that (OK, No or Cancel).
Answer ShowMessageBox(QWidget* parent, const Message& message);

}  // namespace v32
