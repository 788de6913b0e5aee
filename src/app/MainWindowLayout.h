#pragma once
// The main window's make-up: the toolbar and menus over the command actions, the project label, the
// tab strip with its pages and lists, and the status bar, placed in twips as designed and grown with
// the window. Layout only: what the controls do is the main window's.
#include <array>

#include <QSize>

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

// The toolbar's buttons by number (1 and 16 are separators).
enum ToolbarButton {
    BtnOpen = 2, BtnUpdate = 3, BtnHelp = 4, BtnClearAll = 5, BtnSelectAll = 6, BtnScan = 7,
    BtnViewCode = 8, BtnProject = 9, BtnObjects = 10, BtnIndex = 11, BtnPrint = 12,
    BtnColors = 13, BtnMargins = 14, BtnHdrFtr = 15, BtnExit = 17
};

// The controls, by their design names, for the window, the dialogs and the tests.
struct MainWindowControls {
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 18> buttons{};  // by button number 1..17 (1 and 16 are separators)
    QActionGroup* groupButtons = nullptr;
    QLabel* lblProject = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QStackedWidget* pages = nullptr;      // Picture1(0..3)
    QListWidget* lstProject = nullptr;
    TitleArt* titleArt = nullptr;
    std::array<QLabel*, kKindCount> kindLabel{};
    std::array<QLabel*, kKindCount> lblProjNum{};
    std::array<QLabel*, kKindCount> lblProjProc{};
    std::array<QLabel*, kKindCount> lblProjFunc{};
    std::array<QLabel*, kKindCount> lblProjProp{};
    std::array<QListWidget*, kKindCount> lstFrmBasCls{};
    std::array<QListWidget*, kKindCount> lstProcFunc{};
    StatusPanel* panel1 = nullptr;
    QLabel* panel2 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuPrnt = nullptr;
    QAction* mnuPrtBook = nullptr;
    QAction* mnuPrtChanges = nullptr;
    QAction* mnuPrtSetup = nullptr;
    QAction* mnuPrtPreview = nullptr;
    QAction* mnuExt = nullptr;
    std::array<QAction*, 4> mnuFileArray{};
    QMenu* mnuOptions = nullptr;
    QMenu* mnuFnts = nullptr;
    std::array<QAction*, 5> mnuFntInfo{};
    QAction* mnuHdrFtr = nullptr;
    QAction* mnuMrgn = nullptr;
    QAction* mnuPrtColor = nullptr;
    QAction* mnuUpDtFiles = nullptr;
    QAction* mnuAutoUpDt = nullptr;
    QAction* mnuPrntCont = nullptr;
    QAction* mnuPrntLineNums = nullptr;
    QAction* mnuPrntBoldKeys = nullptr;
    QAction* mnuClrGrpBtns = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHlpCtx = nullptr;
    QAction* mnuAbt = nullptr;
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
    QWidget* tabStripFrame_ = nullptr;  // TabStrip1's frame around its pages
    QWidget* tabPane_ = nullptr;
    QSize designCentral_;  // the central widget at the designed window size
    QSize designPage_;     // a tab page at the designed window size
};

}  // namespace v32
