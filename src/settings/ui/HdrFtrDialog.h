#pragma once
// The Header/Footer dialog (vrnhf32): the two header lines, the two footer lines and their four
// switches. It shows the store's values when it opens and writes nothing until "Save and Quit"; the
// defaults button fills the fields from the user's defaults, or saves them as defaults with Shift.
#include <array>

#include <QWidget>

#include "settings/HdrFtrSettings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace v32 {

class DialogToolbar;
class SettingsStore;
class UserIo;

class HdrFtrDialog : public QWidget {
    Q_OBJECT
public:
    // Client area, in twips.
    static constexpr int DesignWidth = 6975;
    static constexpr int DesignHeight = 2370;

    struct Controls {
        DialogToolbar* toolbar = nullptr;
        std::array<QGroupBox*, 2> frames{};     // "Header", "Footer"
        std::array<QLineEdit*, 4> lines{};     // header 1, header 2, footer 1, footer 2
        std::array<QCheckBox*, 4> switches{};  // Form/Module/Class, Sub/Func Name, Date, Page #
    };

    // Loads the dialog over mainWindow (its owner) with the values of the store. io shows the
    // message when the settings file cannot be written.
    HdrFtrDialog(SettingsStore& store, UserIo& io, QWidget* mainWindow);

    const Controls& controls() const { return ui_; }

    // The toolbar's click handler, by button number.
    void ToolbarClick(int button);

    // What the fields hold now, and filling them.
    HdrFtrValues values() const;
    void showValues(const HdrFtrValues& values);

    // Whether Save would change the settings file: the fields differ from what it holds.
    bool HasUnsavedChanges() const;
    // Saves the fields without closing; false, after telling the user, when the file refused them.
    bool SaveChanges();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitSwitches();
    void saveAndQuit();
    void setDefaults();

    SettingsStore& store_;
    UserIo& io_;
    Controls ui_;
};

}  // namespace v32
