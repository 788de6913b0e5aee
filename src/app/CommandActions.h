#pragma once
// One QAction per command of the main window, made from its declaration (CommandTable) and shared by
// its menu item and its toolbar button; enabled, ticked and pressed from CommandRules. A command whose
// toolbar button CommandRules enables apart from its menu item (kToolbarApart) has a second action
// for the button.
#include <functional>
#include <vector>

#include <QObject>

#include "session/CommandRules.h"

class QAction;
class QActionGroup;
class QWidget;

namespace v32 {

struct CommandDecl;
struct Session;

class CommandActions : public QObject {
    Q_OBJECT
public:
    // trigger runs a command started from place (index: the recent item or font element).
    using Trigger = std::function<void(Command command, int index, Place place)>;
    CommandActions(QWidget* window, Trigger trigger);

    // The action of a command as the menus show it (Place::Menu), or as the toolbar does; null for
    // a command not declared.
    QAction* action(Command command, int index = 0, Place place = Place::Menu) const;
    // The exclusive group of the group buttons.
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
    QAction* make(const CommandDecl& decl, Place place, const QString& name, const QString& text);

    Trigger trigger_;
    QWidget* window_;
    std::vector<Entry> entries_;
    QActionGroup* group_ = nullptr;
};

}  // namespace v32
