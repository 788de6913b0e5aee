#pragma once
// Helpers shared by the print colour tests of the engine and of the dialog.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "TestSupport.h"
#include "settings/PrintColors.h"

namespace v32test {

// The label showing a colour key; -1 for none.
inline int labelOf(const char* key) {
    for (const v32::ColorElement& e : v32::ColorElements())
        if (QLatin1String(e.key) == QLatin1String(key)) return e.label;
    return -1;
}

// Turns the settings file into a folder, so that every later write fails.
inline void blockWrites(const TestWorkspace& tw) {
    const QString path = tw.store.path();
    QFile::remove(path);
    tw.settingsDir.write(QFileInfo(path).fileName() + QStringLiteral("/inner"), "x");
}

}  // namespace v32test
