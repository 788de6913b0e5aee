#include "app/CommandActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QWidget>

#include "common/ui/Icons.h"
#include "session/Session.h"

namespace v32 {

namespace {

// The toolbar's buttons by number (their commands by ButtonCommand): the tip and picture.
struct ButtonDef {
    int number;
    const char* tip;
    int picture;
};
constexpr ButtonDef kButtons[] = {
    {2, "Open Project File", 1}, {3, "Update Compare Files", 2}, {4, "Help", 3},       {5, "Clear All", 4},
    {6, "Select All", 5},        {7, "Scan", 6},                 {8, "View Code", 17}, {9, "Project", 7},
    {10, "Objects", 8},          {11, "Index", 9},               {12, "Print", 10},    {13, "Set Print Colors", 18},
    {14, "Set Margins", 11},     {15, "Set Header/Footer", 12},  {17, "Exit", 13},
};

// The menu items: the command, its object name and caption.
struct MenuDef {
    Command command;
    int index;
    const char* name;
    const char* text;
};
constexpr MenuDef kMenuItems[] = {
    {Command::OpenProject, 0, "mnuFileOpen", "&Open Project"},
    {Command::Print, 0, "mnuPrnt", "&Print"},
    {Command::PrintBook, 0, "mnuPrtBook", "Print Project &Book..."},
    {Command::PrintChanges, 0, "mnuPrtChanges", "Print &Changes"},
    {Command::PrintSetup, 0, "mnuPrtSetup", "Print Se&tup..."},
    {Command::PrintPreview, 0, "mnuPrtPreview", "Print Pre&view..."},
    {Command::Exit, 0, "mnuExt", "&Exit"},
    {Command::RecentProject, 0, "mnuFileArray0", ""},
    {Command::RecentProject, 1, "mnuFileArray1", ""},
    {Command::RecentProject, 2, "mnuFileArray2", ""},
    {Command::RecentProject, 3, "mnuFileArray3", ""},
    {Command::Font, 0, "mnuFntInfo0", "&Header"},
    {Command::Font, 1, "mnuFntInfo1", "&Footer"},
    {Command::Font, 2, "mnuFntInfo2", "&Procedure"},
    {Command::Font, 3, "mnuFntInfo3", "&Code"},
    {Command::Font, 4, "mnuFntInfo4", "C&omments"},
    {Command::HdrFtr, 0, "mnuHdrFtr", "&Header/Footer"},
    {Command::Margins, 0, "mnuMrgn", "&Margins"},
    {Command::PrintColors, 0, "mnuPrtColor", "&Text Print Colors"},
    {Command::UpdateCmpFiles, 0, "mnuUpDtFiles", "&UpDate Compare Files"},
    {Command::AutoUpdate, 0, "mnuAutoUpDt", "&Automatic Update Notice"},
    {Command::PrntContinuous, 0, "mnuPrntCont", "&Print continuous code."},
    {Command::PrntLineNumbers, 0, "mnuPrntLineNums", "Print &Line Numbers"},
    {Command::PrntBoldKeywords, 0, "mnuPrntBoldKeys", "Print &Keywords Bold"},
    {Command::ClearGroupButtons, 0, "mnuClrGrpBtns", "&Clear Group Buttons"},
    {Command::Help, 0, "mnuHlpCtx", "&Context"},
    {Command::About, 0, "mnuAbt", "&About"},
};

// A command whose toolbar button and menu item are enabled alike shares one action between them.
bool sharedWithMenu(Command command) {
    return command != Command::Print && command != Command::UpdateCmpFiles;
}

// Menu captions treat '&' as a mnemonic; a path must show as it is.
QString menuText(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

CommandActions::CommandActions(QWidget* window, Trigger trigger)
    : QObject(window), trigger_(std::move(trigger)), window_(window) {
    for (const MenuDef& def : kMenuItems)
        make(def.command, def.index, Place::Menu, QLatin1String(def.name), QString::fromLatin1(def.text));

    group_ = new QActionGroup(this);
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const ButtonDef& def : kButtons) {
        const QString tip = QString::fromLatin1(def.tip);
        const Command command = *ButtonCommand(def.number);
        QAction* a = sharedWithMenu(command) ? action(command) : nullptr;
        if (!a) a = make(command, 0, Place::Toolbar, QStringLiteral("Button%1").arg(def.number), tip);
        a->setIcon(ImageListIcon(def.picture));
        a->setIconVisibleInMenu(false);
        a->setToolTip(tip);
        if (def.number >= 9 && def.number <= 11) {
            a->setCheckable(true);
            group_->addAction(a);
        }
        buttons_[def.number] = a;
    }

    action(Command::OpenProject)->setShortcut(QKeySequence::Open);
    action(Command::Print)->setShortcut(QKeySequence::Print);
    action(Command::PrintPreview)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QAction* exit = action(Command::Exit);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Q ends the program from any of its windows (the Cancel Print window too), as on any desktop.
    exit->setShortcutContext(Qt::ApplicationShortcut);
    action(Command::Help)->setShortcut(QKeySequence::HelpContents);
    action(Command::AutoUpdate)->setCheckable(true);
    action(Command::PrntContinuous)->setCheckable(true);
    action(Command::PrntLineNumbers)->setCheckable(true);
    action(Command::PrntBoldKeywords)->setCheckable(true);
    for (int i = 0; i < 4; ++i) action(Command::RecentProject, i)->setVisible(false);
}

QAction* CommandActions::make(Command command, int index, Place place, const QString& name, const QString& text) {
    auto* a = new QAction(text, window_);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, command, index, place] { trigger_(command, index, place); });
    entries_.push_back({command, index, place, a});
    return a;
}

QAction* CommandActions::action(Command command, int index, Place place) const {
    QAction* menuAction = nullptr;
    for (const Entry& e : entries_) {
        if (e.command != command || e.index != index) continue;
        if (e.place == place) return e.action;
        menuAction = e.action;
    }
    return menuAction;  // a command shared by both places, or found in one only
}

void CommandActions::Sync(const Session& s) {
    for (const Entry& e : entries_) {
        e.action->setEnabled(CommandEnabled(s, e.command, e.place));
        if (e.action->isCheckable()) e.action->setChecked(CommandChecked(s, e.command));
        if (e.command == Command::RecentProject) {
            const QString& path = s.recent[size_t(e.index)];
            e.action->setText(menuText(path));
            e.action->setVisible(!path.isEmpty());
        }
    }
}

}  // namespace v32
