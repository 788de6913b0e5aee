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

// Writes every (key, text) to section in one replacement of the settings file: all of them or, when
// the file refuses the write, none. False then.
bool WriteInOrder(SettingsStore& store, const QString& section, const KeyTexts& values);

// The question asked when the program ends while a dialog holds changes not saved: what names them
// ("color", "header and footer", "margin"). Save, Discard or Cancel (Cancel keeps the program running).
Message UnsavedChangesMessage(const QString& what);

// The message for a save that the settings file refused; title names the dialog or command.
Message NotSavedMessage(const SettingsStore& store, const QString& title);

}  // namespace v32
