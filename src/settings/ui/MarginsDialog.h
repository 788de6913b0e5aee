#pragma once
// The margins dialog (vrnmrg32): four boxes laid out like the sides of a page, each holding a margin
// in inches as the user types it. Leaving a box whose number is over one inch or below 0, or that
// leaves no room on the page for a line of text, is refused with a message. It writes nothing until "Save and Quit"; the defaults button fills the boxes from the
// user's defaults, or saves them as defaults with Shift.
#include <array>
#include <functional>

#include <QWidget>

#include "settings/MarginSettings.h"
#include "settings/SettingsCheck.h"

class QLabel;
class QLineEdit;

namespace v32 {

class DialogToolbar;
class SettingsStore;
class UserIo;

class MarginsDialog : public QWidget {
    Q_OBJECT
public:
    // Client area, in twips.
    static constexpr int DesignWidth = 2280;
    static constexpr int DesignHeight = 2115;

    struct Controls {
        DialogToolbar* toolbar = nullptr;
        std::array<QLineEdit*, 4> marginBoxes{};  // left, top, right, bottom
        std::array<QLabel*, 4> sideLabels{};    // "Top", "Bottom", "Left", "Right"
    };

    // Loads the dialog over mainWindow (its owner) with the margins of the store. io shows the
    // one-inch message and the message when the settings file cannot be written; printArea gives the
    // page the margins must leave room on.
    MarginsDialog(SettingsStore& store, UserIo& io, QWidget* mainWindow, std::function<PrintArea()> printArea);

    const Controls& controls() const { return ui_; }

    // The toolbar's click handler, by button number.
    void ToolbarClick(int button);

    MarginTexts texts() const;
    void showTexts(const MarginTexts& texts);

    // Whether Save would change the settings file: the boxes differ from what it holds.
    bool HasUnsavedChanges() const;
    // Saves the boxes without closing; false, after telling the user, when the margins leave no room
    // on the page or the file refused them.
    bool SaveChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void widenBoxes();
    void checkLeftBox(int box);
    // Shows message, then gives the focus back to the box, its text selected.
    void refuse(int box, const Message& message);
    // Whether the four margins as typed (with box withoutBox taken as 0) leave a line of text on the
    // page, with the stored fonts.
    bool leavesRoom(int withoutBox = -1) const;
    void saveAndQuit();

    SettingsStore& store_;
    UserIo& io_;
    std::function<PrintArea()> printArea_;
    Controls ui_;
    bool closing_ = false;
    bool returningFocus_ = false;
};

}  // namespace v32
