#pragma once
// One QAction per command of the main window, shared by its menu item and its toolbar button, with
// the captions, tips, pictures and shortcuts of each; enabled, ticked and pressed from CommandRules.
// Print and Update Compare Files have a second action for their toolbar button, which CommandRules
// enables by rules of its own.
#include <array>
#include <functional>
#include <vector>

#include <QObject>

#include "session/CommandRules.h"

class QAction;
class QActionGroup;
class QWidget;

namespace v32 {

struct Session;

class CommandActions : public QObject {
    Q_OBJECT
public:
    // trigger runs a command started from place (index: the recent item or font element).
    using Trigger = std::function<void(Command command, int index, Place place)>;
    CommandActions(QWidget* window, Trigger trigger);

    // The action of a command as the menus show it (Place::Menu), or as the toolbar does.
    QAction* action(Command command, int index = 0, Place place = Place::Menu) const;
    // The toolbar's entries by button number 1..17 (1 and 16 are separators, made by the toolbar).
    QAction* button(int number) const { return buttons_[number]; }
    QActionGroup* groupButtons() const { return group_; }

    // Enabled, ticked and pressed as the session allows now; the recent items show its projects.
    void Sync(const Session& s);

private:
    struct Entry {
        Command command;
        int index;
        Place place;
        QAction* action;
    };
    QAction* make(Command command, int index, Place place, const QString& name, const QString& text);

    Trigger trigger_;
    QWidget* window_;
    std::vector<Entry> entries_;
    std::array<QAction*, 18> buttons_{};
    QActionGroup* group_ = nullptr;
};

}  // namespace v32
