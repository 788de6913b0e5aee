#pragma once
// A settings store in its own folder and a scripted user, for the settings dialogs' tests.
#include <functional>
#include <optional>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "print/PrintTarget.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"

namespace v32test {

struct DialogFixture {
    TempDir dir;
    v32::SettingsStore store{dir.file("conf/Varnel32.ini")};
    FakeIo io;

    void write(const char* section, const char* key, const QString& value) {
        store.WriteSetting(v32::kAppName, QLatin1String(section), QLatin1String(key), value);
    }
    // What the settings file holds, read by a store of its own.
    std::optional<QString> stored(const char* section, const char* key) const {
        return v32::SettingsStore(store.path()).Value(QLatin1String(section), QLatin1String(key));
    }
    // The page a dialog's settings must leave room on, as the main window gives it.
    std::function<v32::PrintArea()> printArea() const {
        return [this] { return v32::DefaultPrintArea(store); };
    }
    // The file's bytes: shows that nothing at all was written.
    QByteArray fileBytes() const { return dir.read("conf/Varnel32.ini"); }

    // The dialog as the user sees it, active so that focus events arrive.
    static void open(QWidget& dlg) {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    // A click on the dialog's toolbar button n, with Shift held or not.
    template <typename Dialog>
    static void click(Dialog& dlg, int n, bool shift = false) {
        QTest::mouseClick(dlg.controls().toolbar->buttonWidget(n), Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // From now on the settings file cannot be written: a plain file stands where its folder was.
    // (A read-only file would not stop root.)
    void refuseWrites() {
        QDir().rename(dir.file("conf"), dir.file("conf.away"));
        dir.write("conf", "in the way");
    }
};

}  // namespace v32test
