/*
 * Turns a dialog's keys and texts into one batch for the store and builds the messages about
 * saving; it shows no message itself and keeps no state.
 */
#include "settings/SettingsWrites.h"

#include <QDir>

#include "settings/SettingsStore.h"

namespace v32 {

bool WriteInOrder(SettingsStore& store, const QString& section, const KeyTexts& values) {
    QList<SettingsStore::Write> writes;
    // The store applies these in turn, so new keys land in the file in list order and a repeated
    // key keeps its later text.
    for (const auto& [key, text] : values) writes.append({section, key, text});
    return store.WriteSettings(kAppName, writes);
}

Message UnsavedChangesMessage(const QString& what) {
    return Message{
        .text = QStringLiteral("Your %1 changes have not been saved.\rDo you want to save them now?").arg(what),
        .title = QStringLiteral("Warning"),
        .buttons = Buttons::SaveDiscardCancel,
        .icon = Icon::Question,
        .defaultAnswer = Answer::Yes,
    };
}

// Build this before the next write, which clears the store's error.
Message NotSavedMessage(const SettingsStore& store, const QString& title) {
    return Message{
        .text = QStringLiteral("The settings could not be saved: the settings file\r%1\rcannot be written%2.")
                    .arg(QDir::toNativeSeparators(store.path()),
                         store.writeError().isEmpty() ? QString() : QStringLiteral(": ") + store.writeError()),
        .title = title,
        .buttons = Buttons::OK,
        .icon = Icon::Exclamation,
        .defaultAnswer = Answer::OK,
    };
}

}  // namespace v32
