#pragma once
// Writing a dialog's values to the store in their order, and what the user is told when the
// settings file refuses them.
#include <QList>
#include <QPair>
#include <QString>

#include "common/UserIo.h"

namespace v32 {

class SettingsStore;

using KeyTexts = QList<QPair<QString, QString>>;

// Writes each (key, text) to section in order. Stops at the first write the store refuses: the file
// cannot be written then, and trying the rest would only fail again. False when a write failed.
bool WriteInOrder(SettingsStore& store, const QString& section, const KeyTexts& values);

// The message for a save that the settings file refused; title names the dialog or command.
Message NotSavedMessage(const SettingsStore& store, const QString& title);

}  // namespace v32
