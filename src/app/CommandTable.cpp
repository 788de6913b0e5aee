/*
 * Holds the menus, their sections and the commands as constant tables and hands them out as spans.
 * The tables are linked by enum values: a command row names the section its item goes into, a
 * section names its menu, and a submenu names the section it hangs in. Whoever builds the menus
 * follows these links, so a new section needs a row in the section table before a command can
 * appear in it. Nothing is changed at run time.
 */
#include "app/CommandTable.h"

namespace v32 {

namespace {

using enum MenuSection;

// Rows with NoMenu belong to the menu bar and stand in its order: File, View, Options, Help. Fonts
// is the one submenu: it hangs in the section OptionsFonts, which the section table puts in
// Options. The '&' marks the mnemonic letter, which should be unique among the captions seen
// together. File and Fonts can both use F because they are never in the same menu.
constexpr MenuDecl kMenus[] = {
    {Menu::File, "mnuFile", "&File", NoMenu, true},  // the line above the recent projects stays when none is listed
    // The toolbar's own commands, for the keyboard: Tab does not reach the toolbar.
    {Menu::View, "mnuView", "&View", NoMenu, false},
    {Menu::Options, "mnuOptions", "&Options", NoMenu, false},
    {Menu::Fonts, "mnuFnts", "&Fonts", OptionsFonts, false},
    {Menu::Help, "mnuHelp", "&Help", NoMenu, false},
};

// The rows of one menu must stay in the order in which it shows them. The first section of each
// menu has no line, since nothing stands above it. OptionsDialogs has none either, so its items
// follow the Fonts submenu directly. In File, for example, mnuSep1, mnuSep2 and mnuSep3 stand
// above the printing, exit and recent sections. No command row names OptionsFonts, as the submenu
// itself fills it. The names of the lines are object names, so keep them distinct.
constexpr SectionDecl kSections[] = {
    {FileOpen, Menu::File, nullptr},
    {FilePrint, Menu::File, "mnuSep1"},
    {FileExit, Menu::File, "mnuSep2"},
    {FileRecent, Menu::File, "mnuSep3"},
    {ViewSelect, Menu::View, nullptr},
    {ViewFile, Menu::View, "mnuViewSep1"},
    {ViewGroupButtons, Menu::View, "mnuViewSep2"},
    {OptionsFonts, Menu::Options, nullptr},
    {OptionsDialogs, Menu::Options, nullptr},
    {OptionsCompare, Menu::Options, "mnuSep4"},
    {OptionsSwitches, Menu::Options, "mnuSep5"},
    {OptionsGroupButtons, Menu::Options, "mnuSep6"},
    {FontElements, Menu::Fonts, nullptr},
    {HelpItems, Menu::Help, nullptr},
};

// Makes a shortcut from given keys. The standard key is set to UnknownKey, which is the sign by
// which CommandActions takes the keys instead. A row such as {QKeySequence::Open} does the
// reverse: it fills the first field and leaves the other two at their defaults. Only Exit passes
// true for everyWindow, which makes its shortcut an application-wide one.
constexpr Keys kOwnKeys(QKeyCombination keys, bool everyWindow = false) { return {QKeySequence::UnknownKey, keys, everyWindow}; }

// clang-format off
constexpr CommandDecl kCommands[] = {
    {.command = Command::OpenProject, .name = "mnuFileOpen", .caption = "&Open Project", .menu = FileOpen,
     .button = 2, .picture = 1, .tip = "Open Project File", .shortcut = {QKeySequence::Open}},
    {.command = Command::Print, .name = "mnuPrnt", .caption = "&Print", .menu = FilePrint,
     .button = 12, .picture = 10, .tip = "Print", .shortcut = {QKeySequence::Print}},
    {.command = Command::PrintBook, .name = "mnuPrtBook", .caption = "Print Project &Book...", .menu = FilePrint},
    {.command = Command::PrintChanges, .name = "mnuPrtChanges", .caption = "Print &Changes", .menu = FilePrint},
    {.command = Command::PrintSetup, .name = "mnuPrtSetup", .caption = "Print Se&tup...", .menu = FilePrint},
    {.command = Command::PrintPreview, .name = "mnuPrtPreview", .caption = "Print Pre&view...", .menu = FilePrint,
     .shortcut = kOwnKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
    // Ctrl+Q ends the program from any of its windows (the Cancel Print window too), as on any desktop.
    {.command = Command::Exit, .name = "mnuExt", .caption = "&Exit", .menu = FileExit,
     .button = 17, .picture = 13, .tip = "Exit", .shortcut = kOwnKeys(Qt::CTRL | Qt::Key_Q, true)},
    {.command = Command::RecentProject, .index = 0, .name = "mnuFileArray0", .caption = "", .menu = FileRecent},
    {.command = Command::RecentProject, .index = 1, .name = "mnuFileArray1", .caption = "", .menu = FileRecent},
    {.command = Command::RecentProject, .index = 2, .name = "mnuFileArray2", .caption = "", .menu = FileRecent},
    {.command = Command::RecentProject, .index = 3, .name = "mnuFileArray3", .caption = "", .menu = FileRecent},

    // The toolbar's own buttons, each also a View menu item sharing its action (and so its enabling).
    // The two settings buttons have their menu items in Options.
    {.command = Command::ClearAll, .name = "Button5", .caption = "&Clear All", .menu = ViewSelect,
     .button = 5, .picture = 4, .tip = "Clear All", .shortcut = kOwnKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_A)},
    {.command = Command::SelectAll, .name = "Button6", .caption = "Select &All", .menu = ViewSelect,
     .button = 6, .picture = 5, .tip = "Select All", .shortcut = {QKeySequence::SelectAll}},
    {.command = Command::Scan, .name = "Button7", .caption = "&Scan", .menu = ViewFile,
     .button = 7, .picture = 6, .tip = "Scan", .shortcut = kOwnKeys(Qt::Key_F5)},
    // F7 shows code in the VB editor too.
    {.command = Command::ViewCode, .name = "Button8", .caption = "&View Code", .menu = ViewFile,
     .button = 8, .picture = 17, .tip = "View Code", .shortcut = kOwnKeys(Qt::Key_F7)},
    {.command = Command::KindProject, .name = "Button9", .caption = "&Project", .menu = ViewGroupButtons,
     .button = 9, .picture = 7, .tip = "Project", .shortcut = kOwnKeys(Qt::CTRL | Qt::Key_1), .checkable = true},
    {.command = Command::KindObjects, .name = "Button10", .caption = "&Objects", .menu = ViewGroupButtons,
     .button = 10, .picture = 8, .tip = "Objects", .shortcut = kOwnKeys(Qt::CTRL | Qt::Key_2), .checkable = true},
    {.command = Command::KindIndex, .name = "Button11", .caption = "&Index", .menu = ViewGroupButtons,
     .button = 11, .picture = 9, .tip = "Index", .shortcut = kOwnKeys(Qt::CTRL | Qt::Key_3), .checkable = true},

    {.command = Command::Font, .index = 0, .name = "mnuFntInfo0", .caption = "&Header", .menu = FontElements},
    {.command = Command::Font, .index = 1, .name = "mnuFntInfo1", .caption = "&Footer", .menu = FontElements},
    {.command = Command::Font, .index = 2, .name = "mnuFntInfo2", .caption = "&Procedure", .menu = FontElements},
    {.command = Command::Font, .index = 3, .name = "mnuFntInfo3", .caption = "&Code", .menu = FontElements},
    {.command = Command::Font, .index = 4, .name = "mnuFntInfo4", .caption = "C&omments", .menu = FontElements},
    {.command = Command::HdrFtr, .name = "mnuHdrFtr", .caption = "&Header/Footer", .menu = OptionsDialogs},
    {.command = Command::Margins, .name = "mnuMrgn", .caption = "&Margins", .menu = OptionsDialogs},
    {.command = Command::PrintColors, .name = "mnuPrtColor", .caption = "&Text Print Colors", .menu = OptionsDialogs,
     .button = 13, .picture = 18, .tip = "Set Print Colors"},
    {.command = Command::UpdateCompareFiles, .name = "mnuUpDtFiles", .caption = "&UpDate Compare Files", .menu = OptionsCompare,
     .button = 3, .picture = 2, .tip = "Update Compare Files"},
    {.command = Command::AutoUpdate, .name = "mnuAutoUpDt", .caption = "&Automatic Update Notice", .menu = OptionsCompare,
     .checkable = true},
    {.command = Command::PrintContinuous, .name = "mnuPrntCont", .caption = "&Print continuous code.", .menu = OptionsSwitches,
     .checkable = true},
    {.command = Command::PrintLineNumbers, .name = "mnuPrntLineNums", .caption = "Print &Line Numbers", .menu = OptionsSwitches,
     .checkable = true},
    {.command = Command::PrintBoldKeywords, .name = "mnuPrntBoldKeys", .caption = "Print &Keywords Bold", .menu = OptionsSwitches,
     .checkable = true},
    {.command = Command::ClearGroupButtons, .name = "mnuClrGrpBtns", .caption = "&Clear Group Buttons", .menu = OptionsGroupButtons},

    {.command = Command::Help, .name = "mnuHlpCtx", .caption = "&Context", .menu = HelpItems,
     .button = 4, .picture = 3, .tip = "Help", .shortcut = {QKeySequence::HelpContents}},
    {.command = Command::About, .name = "mnuAbt", .caption = "&About", .menu = HelpItems},

    // The toolbar's own buttons.
    {.command = Command::SetMargins, .name = "Button14", .button = 14, .picture = 11, .tip = "Set Margins"},
    {.command = Command::SetHdrFtr, .name = "Button15", .button = 15, .picture = 12, .tip = "Set Header/Footer"},
};
// clang-format on

}  // namespace

// The span refers to a static array, so it and pointers to its rows stay valid for the whole run.
// Items of a section appear in row order, while buttons go by their own number: 2 to 15 and 17 are
// taken, and 1 and 16 belong to the toolbar's lines. Rows that share a command, such as the four
// recent projects and the five fonts, must differ in index, because actions are looked up by
// command and index together.
std::span<const CommandDecl> CommandDecls() { return kCommands; }
// Includes the Fonts submenu, so a reader that fills the menu bar must look at the row's section
// first.
std::span<const MenuDecl> MenuDecls() { return kMenus; }
// Every section but NoMenu has exactly one row here, which gives the menu it belongs to.
std::span<const SectionDecl> SectionDecls() { return kSections; }

}  // namespace v32
