#pragma once
// The main window's commands as the user meets them, declared once: each command's caption, object
// name, picture, tip, shortcut, ticking, its place in the menus and its place on the toolbar. The
// actions (CommandActions) are made from these rows, and the menus and toolbar (MainWindowLayout)
// are built from them; what a command does and when it is enabled are not here (MainWindow,
// session/CommandRules). A menu item for a command is one row's menu section; a shortcut, its keys.
#include <span>

#include <QKeySequence>

#include "session/CommandRules.h"

namespace v32 {

// The menus: the four of the menu bar and the Fonts submenu of Options.
enum class Menu { File, View, Options, Fonts, Help };
inline constexpr int kMenuCount = int(Menu::Help) + 1;

// The sections of the menus, in the order the menus show them. A section may begin with a line.
enum class MenuSection {
    NoMenu,          // no menu item
    FileOpen,
    FilePrint,
    FileExit,
    FileRecent,
    ViewSelect,      // the procedure list's selection
    ViewFile,        // the file listed: scan, code
    ViewGroupButtons,
    OptionsFonts,    // the Fonts submenu
    OptionsDialogs,
    OptionsCompare,
    OptionsSwitches,
    OptionsGroupButtons,
    FontElements,
    HelpItems,
};

struct MenuDecl {
    Menu menu;
    const char* name;     // object name
    const char* title;
    MenuSection within;   // the section a submenu stands in; NoMenu for a menu of the menu bar
    bool linesKept;       // lines stay when the items between them are hidden
};

struct SectionDecl {
    MenuSection section;
    Menu menu;
    const char* line;  // object name of the line above the section; none for no line
};

// A shortcut: a standard key of the desktop, or keys of our own.
struct Keys {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination keys{};
    bool everyWindow = false;  // works in every window of the program, not in the main window only
};

struct CommandDecl {
    Command command;
    int index = 0;               // the recent project or font element
    const char* name = nullptr;  // object name of its action
    const char* caption = nullptr;  // menu caption; none: the tip (a recent project's caption is its path)
    MenuSection menu = MenuSection::NoMenu;  // its menu item goes at the end of this section
    int button = 0;              // its toolbar button's number (2..17 left to right); 0: none
    int picture = 0;             // the toolbar button's picture (ImageListIcon)
    const char* tip = nullptr;   // the toolbar button's tip
    Keys shortcut{};
    bool checkable = false;      // ticked or pressed, as CommandChecked says
};

// The toolbar's lines, by the button numbers they take.
inline constexpr int kToolbarLines[] = {1, 16};
inline constexpr int kToolbarEntries = 17;

// Every row, menu items in menu order first.
std::span<const CommandDecl> CommandDecls();
// The menus, the menu bar's in order.
std::span<const MenuDecl> MenuDecls();
// The sections, each menu's in order.
std::span<const SectionDecl> SectionDecls();

}  // namespace v32
