#include "app/MainWindow.h"

#include <cstdio>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>

#include "app/CommandActions.h"
#include "app/HelpModule.h"
#include "app/HelpTopics.h"
#include "app/ListGestures.h"
#include "app/ListViews.h"
#include "app/MessageBox.h"
#include "app/PrintCommands.h"
#include "app/ProjectDrop.h"
#include "app/ProjectFileDialog.h"
#include "app/StatusPanel.h"
#include "app/WindowSize.h"
#include "common/NativeName.h"
#include "common/ui/Icons.h"
#include "common/ui/WindowHelpers.h"
#include "print/PrintTarget.h"
#include "session/Browsing.h"
#include "session/ChangesPacket.h"
#include "session/Comparing.h"
#include "session/Printing.h"

namespace v32 {

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), store_(settingsPath), session_(store_, *this), windows_(this, store_, *this) {
    setObjectName(QStringLiteral("Varnel32"));
    setWindowTitle(QStringLiteral("Varnel 32"));
    setWindowIcon(ProgramIcon());
    session_.ws.curDir = QDir::currentPath();
    setAcceptDrops(true);  // a project file dropped on the window opens

    actions_ = new CommandActions(this, [this](Command command, int index, Place place) { Dispatch(command, index, place); });
    layout_ = std::make_unique<MainWindowLayout>(this, *actions_);
    controls().toolbar->installEventFilter(this);
    centralWidget()->installEventFilter(this);
    RestoreWindowSize(*this, store_);
    lists_ = new ListViews(controls(), *this, this);
    connectLists();
    new ListGestures(controls(), this, [this](int p, int row) { openProcedure(p, row); });

    LoadMainWindow(session_);
    Sync();

    if (const QScreen* s = screen()) {
        const QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
    // Help: set up with this window as its owner, then every call names the bare help file, which
    // the help engine finds next to the program or in the installed help folder.
    help_ = std::make_unique<HelpModule>(QCoreApplication::applicationDirPath(), QStringLiteral(VARNEL32_HELP_DIR));
    help_->HelpInit(this);
    help_->SetHelpFile(kHelpFileName);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------------------------
// User input: written into the session's lists, then its workflow, then the window shows it.

void MainWindow::connectLists() {
    const Controls& c = controls();
    connect(c.tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!syncing_ && index >= 0) onTabActivated(index);
    });
    // A click on the tab that is already current changes nothing, so currentChanged stays silent.
    connect(c.tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!syncing_ && index >= 0 && index == controls().tabs->currentIndex()) onTabActivated(index);
    });
    connect(c.projectLines, &QListWidget::itemSelectionChanged, this, [this] { onProjectListSelection(); });
    for (int p = 0; p < kKindCount; ++p) {
        QListWidget* files = c.fileLists[p];
        files->viewport()->installEventFilter(this);
        connect(files, &QListWidget::itemSelectionChanged, this, [this, p] { onFileListSelection(p); });
        connect(files, &QListWidget::itemClicked, this,
                [this, p, files](QListWidgetItem* item) { onFileListClicked(p, files->row(item)); });
        QListWidget* procs = c.procLists[p];
        connect(procs, &QListWidget::itemSelectionChanged, this, [this, p] { onProcListSelection(p); });
        connect(procs, &QListWidget::currentRowChanged, this, [this, p](int row) {
            ListState& state = session_.ws.pages[p].lstProcFunc;
            if (!syncing_ && row < state.count()) state.current = row;
        });
    }
}

void MainWindow::onTabActivated(int index) {
    if (!session_.ws.jobRunning) {
        frontPage_ = index;
        TabClick(session_, index + 1);
    }
    Sync();
}

void MainWindow::onFileListSelection(int p) {
    if (syncing_) return;
    const QModelIndexList rows = controls().fileLists[p]->selectionModel()->selectedRows();
    // A list with one selection is not emptied by a click (Ctrl+click in Qt would).
    if (!session_.ws.jobRunning && !rows.isEmpty() && rows.first().row() < session_.ws.pages[p].lstFrmBasCls.count()) {
        fileListedByPress_[p] = true;
        FileListClick(session_, p, rows.first().row());
    }
    Sync();
}

void MainWindow::onFileListClicked(int p, int row) {
    if (syncing_ || session_.ws.jobRunning) return;
    if (fileListedByPress_[p]) {
        fileListedByPress_[p] = false;
        return;
    }
    // A click on the file already selected lists its procedures again, as a fresh click does.
    const ListState& files = session_.ws.pages[p].lstFrmBasCls;
    if (row < 0 || row >= files.count() || !files.selected.value(row)) return;
    FileListClick(session_, p, row);
    Sync();
}

void MainWindow::onProcListSelection(int p) {
    if (syncing_) return;
    if (!session_.ws.jobRunning && ListViews::ReadSelection(controls().procLists[p], session_.ws.pages[p].lstProcFunc))
        ProcListClick(session_);
    Sync();
}

void MainWindow::openProcedure(int p, int row) {
    QListWidget* procs = controls().procLists[p];
    if (syncing_ || session_.ws.jobRunning || row < 0 || row >= procs->count()) return;
    // The first click of a double-click toggled the entry; opening it keeps it chosen either way.
    procs->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    procs->item(row)->setSelected(true);
    Dispatch(Command::ViewCode, 0, Place::Menu);
}

void MainWindow::onProjectListSelection() {
    // The user's selection stays in the widget: the list's marks (missing files) are the project's.
    if (syncing_) return;
    session_.ws.lstProject.current = controls().projectLines->currentRow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        layout_->Relayout();
        if (lists_) lists_->SetWidth(layout_->ListWidthTwips());
        layout_->ShowProjectLabel(session_.ws.lblProject);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == controls().toolbar) {
            // A press on the toolbar itself, not on a button, clears the message panel.
            panel1_.clear();
            Sync();
        }
        for (int p = 0; p < kKindCount; ++p)
            if (watched == controls().fileLists[p]->viewport()) fileListedByPress_[p] = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Commands

void MainWindow::Dispatch(Command command, int index, Place place) {
    if (!CommandEnabled(session_, command, place)) {
        Sync();
        return;
    }
    Session& s = session_;
    switch (command) {
    case Command::OpenProject: {
        const QString fileName = askProjectFile();
        if (!fileName.isEmpty()) openProject(true, [&] { return OpenProject(s, fileName); });
        break;
    }
    case Command::RecentProject:
        openProject(index >= 0 && index < 4 && !s.recent[size_t(index)].isEmpty(), [&] { return OpenRecent(s, index); });
        break;
    case Command::UpdateCompareFiles: UpdateCompareFiles(s); break;
    case Command::ClearAll: ClearAll(s); break;
    case Command::SelectAll: SelectAll(s); break;
    case Command::Scan: Scan(s); break;
    case Command::ViewCode: windows_.ShowCodeViewer([this] { return ViewCode(session_); }); break;
    case Command::KindProject: ChooseJobKind(s, JobKind::Project); break;
    case Command::KindObjects: ChooseJobKind(s, JobKind::Objects); break;
    case Command::KindIndex: ChooseJobKind(s, JobKind::Index); break;
    case Command::ClearGroupButtons: ClearGroupButtons(s); break;
    case Command::AutoUpdate: ToggleAutoUpdate(s); break;
    case Command::PrintContinuous: TogglePrntContinuous(s); break;
    case Command::PrintLineNumbers: TogglePrntLineNumbers(s); break;
    case Command::PrintBoldKeywords: TogglePrntBoldKeywords(s); break;
    case Command::Exit:
        close();
        return;
    case Command::Help: help_->HelpContents(); break;
    case Command::PrintColors: windows_.ShowPrintColors(s.printSettings); break;
    case Command::About: windows_.ShowAbout(); break;
    case Command::Print: runPrintCommand(CurrentJobChoice(s)); break;
    case Command::PrintBook: runPrintCommand(BookJobChoice(s)); break;
    case Command::PrintChanges: runPrintCommand(CurrentJobChoice(s), true); break;
    case Command::Font: windows_.ChooseFont(index); break;
    case Command::HdrFtr: windows_.ShowHdrFtr(); break;
    case Command::Margins: windows_.ShowMargins(); break;
    case Command::PrintSetup: RunPrintSetup(s, this); break;
    case Command::PrintPreview: RunPrintPreview(s, this); break;
    // The toolbar's two buttons drop the other dialog, with its unsaved edits, first.
    case Command::SetMargins:
        windows_.CloseHdrFtr();
        windows_.ShowMargins();
        break;
    case Command::SetHdrFtr:
        windows_.CloseMargins();
        windows_.ShowHdrFtr();
        break;
    }
    Sync();
}

bool MainWindow::openProject(bool tried, const std::function<Opened()>& open) {
    windows_.CloseCodeViewer();
    // Any project read brings the Project page to the front, before any question it raises.
    if (tried) frontPage_ = 0;
    const Opened opened = open();
    if (opened == Opened::Yes) projectListShown_ = true;
    return opened == Opened::Yes;
}

bool MainWindow::OpenProjectFile(const QString& fileName) {
    if (!CommandEnabled(session_, Command::OpenProject)) {
        Sync();
        return false;
    }
    const bool ok = openProject(!fileName.isEmpty(), [&] { return OpenProject(session_, fileName); });
    Sync();
    return ok;
}

std::unique_ptr<QFileDialog> MainWindow::MakeOpenProjectDialog() {
    return v32::MakeOpenProjectDialog(this, lastProjectFile_, session_.ws.curDir);
}

QString MainWindow::askProjectFile() {
    std::unique_ptr<QFileDialog> dlg = MakeOpenProjectDialog();
    if (dlg->exec() != QDialog::Accepted) return {};
    const QStringList files = dlg->selectedFiles();
    if (files.isEmpty()) return {};
    lastProjectFile_ = files.first();
    return lastProjectFile_;
}

void MainWindow::runPrintCommand(const JobChoice& choice, bool changes) {
    const SurfaceOpener open = [this](JobKind kind, QString* error) {
        return OpenJobSurface(store_, session_.ws, kind, error);
    };
    const PrintCommandResult result = changes ? PrintChanges(session_, open).print : PrintCommand(session_, choice, open);
    // No: the header and footer are to be changed first.
    if (result.answer == Answer::No) windows_.ShowHdrFtr();
}

// ---------------------------------------------------------------------------------------------
// Window events

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !unloading_) OnActivate();
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The first activation follows the first show. Not every window manager activates a window
    // that shows (nor does a bare X server), so it is not left to the activation event alone.
    if (!shownOnce_) {
        shownOnce_ = true;
        OnActivate();
    }
}

void MainWindow::OnActivate() {
    ActivateMainWindow(session_);
    ReportSettingsWarnings(session_, DefaultPrintArea(store_));
    Sync();
}

// A drag enter is a drag move that has just begun: the same test holds.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (CommandEnabled(session_, Command::OpenProject) && !DroppedProjectFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedProjectFile(event->mimeData());
    if (path.isEmpty() || !CommandEnabled(session_, Command::OpenProject)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: a message box inside the drop would hold the dragging program.
    QMetaObject::invokeMethod(this, [this, path] { OpenProjectFile(path); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Exit and the close box end the program; the program's other windows go with it. Only changes
    // left unsaved in a settings dialog are asked about first, and Cancel keeps the program running.
    // A print job under way ends as a cancelled one does: at its next line, with nothing written.
    if (!unloading_ && !windows_.ConfirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    unloading_ = true;
    if (session_.ws.jobRunning) CancelPrint(session_);
    if (!SaveWindowSize(*this, store_)) ReportSaveFailure(session_, QStringLiteral("The window's size"));
    help_->HelpQuit();
    windows_.HideAll();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// UserIo

Answer MainWindow::Ask(const Message& message) {
    // After Exit no question is shown any more: a job that is still ending takes the default.
    if (unloading_)
        return message.defaultAnswer;
    // The window behind the box shows what the engine holds at this moment (a project just read
    // when the compare question comes), not what it showed before the command.
    if (!syncing_)
        Sync();
    // A question during a long job must not show the wait pointer.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const Answer answer = ShowMessageBox(this, message);
    if (busy)
        QApplication::restoreOverrideCursor();
    return answer;
}

void MainWindow::Beep() { QApplication::beep(); }

void MainWindow::ProcessEvents() {
    // A print job asks after every line; the window need not repaint that often to stay responsive,
    // but a new progress text shows at once.
    if (session_.ws.jobRunning && sinceEvents_.isValid() && sinceEvents_.elapsed() < 20 && panel1_ == shownPanel1_)
        return;
    sinceEvents_.start();
    shownPanel1_ = panel1_;
    Sync();
    QCoreApplication::processEvents();
}

void MainWindow::ShowCancelPrint(bool show) {
    windows_.ShowCancelPrint(show, [this] { CancelPrint(session_); });
}

void MainWindow::ShowStatus(int panel, const QString& text) { (panel == 2 ? panel2_ : panel1_) = text; }

void MainWindow::ReportError(const QString& line) {
    std::fprintf(stderr, "varnel32: %s\n", EncodeNativeName(line).constData());
    std::fflush(stderr);
}

void MainWindow::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// Showing the session

void MainWindow::Sync() {
    ++syncing_;
    actions_->Sync(session_);
    syncTabs();
    syncPages();
    --syncing_;
}

void MainWindow::syncTabs() {
    QTabBar* bar = controls().tabs;
    const QSignalBlocker block(bar);
    const QStringList tabs = session_.ws.TabCaptions();
    QStringList shown;
    for (int i = 0; i < bar->count(); ++i) shown << bar->tabText(i);
    if (shown != tabs) {
        while (bar->count() > 0) bar->removeTab(bar->count() - 1);
        for (const QString& caption : std::as_const(tabs)) bar->addTab(caption);
    }
    // Tab n shows page n - 1: the tab of the page in front is the one highlighted.
    if (frontPage_ >= 0 && frontPage_ < bar->count() && bar->currentIndex() != frontPage_) bar->setCurrentIndex(frontPage_);
    bar->setEnabled(!session_.ws.jobRunning);
}

void MainWindow::syncPages() {
    const Controls& c = controls();
    const Workspace& ws = session_.ws;
    layout_->ShowProjectLabel(ws.lblProject);
    if (frontPage_ >= 0 && frontPage_ < c.pages->count()) c.pages->setCurrentIndex(frontPage_);
    lists_->Show(ws);
    c.projectLines->setVisible(projectListShown_);
    auto number = [](bool shown, int n) { return shown ? QString::number(n) : QString(); };
    for (int k = 0; k < kKindCount; ++k) {
        const KindPage& page = ws.pages[k];
        c.kindLabel[k]->setText(page.kind ? KindLabel(*page.kind) : QString());
        c.kindLabel[k]->resize(qMax(c.kindLabel[k]->sizeHint().width(), 1), c.kindLabel[k]->height());
        c.fileCount[k]->setText(number(page.kind.has_value(), page.fileCount));
        const ProcCounts counts = page.counts.value_or(ProcCounts{});
        c.subCount[k]->setText(number(page.counts.has_value(), counts.subs));
        c.functionCount[k]->setText(number(page.counts.has_value(), counts.functions));
        c.propertyCount[k]->setText(number(page.counts.has_value(), counts.properties));
    }
    c.panel1->setMessage(panel1_);
    c.panel2->setText(panel2_);
}

}  // namespace v32
