#pragma once
// The main window's make-up: the menus and the toolbar, built from the commands' declarations
// (CommandTable) over their actions, the project label, the tab strip with its pages and lists, and
// the status bar, placed in twips as designed and grown with the window. Layout only: what the
// controls do is the main window's.
#include <array>

#include <QSize>

#include "app/CommandTable.h"
#include "model/FileKind.h"

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QWidget;

namespace v32 {

class CommandActions;
class StatusPanel;
class TitleArt;

// The controls, named for what they show, for the window, the dialogs and the tests.
struct MainWindowControls {
    QToolBar* toolbar = nullptr;
    QActionGroup* groupButtons = nullptr;
    std::array<QMenu*, kMenuCount> menus{};
    QLabel* projectLabel = nullptr;
    QTabBar* tabs = nullptr;              // Project, then one tab per kind of file listed
    QStackedWidget* pages = nullptr;      // the page of each tab
    QListWidget* projectLines = nullptr;  // the lines of the project file
    TitleArt* titleArt = nullptr;
    std::array<QLabel*, kKindCount> kindLabel{};
    std::array<QLabel*, kKindCount> fileCount{};
    std::array<QLabel*, kKindCount> subCount{};
    std::array<QLabel*, kKindCount> functionCount{};
    std::array<QLabel*, kKindCount> propertyCount{};
    std::array<QListWidget*, kKindCount> fileLists{};
    std::array<QListWidget*, kKindCount> procLists{};
    StatusPanel* panel1 = nullptr;
    QLabel* panel2 = nullptr;
    const CommandActions* actions = nullptr;

    QMenu* menu(Menu m) const { return menus[size_t(m)]; }
    // A command's menu item, and its toolbar button.
    QAction* item(Command command, int index = 0) const;
    QAction* button(Command command) const;
};

class MainWindowLayout {
public:
    // Builds the controls into window, the toolbar and menus from actions; the window takes its
    // designed size as its least.
    MainWindowLayout(QMainWindow* window, const CommandActions& actions);

    const MainWindowControls& controls() const { return ui_; }
    // The central area once it has been resized: what the window grew by goes to the project label
    // and the tab strip, and within the pages to the lists.
    void Relayout();
    // The project label's text, shortened in the middle to what fits (the tooltip holds it whole).
    void ShowProjectLabel(const QString& project);
    // The lists' width, in twips, for the sideways scrolling of the list wrappers.
    int ListWidthTwips() const;

private:
    void buildToolbar(const CommandActions& actions);
    void buildMenus(const CommandActions& actions);
    void buildCentral();
    void buildStatusBar();
    void placePages();

    QMainWindow* window_;
    MainWindowControls ui_;
    QWidget* tabFrame_ = nullptr;  // the tabs and the frame around their pages
    QWidget* tabPane_ = nullptr;
    QSize designCentral_;  // the central widget at the designed window size
    QSize designPage_;     // a tab page at the designed window size
};

}  // namespace v32
