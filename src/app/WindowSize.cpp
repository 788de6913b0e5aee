#include "app/WindowSize.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "common/ui/WindowHelpers.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
const QString kWindowSection = QStringLiteral("Window");  // the window's size in the settings file
}  // namespace

void RestoreWindowSize(QMainWindow& w, const SettingsStore& st) {
    auto number = [&st](const char* key) {
        bool ok = false;
        const int v = st.ReadSetting(kAppName, kWindowSection, QLatin1String(key), QString()).trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    QSize size(TwipsX(&w, number("Width")), TwipsY(&w, number("Height")) + w.menuBar()->sizeHint().height());
    // A size from another screen never opens the window larger than this one.
    if (const QScreen* s = w.screen()) size = size.boundedTo(s->availableGeometry().size());
    w.resize(size.expandedTo(w.minimumSize()));
    if (ToBoolean(st.ReadSetting(kAppName, kWindowSection, QStringLiteral("Maximized"), QStringLiteral("False"))))
        w.setWindowState(w.windowState() | Qt::WindowMaximized);
}

bool SaveWindowSize(const QMainWindow& w, SettingsStore& store) {
    // The size the window has when it is not maximized, in twips, below the menu bar as designed.
    const QRect normal = w.isMaximized() ? w.normalGeometry() : w.geometry();
    QList<QPair<QString, QString>> values{
        {QStringLiteral("Maximized"), BooleanText(w.isMaximized())}};
    if (normal.isValid()) {
        values.prepend({QStringLiteral("Height"),
                        QString::number(PixelsToTwipsY(&w, normal.height() - w.menuBar()->sizeHint().height()))});
        values.prepend({QStringLiteral("Width"), QString::number(PixelsToTwipsX(&w, normal.width()))});
    }
    // Written only when it changed, so that a window never resized leaves the settings file alone.
    QList<SettingsStore::Write> writes;
    for (const auto& [key, text] : values)
        if (store.ReadSetting(kAppName, kWindowSection, key, QString()) != text) writes.append({kWindowSection, key, text});
    return writes.isEmpty() || store.WriteSettings(kAppName, writes);
}

}  // namespace v32
