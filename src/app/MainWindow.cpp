#include "app/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QToolBar>

#include "app/AboutBox.h"
#include "app/HelpModule.h"
#include "app/HelpTopics.h"
#include "common/ui/Icons.h"
#include "app/ProjectDrop.h"
#include "app/StatusPanel.h"
#include "app/TitleArt.h"
#include "app/VersionInfo.h"
#include "common/ui/WindowHelpers.h"
#include "common/MainFont.h"
#include "common/Shell.h"
#include "compare/ChangeScan.h"
#include "compare/CompareFiles.h"
#include "print/PrintCommand.h"
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "print/ui/PrintPreviewCommand.h"
#include "print/ui/PrinterDialog.h"
#include "project/Browser.h"
#include "project/OpenProject.h"
#include "scan/ProcLists.h"
#include "scan/ui/CListBox.h"
#include "scan/ui/CodeViewerWindow.h"
#include "settings/ui/PrintColorsDialog.h"
#include "settings/FontSettings.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsWrites.h"
#include "settings/ui/HdrFtrDialog.h"
#include "settings/ui/MarginsDialog.h"
#include "settings/ui/PrinterFontDialog.h"

namespace v32 {

namespace {

// Design sizes and places, in twips.
constexpr int kFormWidth = 5805;
constexpr int kFormHeight = 4995;   // below the menu bar
constexpr int kToolbarHeight = 390;
constexpr int kStatusHeight = 330;
constexpr int kPanel1Width = 4750;
constexpr int kPanel2Width = 1000;
constexpr int kPageTopOffset = 300;  // pages start this far into the tab strip's client area
const QString kWindowSection = QStringLiteral("Window");  // the window's size in the settings file

struct ButtonDef {
    int number;
    const char* tip;  // nullptr: separator
    int picture;
};
constexpr ButtonDef kButtons[] = {
    {1, nullptr, 0},
    {2, "Open Project File", 1},
    {3, "Update Compare Files", 2},
    {4, "Help", 3},
    {5, "Clear All", 4},
    {6, "Select All", 5},
    {7, "Scan", 6},
    {8, "View Code", 17},
    {9, "Project", 7},
    {10, "Objects", 8},
    {11, "Index", 9},
    {12, "Print", 10},
    {13, "Set Print Colors", 18},
    {14, "Set Margins", 11},
    {15, "Set Header/Footer", 12},
    {16, nullptr, 0},
    {17, "Exit", 13},
};

// The tab strip's tabs: when the captions of all kinds do not fit the strip with the style's
// padding, the padding gives way first, so every caption stays whole.
class StripTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        const int room = width();
        if (room <= 0 || count() == 0)
            return size;
        int total = 0;
        for (int i = 0; i < count(); ++i)
            total += QTabBar::tabSizeHint(i).width();
        if (total > room) {
            const int excess = (total - room + count() - 1) / count();
            const int least = fontMetrics().horizontalAdvance(tabText(index)) + fontMetrics().averageCharWidth() * 2;
            size.setWidth(qMax(least, size.width() - excess));
        }
        return size;
    }
};

// The frame a tab strip draws around its pages, below the tabs.
class TabPane : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        opt.shape = QTabBar::RoundedNorth;
        p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
    }
};

QLabel* borderedLabel(QWidget* parent, const QRect& place, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(place);
    return label;
}

// Menu captions treat '&' as a mnemonic; a path must show as it is.
QString menuText(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent), store_(settingsPath), ws_(store_, *this) {
    setObjectName(QStringLiteral("Varnel32"));
    setWindowTitle(QStringLiteral("Varnel 32"));
    setWindowIcon(ProgramIcon());
    ws_.curDir = QDir::currentPath();
    setAcceptDrops(true);  // a project file dropped on the window opens

    buildToolbar();
    buildMenus();
    buildCentral();
    buildStatusBar();

    // The layout is designed for the client area under the menu bar; the menu bar comes on top. The
    // window opens at that size, or at the size it was left at, and never gets smaller than it.
    setMinimumSize(TwipsX(this, kFormWidth), menuBar()->sizeHint().height() + TwipsY(this, kFormHeight));
    resize(minimumSize());
    centralWidget()->installEventFilter(this);
    restoreWindowSize();

    // Load: the Project list scrolls sideways to its widest row; so do the procedure lists.
    projectList_ = std::make_unique<CListBox>(*this);
    projectList_->SetClient(ui_.lstProject);
    projectList_->SetWidth(5250);
    projectList_->SetHScrollWidth(0);
    projectList_->SetHScroll(true);
    for (int p = 0; p < 3; ++p) {
        procLists_[p] = std::make_unique<CListBox>(*this);
        procLists_[p]->SetClient(ui_.lstProcFunc[p]);
        procLists_[p]->SetWidth(5250);
        procLists_[p]->SetHScrollWidth(0);
        procLists_[p]->SetHScroll(true);
    }
    placePages();
    designPage_ = ui_.pages->size();
    connectLists();

    LoadMainWindow(ws_);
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
// Building the window

void MainWindow::buildToolbar() {
    auto* tb = new QToolBar(this);
    ui_.Toolbar1 = tb;
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setFixedHeight(TwipsY(this, kToolbarHeight));
    // Seventeen entries share the narrow window: small pictures and no gaps, so none spill over.
    const int icon = qBound(16, TwipsY(this, kToolbarHeight) - 10, 32);
    tb->setIconSize(QSize(icon, icon));
    tb->setContentsMargins(0, 0, 0, 0);
    tb->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"
                                     " QToolButton { padding: 1px; margin: 0px; }"));
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tb->installEventFilter(this);
    addToolBar(Qt::TopToolBarArea, tb);

    ui_.groupButtons = new QActionGroup(this);
    ui_.groupButtons->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const ButtonDef& def : kButtons) {
        QAction* a = nullptr;
        if (!def.tip) {
            a = tb->addSeparator();
        } else {
            const QString tip = QString::fromLatin1(def.tip);
            a = tb->addAction(ImageListIcon(def.picture), tip);
            a->setToolTip(tip);
            a->setObjectName(QStringLiteral("Button%1").arg(def.number));
            const int n = def.number;
            connect(a, &QAction::triggered, this, [this, n] { ToolbarClick(n); });
            if (n >= BtnProject && n <= BtnIndex) {
                a->setCheckable(true);
                ui_.groupButtons->addAction(a);
            }
        }
        ui_.buttons[def.number] = a;
    }
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& caption, Command cmd, int index = 0) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, cmd, index] { Dispatch(cmd, index); });
        return a;
    };

    ui_.mnuFile = bar->addMenu(QStringLiteral("&File"));
    ui_.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // The line above the recent projects stays when none is listed.
    ui_.mnuFile->setSeparatorsCollapsible(false);
    ui_.mnuFileOpen = item(ui_.mnuFile, "mnuFileOpen", QStringLiteral("&Open Project"), Command::OpenProject);
    ui_.mnuFileOpen->setShortcut(QKeySequence::Open);
    ui_.mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    ui_.mnuPrnt = item(ui_.mnuFile, "mnuPrnt", QStringLiteral("&Print"), Command::Print);
    ui_.mnuPrnt->setShortcut(QKeySequence::Print);
    ui_.mnuPrtSetup = item(ui_.mnuFile, "mnuPrtSetup", QStringLiteral("Print Se&tup..."), Command::PrintSetup);
    ui_.mnuPrtPreview = item(ui_.mnuFile, "mnuPrtPreview", QStringLiteral("Print Pre&view..."), Command::PrintPreview);
    ui_.mnuPrtPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ui_.mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    ui_.mnuExt = item(ui_.mnuFile, "mnuExt", QStringLiteral("&Exit"), Command::Exit);
    ui_.mnuExt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Q ends the program from any of its windows (the Cancel Print window too), as on any desktop.
    ui_.mnuExt->setShortcutContext(Qt::ApplicationShortcut);
    ui_.mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    for (int i = 0; i < 4; ++i) {
        QAction* a = item(ui_.mnuFile, "mnuFileArray", QString(), Command::RecentProject, i);
        a->setObjectName(QStringLiteral("mnuFileArray%1").arg(i));
        a->setVisible(false);
        ui_.mnuFileArray[i] = a;
    }

    ui_.mnuOptions = bar->addMenu(QStringLiteral("&Options"));
    ui_.mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    ui_.mnuFnts = ui_.mnuOptions->addMenu(QStringLiteral("&Fonts"));
    ui_.mnuFnts->setObjectName(QStringLiteral("mnuFnts"));
    const char* fonts[] = {"&Header", "&Footer", "&Procedure", "&Code", "C&omments"};
    for (int i = 0; i < 5; ++i) {
        ui_.mnuFntInfo[i] = item(ui_.mnuFnts, "mnuFntInfo", QString::fromLatin1(fonts[i]), Command::Font, i);
        ui_.mnuFntInfo[i]->setObjectName(QStringLiteral("mnuFntInfo%1").arg(i));
    }
    ui_.mnuHdrFtr = item(ui_.mnuOptions, "mnuHdrFtr", QStringLiteral("&Header/Footer"), Command::HdrFtr);
    ui_.mnuMrgn = item(ui_.mnuOptions, "mnuMrgn", QStringLiteral("&Margins"), Command::Margins);
    ui_.mnuPrtColor = item(ui_.mnuOptions, "mnuPrtColor", QStringLiteral("&Text Print Colors"), Command::PrintColors);
    ui_.mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSep4"));
    ui_.mnuUpDtFiles =
        item(ui_.mnuOptions, "mnuUpDtFiles", QStringLiteral("&UpDate Compare Files"), Command::UpdateCmpFiles);
    ui_.mnuAutoUpDt =
        item(ui_.mnuOptions, "mnuAutoUpDt", QStringLiteral("&Automatic Update Notice"), Command::AutoUpdate);
    ui_.mnuAutoUpDt->setCheckable(true);
    ui_.mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSep5"));
    ui_.mnuPrntCont =
        item(ui_.mnuOptions, "mnuPrntCont", QStringLiteral("&Print continuous code."), Command::PrntContinuous);
    ui_.mnuPrntCont->setCheckable(true);
    ui_.mnuOptions->addSeparator()->setObjectName(QStringLiteral("mnuSep6"));
    ui_.mnuClrGrpBtns =
        item(ui_.mnuOptions, "mnuClrGrpBtns", QStringLiteral("&Clear Group Buttons"), Command::ClearGroupButtons);

    ui_.mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    ui_.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    ui_.mnuHlpCtx = item(ui_.mnuHelp, "mnuHlpCtx", QStringLiteral("&Context"), Command::Help);
    ui_.mnuHlpCtx->setShortcut(QKeySequence::HelpContents);
    ui_.mnuAbt = item(ui_.mnuHelp, "mnuAbt", QStringLiteral("&About"), Command::About);
}

void MainWindow::buildCentral() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmVarnel32Client"));
    setCentralWidget(central);
    // The form is laid out for an 8-point dialog face; a larger desktop default would push the
    // fourth tab out of the strip and overfill the counters.
    central->setFont(MainWindowFont());
    // The form's places count from the top of its client area, where the toolbar sits; the central
    // widget starts under the toolbar.
    auto formRect = [this](int l, int t, int w, int h) { return TwipsRect(this, l, t - kToolbarHeight, w, h); };

    ui_.lblProject = new QLabel(central);
    ui_.lblProject->setObjectName(QStringLiteral("lblProject"));
    ui_.lblProject->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.lblProject->setLineWidth(1);
    ui_.lblProject->setAlignment(Qt::AlignCenter);
    ui_.lblProject->setTextFormat(Qt::PlainText);
    QFont labelFont(QStringLiteral("Sans Serif"));
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPointSizeF(9.75);
    ui_.lblProject->setFont(labelFont);
    ui_.lblProject->setGeometry(formRect(105, 420, 5580, 330));
    // The central widget's size at the designed window size: what it grows from.
    designCentral_ = QSize(TwipsX(this, kFormWidth),
                           TwipsY(this, kFormHeight) - TwipsY(this, kToolbarHeight) - TwipsY(this, kStatusHeight));

    tabStripFrame_ = new QWidget(central);
    tabStripFrame_->setObjectName(QStringLiteral("TabStrip1Frame"));
    tabStripFrame_->setGeometry(formRect(105, 840, 5580, 3690));
    tabPane_ = new TabPane(tabStripFrame_);
    ui_.TabStrip1 = new StripTabBar(tabStripFrame_);
    ui_.TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    ui_.TabStrip1->setDrawBase(false);
    ui_.TabStrip1->setExpanding(false);
    ui_.TabStrip1->setUsesScrollButtons(true);
    ui_.TabStrip1->addTab(QStringLiteral("Project"));
    ui_.pages = new QStackedWidget(tabStripFrame_);
    ui_.pages->setObjectName(QStringLiteral("Picture1"));

    // Picture1(0): the Project page, the title artwork behind the Project list.
    auto* projectPage = new QWidget;
    projectPage->setObjectName(QStringLiteral("Picture1_0"));
    ui_.titleArt = new TitleArt(projectPage);
    ui_.titleArt->setGeometry(TwipsRect(this, 105 + 555, 210 + 570, 5250 - 1110, 2790 - 1140));
    ui_.lstProject = new QListWidget(projectPage);
    ui_.lstProject->setObjectName(QStringLiteral("lstProject"));
    ui_.lstProject->setSelectionMode(QAbstractItemView::MultiSelection);
    ui_.lstProject->setGeometry(TwipsRect(this, 105, 210, 5250, 2790));
    ui_.lstProject->hide();
    ui_.pages->addWidget(projectPage);

    // Picture1(1..3): the kind pages.
    for (int k = 0; k < 3; ++k) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Picture1_%1").arg(k + 1));
        auto* kind = new QLabel(page);
        kind->setObjectName(QStringLiteral("Label1_%1").arg(3 * k));
        QFont underlined = kind->font();
        underlined.setUnderline(true);
        kind->setFont(underlined);
        kind->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        kind->setGeometry(TwipsRect(this, 105, 105, 405, 225));
        ui_.kindLabel[k] = kind;

        ui_.lblProjNum[k] = borderedLabel(page, TwipsRect(this, 525, 105, 540, 225), QStringLiteral("lblProjNum%1").arg(k));
        ui_.lblProjProc[k] = borderedLabel(page, TwipsRect(this, 1890, 105, 540, 225), QStringLiteral("lblProjProc%1").arg(k));
        ui_.lblProjFunc[k] = borderedLabel(page, TwipsRect(this, 3150, 105, 540, 225), QStringLiteral("lblProjFunc%1").arg(k));
        ui_.lblProjProp[k] = borderedLabel(page, TwipsRect(this, 4410, 105, 540, 225), QStringLiteral("lblProjProp%1").arg(k));
        const struct { const char* text; int left; } captions[] = {{"Proc", 1365}, {"Func", 2625}, {"Prop", 3885}};
        for (const auto& c : captions) {
            auto* caption = new QLabel(QString::fromLatin1(c.text), page);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            caption->setGeometry(TwipsX(this, c.left), TwipsY(this, 105), caption->sizeHint().width(), TwipsY(this, 225));
        }

        auto* files = new QListWidget(page);
        files->setObjectName(QStringLiteral("lstFrmBasCls%1").arg(k));
        files->setSelectionMode(QAbstractItemView::SingleSelection);
        files->setGeometry(TwipsRect(this, 105, 420, 5250, 1035));
        ui_.lstFrmBasCls[k] = files;

        auto* procs = new QListWidget(page);
        procs->setObjectName(QStringLiteral("lstProcFunc%1").arg(k));
        procs->setSelectionMode(QAbstractItemView::MultiSelection);
        procs->setGeometry(TwipsRect(this, 105, 1575, 5250, 1425));
        ui_.lstProcFunc[k] = procs;

        ui_.pages->addWidget(page);
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    bar->setFixedHeight(TwipsY(this, kStatusHeight));
    bar->setContentsMargins(0, 0, 3, 0);
    ui_.panel1 = new StatusPanel(bar);
    ui_.panel1->setObjectName(QStringLiteral("Panel1"));
    ui_.panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui_.panel1->setTextFormat(Qt::PlainText);
    // Narrower than designed when the frame cannot hold both panels; it takes what is left.
    ui_.panel1->setMinimumWidth(TwipsX(this, kPanel1Width) / 2);
    ui_.panel2 = new QLabel(bar);
    ui_.panel2->setObjectName(QStringLiteral("Panel2"));
    ui_.panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.panel2->setAlignment(Qt::AlignCenter);
    ui_.panel2->setTextFormat(Qt::PlainText);
    ui_.panel2->setFixedWidth(TwipsX(this, kPanel2Width));
    bar->addWidget(ui_.panel1, 1);
    bar->addPermanentWidget(ui_.panel2);
}

void MainWindow::placePages() {
    // Each page fills the tab strip's client area, starting 300 twips into it, and never under
    // the tabs themselves.
    const QRect strip = tabStripFrame_->rect();
    const int tabHeight = ui_.TabStrip1->sizeHint().height();
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, ui_.TabStrip1);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabPane_);
    ui_.TabStrip1->setGeometry(0, 0, strip.width(), tabHeight);
    tabPane_->setGeometry(0, tabHeight - overlap, strip.width(), strip.height() - tabHeight + overlap);
    const QRect client = strip.adjusted(frame, frame, -frame, -frame);
    const int top = qMax(client.top() + TwipsY(this, kPageTopOffset), tabHeight - overlap + frame);
    ui_.pages->setGeometry(client.left(), top, client.width(), client.bottom() + 1 - top);
    ui_.TabStrip1->raise();
}

void MainWindow::layoutCentral() {
    // What the window has grown by since its designed size goes to the project label and the tab
    // strip across, and to the tab strip down; within the pages, to the lists. A kind page shares
    // its height between the file list and the procedure list as designed (1035 to 1425).
    const QSize grown = (centralWidget()->size() - designCentral_).expandedTo(QSize(0, 0));
    const int dx = grown.width(), dy = grown.height();
    auto formRect = [this](int l, int t, int w, int h) { return TwipsRect(this, l, t - kToolbarHeight, w, h); };
    ui_.lblProject->setGeometry(formRect(105, 420, 5580, 330).adjusted(0, 0, dx, 0));
    tabStripFrame_->setGeometry(formRect(105, 840, 5580, 3690).adjusted(0, 0, dx, dy));
    placePages();

    const QSize page = (ui_.pages->size() - designPage_).expandedTo(QSize(0, 0));
    const int px = page.width(), py = page.height();
    ui_.lstProject->setGeometry(TwipsRect(this, 105, 210, 5250, 2790).adjusted(0, 0, px, py));
    ui_.titleArt->setGeometry(TwipsRect(this, 105 + 555, 210 + 570, 5250 - 1110, 2790 - 1140).translated(px / 2, py / 2));
    const int filesGrow = py * 1035 / (1035 + 1425);
    for (int k = 0; k < 3; ++k) {
        ui_.lstFrmBasCls[k]->setGeometry(TwipsRect(this, 105, 420, 5250, 1035).adjusted(0, 0, px, filesGrow));
        ui_.lstProcFunc[k]->setGeometry(TwipsRect(this, 105, 1575, 5250, 1425).adjusted(0, filesGrow, px, py));
    }
    // The lists scroll sideways only as far as their entries reach past their width.
    const int listWidth = PixelsToTwipsX(this, ui_.lstProject->width());
    if (projectList_) projectList_->SetWidth(listWidth);
    for (const auto& list : procLists_)
        if (list) list->SetWidth(listWidth);
    syncProjectLabel();
}

void MainWindow::restoreWindowSize() {
    const SettingsStore& st = store_;
    auto number = [&st](const char* key) {
        bool ok = false;
        const int v = st.ReadSetting(kAppName, kWindowSection, QLatin1String(key), QString()).trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    QSize size(TwipsX(this, number("Width")), TwipsY(this, number("Height")) + menuBar()->sizeHint().height());
    // A size from another screen never opens the window larger than this one.
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
    resize(size.expandedTo(minimumSize()));
    if (ToBoolean(st.ReadSetting(kAppName, kWindowSection, QStringLiteral("Maximized"), QStringLiteral("False"))))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::saveWindowSize() {
    // The size the window has when it is not maximized, in twips, below the menu bar as designed.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    QList<QPair<QString, QString>> values{
        {QStringLiteral("Maximized"), BooleanText(isMaximized())}};
    if (normal.isValid()) {
        values.prepend({QStringLiteral("Height"),
                        QString::number(PixelsToTwipsY(this, normal.height() - menuBar()->sizeHint().height()))});
        values.prepend({QStringLiteral("Width"), QString::number(PixelsToTwipsX(this, normal.width()))});
    }
    // Written only when it changed, so that a window never resized leaves the settings file alone.
    // Nothing is said when the file cannot be written: the program is ending.
    for (const auto& [key, text] : values)
        if (store_.ReadSetting(kAppName, kWindowSection, key, QString()) != text)
            store_.WriteSetting(kAppName, kWindowSection, key, text);
}

void MainWindow::connectLists() {
    connect(ui_.TabStrip1, &QTabBar::currentChanged, this, [this](int index) {
        if (!syncing_ && index >= 0) onTabActivated(index);
    });
    // A click on the tab that is already current changes nothing, so currentChanged stays silent.
    connect(ui_.TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!syncing_ && index >= 0 && index == ui_.TabStrip1->currentIndex()) onTabActivated(index);
    });

    connect(ui_.lstProject, &QListWidget::itemSelectionChanged, this, [this] { onProjectListSelection(); });
    for (int p = 0; p < 3; ++p) {
        QListWidget* files = ui_.lstFrmBasCls[p];
        files->viewport()->installEventFilter(this);
        connect(files, &QListWidget::itemSelectionChanged, this, [this, p] { onFileListSelection(p); });
        connect(files, &QListWidget::itemClicked, this,
                [this, p, files](QListWidgetItem* item) { onFileListClicked(p, files->row(item)); });
        QListWidget* procs = ui_.lstProcFunc[p];
        connect(procs, &QListWidget::itemSelectionChanged, this, [this, p] { onProcListSelection(p); });
        connect(procs, &QListWidget::currentRowChanged, this, [this, p](int row) { onProcListCurrent(p, row); });
    }
}

// ---------------------------------------------------------------------------------------------
// User input: written into the workspace, then the engine's handler, then the window shows it.

void MainWindow::onTabActivated(int index) {
    if (ws_.jobRunning) {
        Sync();
        return;
    }
    TabClick(ws_, index + 1);
    Sync();
}

void MainWindow::onFileListSelection(int p) {
    if (syncing_)
        return;
    if (ws_.jobRunning) {
        Sync();
        return;
    }
    const QModelIndexList rows = ui_.lstFrmBasCls[p]->selectionModel()->selectedRows();
    ListState& files = ws_.pages[p].lstFrmBasCls;
    if (rows.isEmpty() || rows.first().row() >= files.count()) {
        // A list with one selection is not emptied by a click (Ctrl+click in Qt would).
        Sync();
        return;
    }
    files.SelectOnly(rows.first().row());
    fileListedByPress_[p] = true;
    ListProcs(ws_, p);
    Sync();
}

void MainWindow::onFileListClicked(int p, int row) {
    if (syncing_ || ws_.jobRunning)
        return;
    if (fileListedByPress_[p]) {
        fileListedByPress_[p] = false;
        return;
    }
    // A click on the file already selected lists its procedures again, as a fresh click does.
    ListState& files = ws_.pages[p].lstFrmBasCls;
    if (row < 0 || row >= files.count() || !files.selected.value(row))
        return;
    files.SelectOnly(row);
    ListProcs(ws_, p);
    Sync();
}

void MainWindow::onProcListSelection(int p) {
    if (syncing_)
        return;
    ListState& procs = ws_.pages[p].lstProcFunc;
    QListWidget* w = ui_.lstProcFunc[p];
    if (ws_.jobRunning || w->count() != procs.count()) {
        Sync();
        return;
    }
    const QItemSelectionModel* sm = w->selectionModel();
    for (int i = 0; i < procs.count(); ++i)
        procs.selected[i] = sm->isRowSelected(i, QModelIndex());
    procs.current = w->currentRow();
    ProcListClick(ws_);
    Sync();
}

void MainWindow::onProcListCurrent(int p, int row) {
    if (syncing_)
        return;
    ListState& procs = ws_.pages[p].lstProcFunc;
    if (row < procs.count())
        procs.current = row;
}

void MainWindow::onProjectListSelection() {
    if (syncing_)
        return;
    ListState& lines = ws_.lstProject;
    QListWidget* w = ui_.lstProject;
    if (w->count() != lines.count()) {
        Sync();
        return;
    }
    const QItemSelectionModel* sm = w->selectionModel();
    for (int i = 0; i < lines.count(); ++i)
        lines.selected[i] = sm->isRowSelected(i, QModelIndex());
    lines.current = w->currentRow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        layoutCentral();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui_.Toolbar1) {
            // A press on the toolbar itself, not on a button, clears the message panel.
            panel1_.clear();
            Sync();
        }
        for (int p = 0; p < 3; ++p)
            if (watched == ui_.lstFrmBasCls[p]->viewport())
                fileListedByPress_[p] = false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void MainWindow::ToolbarClick(int button) {
    switch (button) {
    case BtnOpen: Dispatch(Command::OpenProject); break;
    case BtnUpdate: Dispatch(Command::UpdateCmpFiles); break;
    case BtnHelp: Dispatch(Command::Help); break;
    case BtnClearAll: Dispatch(Command::ClearAll); break;
    case BtnSelectAll: Dispatch(Command::SelectAll); break;
    case BtnScan: Dispatch(Command::Scan); break;
    case BtnViewCode: Dispatch(Command::ViewCode); break;
    case BtnProject:
    case BtnObjects:
    case BtnIndex: Dispatch(Command::GroupButton, button); break;
    case BtnPrint: Dispatch(Command::Print); break;
    case BtnColors: Dispatch(Command::PrintColors); break;
    case BtnMargins: Dispatch(Command::SetMargins); break;
    case BtnHdrFtr: Dispatch(Command::SetHdrFtr); break;
    case BtnExit: Dispatch(Command::Exit); break;
    default: break;  // the separators
    }
}

bool MainWindow::allowedNow(Command command) const {
    if (!ws_.jobRunning)
        return true;
    switch (command) {
    case Command::OpenProject:
    case Command::RecentProject: return CommandAllowedDuringJob(BtnOpen);
    case Command::UpdateCmpFiles: return CommandAllowedDuringJob(BtnUpdate);
    case Command::Help: return CommandAllowedDuringJob(BtnHelp);
    case Command::ClearAll: return CommandAllowedDuringJob(BtnClearAll);
    case Command::SelectAll: return CommandAllowedDuringJob(BtnSelectAll);
    case Command::Scan: return CommandAllowedDuringJob(BtnScan);
    case Command::ViewCode: return CommandAllowedDuringJob(BtnViewCode);
    case Command::GroupButton:
    case Command::ClearGroupButtons: return CommandAllowedDuringJob(BtnProject);
    case Command::Print:
    case Command::PrintSetup:
    case Command::PrintPreview: return CommandAllowedDuringJob(BtnPrint);
    case Command::PrintColors: return CommandAllowedDuringJob(BtnColors);
    case Command::SetMargins: return CommandAllowedDuringJob(BtnMargins);
    case Command::SetHdrFtr: return CommandAllowedDuringJob(BtnHdrFtr);
    case Command::Exit: return CommandAllowedDuringJob(BtnExit);
    // The settings dialogs stay usable, like their toolbar buttons.
    case Command::Font:
    case Command::HdrFtr:
    case Command::Margins: return CommandAllowedDuringJob(BtnColors);
    // A running print job reads the continuous switch from the workspace.
    case Command::PrntContinuous: return false;
    case Command::AutoUpdate:
    case Command::About: return true;
    }
    return false;
}

void MainWindow::Dispatch(Command command, int index) {
    if (!allowedNow(command)) {
        Sync();
        return;
    }
    switch (command) {
    case Command::OpenProject: {
        const QString fileName = askProjectFile();
        if (!fileName.isEmpty()) {
            closeCodeViewer();
            v32::OpenProject(ws_, fileName);
        }
        break;
    }
    case Command::RecentProject:
        closeCodeViewer();
        v32::OpenRecent(ws_, index);
        break;
    case Command::UpdateCmpFiles: v32::UpdateCmpFile(ws_); break;
    case Command::ClearAll: v32::ClearAll(ws_); break;
    case Command::SelectAll: v32::SelectAll(ws_); break;
    case Command::Scan: v32::ScanChanges(ws_); break;
    case Command::ViewCode: showCodeViewer(); break;
    case Command::GroupButton: v32::PressGroupButton(ws_, index); break;
    case Command::ClearGroupButtons: v32::ClearGroupButtons(ws_); break;
    case Command::AutoUpdate: v32::ToggleAutoUpdate(ws_); break;
    case Command::PrntContinuous: v32::TogglePrntContinuous(ws_); break;
    case Command::Exit:
        close();
        return;
    case Command::Help: help_->HelpContents(); break;
    case Command::PrintColors: showPrintColors(); break;
    case Command::About: showAbout(); break;
    case Command::Print: runPrintCommand(); break;
    case Command::Font: chooseFont(index); break;
    case Command::HdrFtr: ShowHdrFtrDialog(); break;
    case Command::Margins: ShowMarginsDialog(); break;
    case Command::PrintSetup:
        if (ws_.ProjectOpen()) RunPrintSetup(ws_, this);
        break;
    case Command::PrintPreview:
        if (ws_.ProjectOpen()) RunPrintPreview(ws_, this);
        break;
    // The toolbar's two buttons drop the other dialog, with its unsaved edits, first.
    case Command::SetMargins:
        closeHdrFtrDialog();
        ShowMarginsDialog();
        break;
    case Command::SetHdrFtr:
        closeMarginsDialog();
        ShowHdrFtrDialog();
        break;
    }
    Sync();
}

bool MainWindow::OpenProjectFile(const QString& fileName) {
    if (!allowedNow(Command::OpenProject)) {
        Sync();
        return false;
    }
    closeCodeViewer();
    const bool ok = v32::OpenProject(ws_, fileName);
    Sync();
    return ok;
}

namespace {
// The Open Project dialog insists that the folder of a typed name exists; the file itself need not.
class ProjectFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.isDir() && !info.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nPath does not exist.\nCheck the path and try again.")
                                         .arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};
}  // namespace

std::unique_ptr<QFileDialog> MainWindow::MakeOpenProjectDialog() {
    auto dlg = std::make_unique<ProjectFileDialog>(this, QStringLiteral("Open Project"));
    dlg->setObjectName(QStringLiteral("CommonDialog1"));
    // Qt's own dialog: it honours the default suffix and a typed name of a file that is not there yet.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    dlg->setOption(QFileDialog::ReadOnly, false);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::AnyFile);
    const QStringList filters = {QStringLiteral("Project Files(*.vbp)"), QStringLiteral("Project Files(*.mak)")};
    dlg->setNameFilters(filters);
    dlg->selectNameFilter(filters.first());
    dlg->setDefaultSuffix(QStringLiteral("vbp"));
    if (!lastProjectFile_.isEmpty()) {
        const QFileInfo last(lastProjectFile_);
        dlg->setDirectory(last.absolutePath());
        dlg->selectFile(last.fileName());
    } else {
        dlg->setDirectory(ws_.curDir.isEmpty() ? QDir::currentPath() : ws_.curDir);
    }
    return dlg;
}

QString MainWindow::askProjectFile() {
    std::unique_ptr<QFileDialog> dlg = MakeOpenProjectDialog();
    if (dlg->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dlg->selectedFiles();
    if (files.isEmpty())
        return {};
    lastProjectFile_ = files.first();
    return lastProjectFile_;
}

namespace {
// An open dialog comes forward; one that was closed (and is being deleted) does not count.
template <typename Dialog>
Dialog* openDialog(const QPointer<Dialog>& dialog) {
    return dialog && dialog->isVisible() ? dialog.data() : nullptr;
}

void bringForward(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

void MainWindow::showCodeViewer() {
    if (!codeViewer_) {
        codeViewer_ = new CodeViewerWindow(ws_, this);
        RegisterChildWindow(codeViewer_);
    }
    bringForward(codeViewer_);
}

void MainWindow::closeCodeViewer() {
    // It showed a procedure of the project that is going; View Code opens it afresh.
    if (codeViewer_) codeViewer_->close();
}

void MainWindow::runPrintCommand() {
    const PrintCommandResult result =
        v32::PrintCommand(ws_, [this](int mode, QString* error) { return OpenJobSurface(ws_, mode, error); });
    // No: the header and footer are to be changed first.
    if (result.answer == Answer::No)
        ShowHdrFtrDialog();
}

void MainWindow::showPrintColors() {
    if (!printColors_) {
        printColors_ = new PrintColorsDialog(ws_, this);
        RegisterChildWindow(printColors_);
    }
    bringForward(printColors_);
}

void MainWindow::showAbout() {
    if (!about_) {
        about_ = new AboutBox(ProgramVersion(), this);
        RegisterChildWindow(about_);
    }
    bringForward(about_);
}

PrintColorsDialog* MainWindow::printColorsDialog() const { return printColors_; }

AboutBox* MainWindow::aboutBox() const { return about_; }

void MainWindow::chooseFont(int element) {
    if (element < 0 || element >= FontElementCount)
        return;
    PrinterFontDialog dlg(ReadFontChoice(store_, element), FontDialogTitle(element), this);
    dlg.SetRoomCheck(this, [this, element](double size) {
        return FontLeavesRoom(store_, element, size, DefaultPrintArea(store_));
    });
    if (dlg.exec() != QDialog::Accepted)
        return;  // Cancel keeps the element's font as it was
    if (!StoreFontChoice(store_, element, dlg.choice()))
        Ask(NotSavedMessage(store_, QStringLiteral("Fonts")));
}

HdrFtrDialog* MainWindow::hdrFtrDialog() const { return openDialog(hdrFtr_); }

MarginsDialog* MainWindow::marginsDialog() const { return openDialog(margins_); }

void MainWindow::ShowHdrFtrDialog() {
    if (!hdrFtrDialog()) {
        hdrFtr_ = new HdrFtrDialog(store_, *this, this);
        hdrFtr_->setAttribute(Qt::WA_DeleteOnClose);  // closing unloads it: the next one reads the store
    }
    bringForward(hdrFtr_);
}

void MainWindow::ShowMarginsDialog() {
    if (!marginsDialog()) {
        margins_ = new MarginsDialog(store_, *this, this);
        margins_->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(margins_);
}

void MainWindow::closeHdrFtrDialog() {
    if (hdrFtr_)
        hdrFtr_->close();
    hdrFtr_ = nullptr;
}

void MainWindow::closeMarginsDialog() {
    if (margins_)
        margins_->close();
    margins_ = nullptr;
}

void MainWindow::RegisterChildWindow(QWidget* window) {
    if (window)
        childWindows_.append(QPointer<QWidget>(window));
}

void MainWindow::closeChildWindows() {
    // They close without running their own closing steps: hidden, not closed.
    for (const QPointer<QWidget>& w : std::as_const(childWindows_))
        if (w)
            w->hide();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
}

// ---------------------------------------------------------------------------------------------
// Window events

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !unloading_)
        OnActivate();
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
    ActivateMainWindow(ws_);
    ReportSettingsWarnings(ws_, DefaultPrintArea(store_));
    Sync();
}

// A drag enter is a drag move that has just begun: the same test holds.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (allowedNow(Command::OpenProject) && !DroppedProjectFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedProjectFile(event->mimeData());
    if (path.isEmpty() || !allowedNow(Command::OpenProject)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: a message box inside the drop would hold the dragging program.
    QMetaObject::invokeMethod(this, [this, path] { OpenProjectFile(path); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Exit and the close box end the program without asking; the program's other windows go with it.
    // A print job under way ends as a cancelled one does: at its next line, with nothing written.
    unloading_ = true;
    if (ws_.jobRunning) RequestCancelPrint(ws_);
    saveWindowSize();
    help_->HelpQuit();
    closeHdrFtrDialog();
    closeMarginsDialog();
    closeChildWindows();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// UserIo

Answer MainWindow::Ask(const Message& message) {
    // After Exit no question is shown any more: a job that is still ending takes the default.
    if (unloading_)
        return message.defaultAnswer;
    QMessageBox box(this);
    box.setWindowTitle(message.title);
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (message.icon) {
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    Answer fallback = Answer::OK;  // what closing the box without a button means
    switch (message.buttons) {
    case Buttons::OK: buttons = QMessageBox::Ok; fallback = Answer::OK; break;
    case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; fallback = Answer::No; break;
    case Buttons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        fallback = Answer::Cancel;
        break;
    }
    box.setStandardButtons(buttons);
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    switch (message.defaultAnswer) {
    case Answer::OK: def = QMessageBox::Ok; break;
    case Answer::Yes: def = QMessageBox::Yes; break;
    case Answer::No: def = QMessageBox::No; break;
    case Answer::Cancel: def = QMessageBox::Cancel; break;
    }
    if (buttons.testFlag(def))
        box.setDefaultButton(def);

    // The window behind the box shows what the engine holds at this moment (a project just read
    // when the compare question comes), not what it showed before the command.
    if (!syncing_)
        Sync();
    // A question during a long job must not show the wait pointer.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();

    switch (pressed) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return fallback;
    }
}

void MainWindow::Beep() { QApplication::beep(); }

void MainWindow::ProcessEvents() {
    // A print job asks after every line; the window need not repaint that often to stay responsive,
    // but a new progress text shows at once.
    if (ws_.jobRunning && sinceEvents_.isValid() && sinceEvents_.elapsed() < 20 && panel1_ == shownPanel1_)
        return;
    sinceEvents_.start();
    shownPanel1_ = panel1_;
    Sync();
    QCoreApplication::processEvents();
}

void MainWindow::ShowCancelPrint(bool show) {
    if (show) {
        if (!cancelPrint_) {
            cancelPrint_ = new CancelPrintWindow(ws_, this);
            RegisterChildWindow(cancelPrint_);
        }
        cancelPrint_->show();
        cancelPrint_->raise();
    } else if (cancelPrint_) {
        cancelPrint_->hide();
        cancelPrint_->deleteLater();
        cancelPrint_ = nullptr;
    }
}

void MainWindow::ShowStatus(int panel, const QString& text) { (panel == 2 ? panel2_ : panel1_) = text; }

void MainWindow::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------
// Rendering the workspace

void MainWindow::Sync() {
    ++syncing_;
    syncToolbar();
    syncMenus();
    syncTabs();
    syncPages();
    --syncing_;
}

void MainWindow::syncToolbar() {
    const bool job = ws_.jobRunning;
    for (int b = 2; b <= 17; ++b) {
        QAction* a = ui_.buttons[b];
        if (!a || a->isSeparator())
            continue;
        a->setEnabled(ws_.toolbar.enabled[b] && (!job || CommandAllowedDuringJob(b)));
        if (a->isCheckable())
            a->setChecked(ws_.toolbar.pressed[b]);
    }
}

void MainWindow::syncMenus() {
    const bool job = ws_.jobRunning;
    const MenuState& m = ws_.menu;
    ui_.mnuFileOpen->setEnabled(!job);
    ui_.mnuPrnt->setEnabled(m.mnuPrnt && !job);
    ui_.mnuPrtSetup->setEnabled(ws_.ProjectOpen() && !job);
    ui_.mnuPrtPreview->setEnabled(ws_.ProjectOpen() && !job);
    for (int i = 0; i < 4; ++i) {
        QAction* a = ui_.mnuFileArray[i];
        const QString& path = m.mnuFileArray[i];
        a->setText(menuText(path));
        a->setVisible(!path.isEmpty());
        a->setEnabled(!job);
    }
    ui_.mnuFnts->menuAction()->setEnabled(m.mnuFnts);
    ui_.mnuHdrFtr->setEnabled(m.mnuHdrFtr);
    ui_.mnuMrgn->setEnabled(m.mnuMrgn);
    ui_.mnuPrtColor->setEnabled(m.mnuPrtColor);
    ui_.mnuUpDtFiles->setEnabled(m.mnuUpDtFiles && !job);
    ui_.mnuAutoUpDt->setChecked(m.mnuAutoUpDt);
    ui_.mnuPrntCont->setChecked(m.mnuPrntCont);
    ui_.mnuPrntCont->setEnabled(!job);
    ui_.mnuClrGrpBtns->setEnabled(!job);
}

void MainWindow::syncTabs() {
    QTabBar* bar = ui_.TabStrip1;
    const QSignalBlocker block(bar);
    QStringList shown;
    for (int i = 0; i < bar->count(); ++i)
        shown << bar->tabText(i);
    if (shown != ws_.tabs) {
        while (bar->count() > 0)
            bar->removeTab(bar->count() - 1);
        for (const QString& caption : std::as_const(ws_.tabs))
            bar->addTab(caption);
    }
    // Tab n shows page n - 1: the tab of the page in front is the one highlighted.
    if (ws_.frontPage >= 0 && ws_.frontPage < bar->count() && bar->currentIndex() != ws_.frontPage)
        bar->setCurrentIndex(ws_.frontPage);
    bar->setEnabled(!ws_.jobRunning);
}

void MainWindow::syncPages() {
    const bool job = ws_.jobRunning;

    syncProjectLabel();

    if (ws_.frontPage >= 0 && ws_.frontPage < ui_.pages->count())
        ui_.pages->setCurrentIndex(ws_.frontPage);

    syncList(ui_.lstProject, projectList_.get(), ws_.lstProject, shownProject_);
    ui_.lstProject->setVisible(ws_.lstProjectVisible);

    for (int k = 0; k < 3; ++k) {
        const KindPage& page = ws_.pages[k];
        ui_.kindLabel[k]->setText(page.kindLabel);
        ui_.kindLabel[k]->resize(qMax(ui_.kindLabel[k]->sizeHint().width(), 1), ui_.kindLabel[k]->height());
        ui_.lblProjNum[k]->setText(page.lblProjNum);
        ui_.lblProjProc[k]->setText(page.lblProjProc);
        ui_.lblProjFunc[k]->setText(page.lblProjFunc);
        ui_.lblProjProp[k]->setText(page.lblProjProp);
        syncList(ui_.lstFrmBasCls[k], nullptr, page.lstFrmBasCls, shownFiles_[k]);
        syncList(ui_.lstProcFunc[k], procLists_[k].get(), page.lstProcFunc, shownProcs_[k]);
        ui_.lstFrmBasCls[k]->setEnabled(!job);
        ui_.lstProcFunc[k]->setEnabled(!job);
    }

    ui_.panel1->setMessage(panel1_);
    ui_.panel2->setText(panel2_);
}

void MainWindow::syncProjectLabel() {
    const QString& project = ws_.lblProject;
    const int room = ui_.lblProject->contentsRect().width() - 2 * ui_.lblProject->margin() - 6;
    ui_.lblProject->setText(ui_.lblProject->fontMetrics().elidedText(project, Qt::ElideMiddle, qMax(room, 0)));
    ui_.lblProject->setToolTip(project);
}

void MainWindow::syncList(QListWidget* widget, CListBox* box, const ListState& state, quint64& shownVersion) {
    const QSignalBlocker block(widget);
    if (state.version != shownVersion || widget->count() != state.count()) {
        if (box) {
            box->ClearListBox();
            box->AddItems(state.items);
        } else {
            widget->clear();
            widget->addItems(state.items);
        }
        shownVersion = state.version;
    }

    QItemSelectionModel* sm = widget->selectionModel();
    const QAbstractItemModel* model = widget->model();
    bool same = true;
    for (int i = 0; i < state.count() && same; ++i)
        same = sm->isRowSelected(i, QModelIndex()) == state.selected.value(i);
    if (!same) {
        QItemSelection selection;
        for (int i = 0; i < state.count(); ++i) {
            if (!state.selected.value(i))
                continue;
            int last = i;
            while (last + 1 < state.count() && state.selected.value(last + 1))
                ++last;
            selection.select(model->index(i, 0), model->index(last, 0));
            i = last;
        }
        sm->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    const int current = (state.current >= 0 && state.current < state.count()) ? state.current : -1;
    if (widget->currentRow() != current)
        sm->setCurrentIndex(current >= 0 ? model->index(current, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace v32
