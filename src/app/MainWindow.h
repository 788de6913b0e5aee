#pragma once
// The main window "Varnel 32": toolbar, project label, tab strip with its pages, status bar and
// menus. It owns the settings store and the workspace, answers the engine's questions (UserIo),
// renders the workspace into its widgets after every command and writes the user's clicks back
// into the workspace before it runs the engine's handlers.
#include <array>
#include <memory>

#include <QList>
#include <QMainWindow>
#include <QElapsedTimer>
#include <QPointer>

#include "app/StatusPanel.h"
#include "common/UserIo.h"
#include "common/Workspace.h"
#include "print/ui/CancelPrintWindow.h"
#include "scan/ui/CodeViewerWindow.h"
#include "settings/SettingsStore.h"

class QAction;
class QActionGroup;
class QFileDialog;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;

namespace v32 {

class AboutBox;
class CListBox;
class HelpModule;
class PrintColorsDialog;
class HdrFtrDialog;
class MarginsDialog;
class TitleArt;

// Every command the toolbar and the menus start. The toolbar dispatches by button number
// (ToolbarClick); a command shared by a button and a menu item is one command.
enum class Command {
    OpenProject,        // button 2, File > Open Project
    RecentProject,      // File > recent item (index 0..3)
    UpdateCmpFiles,     // button 3, Options > UpDate Compare Files
    Help,               // button 4, Help > Context
    ClearAll,           // button 5
    SelectAll,          // button 6
    Scan,               // button 7
    ViewCode,           // button 8
    GroupButton,        // buttons 9, 10, 11 (index: the button number)
    Print,              // button 12, File > Print
    PrintSetup,         // File > Print Setup...
    PrintPreview,       // File > Print Preview...
    PrintColors,        // button 13, Options > Text Print Colors
    SetMargins,         // button 14: closes the header/footer dialog, then shows the margins dialog
    SetHdrFtr,          // button 15: closes the margins dialog, then shows the header/footer dialog
    Exit,               // button 17, File > Exit
    Font,               // Options > Fonts > item (index 0..4)
    HdrFtr,             // Options > Header/Footer
    Margins,            // Options > Margins
    AutoUpdate,         // Options > Automatic Update Notice
    PrntContinuous,     // Options > Print continuous code.
    ClearGroupButtons,  // Options > Clear Group Buttons
    About,              // Help > About
};

class MainWindow : public QMainWindow, public UserIo {
    Q_OBJECT
public:
    // The controls, by their design names, for the dialogs and the tests.
    struct Controls {
        QToolBar* Toolbar1 = nullptr;
        std::array<QAction*, 18> buttons{};  // by button number 1..17 (1 and 16 are separators)
        QActionGroup* groupButtons = nullptr;
        QLabel* lblProject = nullptr;
        QTabBar* TabStrip1 = nullptr;
        QStackedWidget* pages = nullptr;      // Picture1(0..3)
        QListWidget* lstProject = nullptr;
        TitleArt* titleArt = nullptr;
        std::array<QLabel*, 3> kindLabel{};
        std::array<QLabel*, 3> lblProjNum{};
        std::array<QLabel*, 3> lblProjProc{};
        std::array<QLabel*, 3> lblProjFunc{};
        std::array<QLabel*, 3> lblProjProp{};
        std::array<QListWidget*, 3> lstFrmBasCls{};
        std::array<QListWidget*, 3> lstProcFunc{};
        StatusPanel* panel1 = nullptr;
        QLabel* panel2 = nullptr;

        QMenu* mnuFile = nullptr;
        QAction* mnuFileOpen = nullptr;
        QAction* mnuPrnt = nullptr;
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
        QAction* mnuClrGrpBtns = nullptr;
        QMenu* mnuHelp = nullptr;
        QAction* mnuHlpCtx = nullptr;
        QAction* mnuAbt = nullptr;
    };

    // Loads the window with the settings kept in settingsPath (the user's store by default).
    explicit MainWindow(const QString& settingsPath = SettingsStore::DefaultPath(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Workspace& workspace() { return ws_; }
    SettingsStore& store() { return store_; }
    const Controls& controls() const { return ui_; }

    // The toolbar's click handler: the button number selects the command.
    void ToolbarClick(int button);
    // Runs one command, then shows the workspace. Commands that must not run while a scan or print
    // job lets events run are refused then.
    void Dispatch(Command command, int index = 0);

    // Open Project after the file dialog has returned fileName (the command without its dialog);
    // also what a project named on the command line or dropped on the window goes through.
    bool OpenProjectFile(const QString& fileName);
    // The Open Project dialog as the command shows it.
    std::unique_ptr<QFileDialog> MakeOpenProjectDialog();

    // What the window does each time it becomes the program's active window.
    void OnActivate();
    // Renders the workspace into the widgets.
    void Sync();

    // Options, Header/Footer: shows the header/footer dialog, or brings it forward with its
    // unsaved edits when it is open. The Print command calls it when its confirmation is answered No.
    void ShowHdrFtrDialog();
    // Options, Margins: the same for the margins dialog.
    void ShowMarginsDialog();
    // The dialogs while they are open, else nullptr.
    HdrFtrDialog* hdrFtrDialog() const;
    MarginsDialog* marginsDialog() const;

    // A window of ours that closes with the main window (code viewer, dialogs, help, About box).
    void RegisterChildWindow(QWidget* window);
    // The code viewer, when it has been opened.
    CodeViewerWindow* codeViewer() const { return codeViewer_; }
    // The help module, set up at load.
    HelpModule& help() { return *help_; }
    // The print colours dialog and the About box while they are open.
    PrintColorsDialog* printColorsDialog() const;
    AboutBox* aboutBox() const;

    // UserIo
    Answer Ask(const Message& message) override;
    void Beep() override;
    void ProcessEvents() override;
    void SetBusy(bool busy) override;
    void ShowCancelPrint(bool show) override;
    void ShowStatus(int panel, const QString& text) override;
    // What a status panel says (1: messages and progress, 2: the version kind).
    QString StatusText(int panel) const { return panel == 2 ? panel2_ : panel1_; }

    // The Cancel Print window while a print job is built.
    CancelPrintWindow* cancelPrintWindow() const { return cancelPrint_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void buildToolbar();
    void buildMenus();
    void buildCentral();
    void buildStatusBar();
    void placePages();
    void layoutCentral();
    void restoreWindowSize();
    void saveWindowSize();
    void connectLists();

    void onTabActivated(int index);
    void onFileListSelection(int p);
    void onFileListClicked(int p, int row);
    void onProcListSelection(int p);
    void onProcListCurrent(int p, int row);
    void onProjectListSelection();

    QString askProjectFile();
    void showCodeViewer();
    void closeCodeViewer();
    void runPrintCommand();
    void showPrintColors();
    void showAbout();
    void chooseFont(int element);
    // Unloads a dialog: it closes without saving.
    void closeHdrFtrDialog();
    void closeMarginsDialog();
    void closeChildWindows();
    static int buttonOf(Command command);
    bool allowedNow(Command command) const;

    void syncToolbar();
    void syncMenus();
    void syncTabs();
    void syncPages();
    void syncProjectLabel();
    void syncList(QListWidget* widget, CListBox* box, const ListState& state, quint64& shownVersion);

    SettingsStore store_;
    Workspace ws_;
    Controls ui_;
    QWidget* tabStripFrame_ = nullptr;  // TabStrip1's frame around its pages
    QWidget* tabPane_ = nullptr;
    QSize designCentral_;  // the central widget at the designed window size
    QSize designPage_;     // a tab page at the designed window size

    std::unique_ptr<CListBox> projectList_;              // client lstProject
    std::array<std::unique_ptr<CListBox>, 3> procLists_; // clients lstProcFunc(0..2)
    quint64 shownProject_ = ~quint64(0);
    std::array<quint64, 3> shownFiles_{};
    std::array<quint64, 3> shownProcs_{};

    // A press on a file list selects before its click arrives; the click then only lists again
    // when the press did not already (a click on the file that was selected).
    std::array<bool, 3> fileListedByPress_{};

    QString lastProjectFile_;  // the name last chosen in the Open Project dialog
    QPointer<CodeViewerWindow> codeViewer_;
    QPointer<CancelPrintWindow> cancelPrint_;
    QElapsedTimer sinceEvents_;  // a long job lets events run at most every few milliseconds
    QString panel1_;             // the status panels' texts
    QString panel2_;
    QString shownPanel1_;        // the progress text shown when events last ran
    std::unique_ptr<HelpModule> help_;
    QPointer<PrintColorsDialog> printColors_;
    QPointer<AboutBox> about_;
    QPointer<HdrFtrDialog> hdrFtr_;
    QPointer<MarginsDialog> margins_;
    QList<QPointer<QWidget>> childWindows_;
    int syncing_ = 0;
    bool unloading_ = false;
    bool shownOnce_ = false;
};

}  // namespace v32
