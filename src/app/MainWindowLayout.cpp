#include "app/MainWindowLayout.h"

#include <algorithm>
#include <iterator>

#include <QActionGroup>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QToolBar>

#include "app/CommandActions.h"
#include "app/StatusPanel.h"
#include "app/TitleArt.h"
#include "common/MainFont.h"
#include "common/ui/WindowHelpers.h"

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

}  // namespace

MainWindowLayout::MainWindowLayout(QMainWindow* window, const CommandActions& actions) : window_(window) {
    buildToolbar(actions);
    buildMenus(actions);
    buildCentral();
    buildStatusBar();
    // The layout is designed for the client area under the menu bar; the menu bar comes on top. The
    // window opens at that size, or at the size it was left at, and never gets smaller than it.
    window_->setMinimumSize(TwipsX(window_, kFormWidth), window_->menuBar()->sizeHint().height() + TwipsY(window_, kFormHeight));
    window_->resize(window_->minimumSize());
    placePages();
    designPage_ = ui_.pages->size();
}

void MainWindowLayout::buildToolbar(const CommandActions& actions) {
    auto* tb = new QToolBar(window_);
    ui_.toolbar = tb;
    tb->setObjectName(QStringLiteral("Toolbar1"));
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setFixedHeight(TwipsY(window_, kToolbarHeight));
    // Seventeen entries share the narrow window: small pictures and no gaps, so none spill over.
    const int icon = qBound(16, TwipsY(window_, kToolbarHeight) - 10, 32);
    tb->setIconSize(QSize(icon, icon));
    tb->setContentsMargins(0, 0, 0, 0);
    tb->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"
                                     " QToolButton { padding: 1px; margin: 0px; }"));
    tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
    window_->addToolBar(Qt::TopToolBarArea, tb);

    // Left to right by the buttons' numbers, the lines among them.
    for (int n = 1; n <= kToolbarEntries; ++n) {
        if (std::find(std::begin(kToolbarLines), std::end(kToolbarLines), n) != std::end(kToolbarLines)) {
            tb->addSeparator();
            continue;
        }
        for (const CommandDecl& decl : CommandDecls())
            if (decl.button == n) tb->addAction(actions.action(decl.command, decl.index, Place::Toolbar));
    }
    ui_.groupButtons = actions.groupButtons();
    ui_.actions = &actions;
}

void MainWindowLayout::buildMenus(const CommandActions& actions) {
    QMenuBar* bar = window_->menuBar();
    for (const MenuDecl& decl : MenuDecls()) {
        if (decl.within != MenuSection::NoMenu) continue;  // a submenu goes into its section
        QMenu* menu = bar->addMenu(QLatin1String(decl.title));
        menu->setObjectName(QLatin1String(decl.name));
        menu->setSeparatorsCollapsible(!decl.linesKept);
        ui_.menus[size_t(decl.menu)] = menu;
    }
    // Section by section: its line, its submenus, then its items in the order they are declared.
    for (const SectionDecl& section : SectionDecls()) {
        QMenu* menu = ui_.menu(section.menu);
        if (section.line) menu->addSeparator()->setObjectName(QLatin1String(section.line));
        for (const MenuDecl& decl : MenuDecls()) {
            if (decl.within != section.section) continue;
            QMenu* submenu = menu->addMenu(QLatin1String(decl.title));
            submenu->setObjectName(QLatin1String(decl.name));
            submenu->setSeparatorsCollapsible(!decl.linesKept);
            ui_.menus[size_t(decl.menu)] = submenu;
        }
        for (const CommandDecl& decl : CommandDecls())
            if (decl.menu == section.section) menu->addAction(actions.action(decl.command, decl.index, Place::Menu));
    }
}

void MainWindowLayout::buildCentral() {
    auto* central = new QWidget(window_);
    central->setObjectName(QStringLiteral("frmVarnel32Client"));
    window_->setCentralWidget(central);
    // The form is laid out for an 8-point dialog face; a larger desktop default would push the
    // fourth tab out of the strip and overfill the counters.
    central->setFont(MainWindowFont());
    // The form's places count from the top of its client area, where the toolbar sits; the central
    // widget starts under the toolbar.
    auto formRect = [this](int l, int t, int w, int h) { return TwipsRect(window_, l, t - kToolbarHeight, w, h); };

    ui_.projectLabel = new QLabel(central);
    ui_.projectLabel->setObjectName(QStringLiteral("lblProject"));
    ui_.projectLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.projectLabel->setLineWidth(1);
    ui_.projectLabel->setAlignment(Qt::AlignCenter);
    ui_.projectLabel->setTextFormat(Qt::PlainText);
    QFont labelFont(QStringLiteral("Sans Serif"));
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPointSizeF(9.75);
    ui_.projectLabel->setFont(labelFont);
    ui_.projectLabel->setGeometry(formRect(105, 420, 5580, 330));
    // The central widget's size at the designed window size: what it grows from.
    designCentral_ = QSize(TwipsX(window_, kFormWidth),
                           TwipsY(window_, kFormHeight) - TwipsY(window_, kToolbarHeight) - TwipsY(window_, kStatusHeight));

    tabFrame_ = new QWidget(central);
    tabFrame_->setObjectName(QStringLiteral("TabStrip1Frame"));
    tabFrame_->setGeometry(formRect(105, 840, 5580, 3690));
    tabPane_ = new TabPane(tabFrame_);
    ui_.tabs = new StripTabBar(tabFrame_);
    ui_.tabs->setObjectName(QStringLiteral("TabStrip1"));
    ui_.tabs->setDrawBase(false);
    ui_.tabs->setExpanding(false);
    ui_.tabs->setUsesScrollButtons(true);
    ui_.tabs->addTab(QStringLiteral("Project"));
    ui_.pages = new QStackedWidget(tabFrame_);
    ui_.pages->setObjectName(QStringLiteral("Picture1"));

    // The Project page: the title artwork behind the project file's lines.
    auto* projectPage = new QWidget;
    projectPage->setObjectName(QStringLiteral("Picture1_0"));
    ui_.titleArt = new TitleArt(projectPage);
    ui_.titleArt->setGeometry(TwipsRect(window_, 105 + 555, 210 + 570, 5250 - 1110, 2790 - 1140));
    ui_.projectLines = new QListWidget(projectPage);
    ui_.projectLines->setObjectName(QStringLiteral("lstProject"));
    ui_.projectLines->setSelectionMode(QAbstractItemView::MultiSelection);
    ui_.projectLines->setGeometry(TwipsRect(window_, 105, 210, 5250, 2790));
    ui_.projectLines->hide();
    ui_.pages->addWidget(projectPage);

    // A page per kind of file.
    for (int k = 0; k < kKindCount; ++k) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Picture1_%1").arg(k + 1));
        auto* kind = new QLabel(page);
        kind->setObjectName(QStringLiteral("Label1_%1").arg(3 * k));
        QFont underlined = kind->font();
        underlined.setUnderline(true);
        kind->setFont(underlined);
        kind->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        kind->setGeometry(TwipsRect(window_, 105, 105, 405, 225));
        ui_.kindLabel[k] = kind;

        ui_.fileCount[k] = borderedLabel(page, TwipsRect(window_, 525, 105, 540, 225), QStringLiteral("lblProjNum%1").arg(k));
        ui_.subCount[k] = borderedLabel(page, TwipsRect(window_, 1890, 105, 540, 225), QStringLiteral("lblProjProc%1").arg(k));
        ui_.functionCount[k] = borderedLabel(page, TwipsRect(window_, 3150, 105, 540, 225), QStringLiteral("lblProjFunc%1").arg(k));
        ui_.propertyCount[k] = borderedLabel(page, TwipsRect(window_, 4410, 105, 540, 225), QStringLiteral("lblProjProp%1").arg(k));
        const struct { const char* text; int left; } captions[] = {{"Proc", 1365}, {"Func", 2625}, {"Prop", 3885}};
        for (const auto& c : captions) {
            auto* caption = new QLabel(QString::fromLatin1(c.text), page);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            caption->setGeometry(TwipsX(window_, c.left), TwipsY(window_, 105), caption->sizeHint().width(), TwipsY(window_, 225));
        }

        auto* files = new QListWidget(page);
        files->setObjectName(QStringLiteral("lstFrmBasCls%1").arg(k));
        files->setSelectionMode(QAbstractItemView::SingleSelection);
        files->setGeometry(TwipsRect(window_, 105, 420, 5250, 1035));
        ui_.fileLists[k] = files;

        auto* procs = new QListWidget(page);
        procs->setObjectName(QStringLiteral("lstProcFunc%1").arg(k));
        procs->setSelectionMode(QAbstractItemView::MultiSelection);
        procs->setGeometry(TwipsRect(window_, 105, 1575, 5250, 1425));
        ui_.procLists[k] = procs;

        ui_.pages->addWidget(page);
    }
}


void MainWindowLayout::buildStatusBar() {
    QStatusBar* bar = window_->statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    bar->setFixedHeight(TwipsY(window_, kStatusHeight));
    bar->setContentsMargins(0, 0, 3, 0);
    ui_.panel1 = new StatusPanel(bar);
    ui_.panel1->setObjectName(QStringLiteral("Panel1"));
    ui_.panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.panel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui_.panel1->setTextFormat(Qt::PlainText);
    // Narrower than designed when the frame cannot hold both panels; it takes what is left.
    ui_.panel1->setMinimumWidth(TwipsX(window_, kPanel1Width) / 2);
    ui_.panel2 = new QLabel(bar);
    ui_.panel2->setObjectName(QStringLiteral("Panel2"));
    ui_.panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui_.panel2->setAlignment(Qt::AlignCenter);
    ui_.panel2->setTextFormat(Qt::PlainText);
    ui_.panel2->setFixedWidth(TwipsX(window_, kPanel2Width));
    bar->addWidget(ui_.panel1, 1);
    bar->addPermanentWidget(ui_.panel2);
}


void MainWindowLayout::placePages() {
    // Each page fills the tab strip's client area, starting 300 twips into it, and never under
    // the tabs themselves.
    const QRect strip = tabFrame_->rect();
    const int tabHeight = ui_.tabs->sizeHint().height();
    const int overlap = window_->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, ui_.tabs);
    const int frame = window_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabPane_);
    ui_.tabs->setGeometry(0, 0, strip.width(), tabHeight);
    tabPane_->setGeometry(0, tabHeight - overlap, strip.width(), strip.height() - tabHeight + overlap);
    const QRect client = strip.adjusted(frame, frame, -frame, -frame);
    const int top = qMax(client.top() + TwipsY(window_, kPageTopOffset), tabHeight - overlap + frame);
    ui_.pages->setGeometry(client.left(), top, client.width(), client.bottom() + 1 - top);
    ui_.tabs->raise();
}


void MainWindowLayout::Relayout() {
    // What the window has grown by since its designed size goes to the project label and the tab
    // strip across, and to the tab strip down; within the pages, to the lists. A kind page shares
    // its height between the file list and the procedure list as designed (1035 to 1425).
    const QSize grown = (window_->centralWidget()->size() - designCentral_).expandedTo(QSize(0, 0));
    const int dx = grown.width(), dy = grown.height();
    auto formRect = [this](int l, int t, int w, int h) { return TwipsRect(window_, l, t - kToolbarHeight, w, h); };
    ui_.projectLabel->setGeometry(formRect(105, 420, 5580, 330).adjusted(0, 0, dx, 0));
    tabFrame_->setGeometry(formRect(105, 840, 5580, 3690).adjusted(0, 0, dx, dy));
    placePages();

    const QSize page = (ui_.pages->size() - designPage_).expandedTo(QSize(0, 0));
    const int px = page.width(), py = page.height();
    ui_.projectLines->setGeometry(TwipsRect(window_, 105, 210, 5250, 2790).adjusted(0, 0, px, py));
    ui_.titleArt->setGeometry(TwipsRect(window_, 105 + 555, 210 + 570, 5250 - 1110, 2790 - 1140).translated(px / 2, py / 2));
    const int filesGrow = py * 1035 / (1035 + 1425);
    for (int k = 0; k < kKindCount; ++k) {
        ui_.fileLists[k]->setGeometry(TwipsRect(window_, 105, 420, 5250, 1035).adjusted(0, 0, px, filesGrow));
        ui_.procLists[k]->setGeometry(TwipsRect(window_, 105, 1575, 5250, 1425).adjusted(0, filesGrow, px, py));
    }
}


void MainWindowLayout::ShowProjectLabel(const QString& project) {
    QLabel* label = ui_.projectLabel;
    const int room = label->contentsRect().width() - 2 * label->margin() - 6;
    label->setText(label->fontMetrics().elidedText(project, Qt::ElideMiddle, qMax(room, 0)));
    label->setToolTip(project);
}

int MainWindowLayout::ListWidthTwips() const { return PixelsToTwipsX(window_, ui_.projectLines->width()); }

QAction* MainWindowControls::item(Command command, int index) const { return actions->action(command, index, Place::Menu); }

QAction* MainWindowControls::button(Command command) const { return actions->action(command, 0, Place::Toolbar); }

}  // namespace v32
