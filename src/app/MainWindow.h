#pragma once
// The main window "Varnel 32": it holds the settings store and the session, builds itself
// (MainWindowLayout over one action per command), runs each command's workflow when its action is
// triggered, shows the session after every step, and answers the engine's questions (UserIo). What
// only the window needs is kept here: the page in front, the status texts, the Project list's
// showing.
#include <array>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QMainWindow>

#include "app/ChildWindows.h"
#include "app/MainWindowLayout.h"
#include "common/UserIo.h"
#include "session/CommandRules.h"
#include "session/Opening.h"
#include "session/Session.h"
#include "settings/SettingsStore.h"

class QFileDialog;

namespace v32 {

struct JobChoice;

class CommandActions;
class HelpModule;
class ListViews;

class MainWindow : public QMainWindow, public UserIo {
    Q_OBJECT
public:
    using Controls = MainWindowControls;

    // Loads the window with the settings kept in settingsPath (the user's store by default).
    explicit MainWindow(const QString& settingsPath = SettingsStore::DefaultPath(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return session_; }
    Workspace& workspace() { return session_.ws; }
    SettingsStore& store() { return store_; }
    const Controls& controls() const { return layout_->controls(); }

    // Runs one command started from place, then shows the session. A command CommandRules does not
    // enable now (reached by a shortcut or a direct call while a job runs) is refused.
    void Dispatch(Command command, int index = 0, Place place = Place::Menu);

    // Open Project after the file dialog has returned fileName (the command without its dialog);
    // also what a project named on the command line or dropped on the window goes through.
    bool OpenProjectFile(const QString& fileName);
    // The Open Project dialog as the command shows it.
    std::unique_ptr<QFileDialog> MakeOpenProjectDialog();

    // What the window does each time it becomes the program's active window.
    void OnActivate();
    // Shows the session in the widgets.
    void Sync();

    // Options, Header/Footer and Margins: the dialog shown, or brought forward with its unsaved edits.
    void ShowHdrFtrDialog() { windows_.ShowHdrFtr(); }
    void ShowMarginsDialog() { windows_.ShowMargins(); }
    // The windows beside the main window while they are open.
    HdrFtrDialog* hdrFtrDialog() const { return windows_.hdrFtr(); }
    MarginsDialog* marginsDialog() const { return windows_.margins(); }
    PrintColorsDialog* printColorsDialog() const { return windows_.printColors(); }
    AboutBox* aboutBox() const { return windows_.about(); }
    CodeViewerWindow* codeViewer() const { return windows_.codeViewer(); }
    CancelPrintWindow* cancelPrintWindow() const { return windows_.cancelPrint(); }
    // A window of ours that closes with the main window.
    void RegisterChildWindow(QWidget* window) { windows_.Register(window); }
    // The help module, set up at load.
    HelpModule& help() { return *help_; }

    // What a status panel says (1: messages and progress, 2: the version kind).
    QString StatusText(int panel) const { return panel == 2 ? panel2_ : panel1_; }

    // UserIo
    Answer Ask(const Message& message) override;
    void Beep() override;
    void ProcessEvents() override;
    void SetBusy(bool busy) override;
    void ShowCancelPrint(bool show) override;
    void ShowStatus(int panel, const QString& text) override;
    void ReportError(const QString& line) override;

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
    void connectLists();
    void onTabActivated(int index);
    void onFileListSelection(int p);
    void onFileListClicked(int p, int row);
    void onProcListSelection(int p);
    void onProjectListSelection();
    // Enter or a double-click on a procedure: selected (it stays so), then View Code on it.
    void openProcedure(int p, int row);

    // Opens a project by open (OpenProject or OpenRecent); tried: whether it names one to read.
    bool openProject(bool tried, const std::function<Opened()>& open);
    QString askProjectFile();
    // The Print command on a job: its confirmation, then the job; with changes the Print Changes command.
    void runPrintCommand(const JobChoice& choice, bool changes = false);
    void syncTabs();
    void syncPages();

    SettingsStore store_;
    Session session_;
    CommandActions* actions_ = nullptr;
    std::unique_ptr<MainWindowLayout> layout_;
    ListViews* lists_ = nullptr;
    ChildWindows windows_;
    std::unique_ptr<HelpModule> help_;

    int frontPage_ = 0;               // the page in front (the tab of the same index)
    bool projectListShown_ = false;   // the Project list is hidden until the first project has been read
    QString panel1_;                  // the status panels' texts
    QString panel2_;
    QString shownPanel1_;             // the progress text shown when events last ran
    QElapsedTimer sinceEvents_;       // a long job lets events run at most every few milliseconds
    // A press on a file list selects before its click arrives; the click then only lists again
    // when the press did not already (a click on the file that was selected).
    std::array<bool, kKindCount> fileListedByPress_{};
    QString lastProjectFile_;         // the name last chosen in the Open Project dialog
    int syncing_ = 0;
    bool unloading_ = false;
    bool shownOnce_ = false;
};

}  // namespace v32
