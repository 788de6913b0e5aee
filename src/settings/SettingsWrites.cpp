#include "settings/SettingsWrites.h"

#include <QDir>

#include "settings/SettingsStore.h"

namespace v32 {

bool WriteInOrder(SettingsStore& store, const QString& section, const KeyTexts& values) {
    for (const auto& [key, text] : values)
        if (!store.WriteSetting(kAppName, section, key, text)) return false;
    return true;
}

Message NotSavedMessage(const SettingsStore& store, const QString& title) {
    return Message{
        .text = QStringLiteral("The settings could not be saved: the settings file\r%1\rcannot be written.")
                    .arg(QDir::toNativeSeparators(store.path())),
        .title = title,
        .buttons = Buttons::OK,
        .icon = Icon::Exclamation,
        .defaultAnswer = Answer::OK,
    };
}

}  // namespace v32
