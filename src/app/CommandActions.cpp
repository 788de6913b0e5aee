/*
 * Builds one QAction, or two where the toolbar is enabled apart, from each row of the command
 * table and keeps them in a flat list. Every action reports through the one trigger callback,
 * which receives the command, index and place it was made with. After construction, Sync walks the
 * same list and copies the session's state onto the actions. Until the first Sync the actions are
 * enabled, as Qt makes them.
 */
#include "app/CommandActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QWidget>

#include "app/CommandTable.h"
#include "common/ui/Icons.h"
#include "session/Session.h"

namespace v32 {

namespace {

// Menu captions treat '&' as a mnemonic; a path must show as it is.
QString menuText(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QKeySequence keySequence(const Keys& keys) {
    // A standard key comes first, so that the desktop decides which keys it means; otherwise the
    // row's own keys are used.
    return keys.standard != QKeySequence::UnknownKey ? QKeySequence(keys.standard) : QKeySequence(keys.keys);
}

}  // namespace

CommandActions::CommandActions(QWidget* window, Trigger trigger)
    : QObject(window), trigger_(std::move(trigger)), window_(window) {
    group_ = new QActionGroup(this);
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const CommandDecl& decl : CommandDecls()) {
        const QString tip = QString::fromLatin1(decl.tip);
        const QString text = decl.caption ? QString::fromLatin1(decl.caption) : tip;
        // A command with no menu item has its toolbar button only.
        const Place place = decl.menu == MenuSection::NoMenu ? Place::Toolbar : Place::Menu;
        QAction* a = make(decl, place, QLatin1String(decl.name), text);
        // A row with neither kind of key gets no shortcut at all.
        if (decl.shortcut.standard != QKeySequence::UnknownKey || decl.shortcut.keys != QKeyCombination())
            a->setShortcut(keySequence(decl.shortcut));
        if (decl.shortcut.everyWindow) a->setShortcutContext(Qt::ApplicationShortcut);
        a->setCheckable(decl.checkable);
        if (decl.command == Command::RecentProject) a->setVisible(false);  // until Sync shows a project
        if (decl.button == 0) continue;

        // The button shares the menu item's action unless CommandRules enables it apart.
        QAction* button = a;
        // The second action takes its name from the button number, as in "Button12" for button 12.
        // It gets no shortcut: two actions with the same keys in one window would make them
        // ambiguous to Qt.
        if (place == Place::Menu && kToolbarApart.contains(decl.command))
            button = make(decl, Place::Toolbar, QStringLiteral("Button%1").arg(decl.button), tip);
        button->setIcon(ImageListIcon(decl.picture));
        button->setIconVisibleInMenu(false);
        button->setToolTip(tip);
        if (kGroupButtons.contains(decl.command)) group_->addAction(button);
    }
}

QAction* CommandActions::make(const CommandDecl& decl, Place place, const QString& name, const QString& text) {
    auto* a = new QAction(text, window_);
    a->setObjectName(name);
    const Command command = decl.command;
    const int index = decl.index;
    // The values are captured by copy, so the callback does not depend on the row.
    connect(a, &QAction::triggered, this, [this, command, index, place] { trigger_(command, index, place); });
    entries_.push_back({command, index, place, a});
    return a;
}

QAction* CommandActions::action(Command command, int index, Place place) const {
    QAction* menuAction = nullptr;
    for (const Entry& e : entries_) {
        if (e.command != command || e.index != index) continue;
        // An exact match on place wins. Otherwise the entry of the other place is returned after
        // the loop, which is how a shared action, stored once as Place::Menu, is also found for
        // the toolbar.
        if (e.place == place) return e.action;
        menuAction = e.action;
    }
    return menuAction;  // a command shared by both places
}

void CommandActions::Sync(const Session& s) {
    for (const Entry& e : entries_) {
        e.action->setEnabled(CommandEnabled(s, e.command, e.place));
        // setChecked emits toggled but not triggered, so syncing never runs a command.
        if (e.action->isCheckable()) e.action->setChecked(CommandChecked(s, e.command));
        if (e.command == Command::RecentProject) {
            // The index comes from the table, where it runs from 0 to 3, so the session's list
            // must hold at least four paths, empty ones included.
            const QString& path = s.recent[size_t(e.index)];
            e.action->setText(menuText(path));
            e.action->setVisible(!path.isEmpty());
        }
    }
}

}  // namespace v32
