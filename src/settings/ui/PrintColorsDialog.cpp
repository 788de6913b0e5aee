/*
 * Shows four page pictures whose labels can be coloured by dropping a swatch or by
 * double-clicking. The colours and the on/off switch live in state_: user actions change it
 * through the print colour functions, then render() copies it into the widgets. The widgets must
 * therefore all exist before the first render(), which the constructor ensures by building the
 * toolbar and pages before it loads state_. Closing goes through ConfirmCloseColors, and an
 * accepted close also deletes the dialog, so pointers to it end there.
 */
#include "settings/ui/PrintColorsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include "common/ui/Icons.h"
#include "common/ui/WindowHelpers.h"
#include "common/UserIo.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"
#include "settings/ui/ColorSwatch.h"

namespace v32 {

namespace {

// The page pictures inside frame(0), by frame index: 1 Code, 2 Index, 3 Project, 4 Objects.
struct PagePlace {
    int frame;
    const char* caption;
    // In twips from the left edge of frame(0), like the other positions in these tables, which
    // count from the enclosing frame.
    int left;
};
// Listed from left to right, not by frame index. The steps are 1785 twips and a picture is 1695
// wide, which leaves a gap of 90.
constexpr PagePlace kPages[] = {
    {3, "Project", 105}, {4, "Objects", 1890}, {2, "Index", 3675}, {1, "Code", 5460},
};

// Where each label sits in its page picture; captions end in a blank where the design has one.
struct LabelPlace {
    // Also the index into labels_ and state_.labelColor, so a label keeps its number even if its
    // row moves.
    int label;
    int frame;
    const char* caption;
    int top;
    bool indented;
    bool italic;
};
// The numbers 0 to 17 each appear once. render() goes through labels_ by number, so a number
// without a row here would leave it a pointer that was never set.
constexpr LabelPlace kLabels[] = {
    {0, 1, "Header ", 210, false, false},       {1, 1, "Procedure ", 735, false, false},
    {2, 1, "Comments", 1050, true, true},       {3, 1, "Code", 1365, false, false},
    {4, 1, "Footer ", 2310, false, false},      {9, 2, "Header ", 210, false, false},
    {7, 2, "Project", 735, false, false},       {6, 2, "Form/Module", 1050, false, false},
    {5, 2, "Sub/Function", 1365, true, false},  {8, 2, "Footer ", 2310, false, false},
    {12, 4, "Header ", 210, false, false},      {16, 4, "Object file", 735, false, false},
    {15, 4, "Objects", 1050, true, false},      {17, 4, "Footer ", 2310, false, false},
    {10, 3, "Header ", 210, false, false},      {11, 3, "Project file", 735, false, false},
    {13, 3, "Listing", 1050, true, false},      {14, 3, "Footer ", 2310, false, false},
};

// The vertical lines that stand for the body lines, bodyLine(0..3).
struct LinePlace {
    int frame;
    int left;
    int top;
    int bottom;
};
// The position in this table is the index into lines_ and state_.lineColor; the order of the rows
// matters here, unlike in kLabels.
constexpr LinePlace kLines[kColorLineCount] = {
    {1, 315, 1575, 2100}, {2, 420, 1575, 2100}, {3, 420, 1365, 2100}, {4, 420, 1365, 2100},
};

// A label of a page picture: takes a swatch dropped on it.
class ElementLabel : public QLabel {
public:
    ElementLabel(PrintColorsDialog* dialog, int label, QWidget* parent)
        : QLabel(parent), dialog_(dialog), label_(label) {
        setAcceptDrops(true);
        setToolTip(QStringLiteral("Drop a colour here, or double-click to choose one"));
    }

protected:
    // A QDragEnterEvent is a QDragMoveEvent, so one test answers both.
    void dragEnterEvent(QDragEnterEvent* event) override { dragMoveEvent(event); }
    void dragMoveEvent(QDragMoveEvent* event) override {
        // Just the dragged data is judged here. Whether colour is switched on is checked at the
        // drop, in DropOnLabel().
        if (ColorSwatch::SwatchOfMime(event->mimeData())) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        // False means that the data held no swatch or that colour is off; the drag source then
        // learns that nothing was taken.
        if (dialog_->DropOnLabel(label_, event->mimeData()))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    // Colours without dragging.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) dialog_->ChooseColorFor(label_);
    }

private:
    // The dialog is an ancestor of the label and so outlives it.
    PrintColorsDialog* dialog_;
    int label_;
};

}  // namespace

void ColorLine::setColor(const QColor& color) {
    // render() sets every body line after each action; this spares a repaint where the colour
    // stayed the same.
    if (color_ == color) return;
    color_ = color;
    update();
}

void ColorLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
}

PrintColorsDialog::PrintColorsDialog(SettingsStore& store, UserIo& io, PrintSettings& printSettings, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), io_(io), printSettings_(printSettings) {
    setObjectName(QStringLiteral("frmPrtClr"));
    setWindowTitle(QStringLiteral("Print Colors"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The page pictures are drawn to the size of the classic 8-point dialog font.
    QFont small = font();
    // Set before buildPages(), which derives the label and caption fonts from font().
    small.setPointSizeF(8);
    setFont(small);
    setFixedSize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));

    colorSwitch_ = new QCheckBox(this);
    colorSwitch_->setObjectName(QStringLiteral("Check1"));
    colorSwitch_->setGeometry(TwipsRect(this, 105, 105, 1695, 225));
    // clicked comes from the user and not from setChecked(), so render() can set the box without
    // running this handler again.
    connect(colorSwitch_, &QCheckBox::clicked, this, [this](bool on) {
        ClickColorSwitch(state_, store_, io_, on);
        render();
    });

    for (int i = 0; i < kSwatchCount; ++i) {
        swatches_[i] = new ColorSwatch(i, this);
        // The step of 210 is less than the width of 250, so neighbours overlap by 40 twips: swatch
        // 0 ends at 2665 and swatch 1 starts at 2625, on top of it.
        swatches_[i]->setGeometry(TwipsRect(this, 2415 + 210 * i, 105, 250, 250));
    }

    buildToolbar();
    buildPages();

    CenterOnMain(this, mainWindow);
    state_ = OpenPrintColors(store_);
    // The switch state applies right after opening, then at every activation.
    OnActivate();
}

void PrintColorsDialog::buildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setGeometry(TwipsRect(this, 5775, 0, 1590, 390));
    // At 96 dpi 390 twips are 26 pixels, which gives an icon of 16; larger displays get up to 32.
    const int icon = qBound(16, TwipsY(this, 390) - 10, 32);
    toolbar_->setIconSize(QSize(icon, icon));
    toolbar_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: none; }"
                                           " QToolButton { padding: 1px; margin: 0px; }"));
    toolbar_->installEventFilter(this);

    struct ButtonDef {
        int number;
        const char* tip;
        int picture;
        // Works through the action, so a shortcut is dead while render() has its button disabled.
        QKeySequence shortcut;
    };
    const ButtonDef defs[] = {
        {2, "Save", 14, QKeySequence::Save},
        {3, "Reset colors to Black.", 15, {}},
        {4, "Get/Set Defaults", 16, {}},
        {5, "Exit", 13, QKeySequence(Qt::Key_Escape)},
    };
    // The separator takes number 1, so that a button's number is also its index in buttons_.
    buttons_[1] = toolbar_->addSeparator();
    for (const ButtonDef& def : defs) {
        const QString tip = QString::fromLatin1(def.tip);
        QAction* a = toolbar_->addAction(ImageListIcon(def.picture), tip);
        a->setObjectName(QStringLiteral("Button%1").arg(def.number));
        a->setToolTip(tip);
        a->setShortcut(def.shortcut);
        const int n = def.number;
        connect(a, &QAction::triggered, this, [this, n] { ToolbarClick(n); });
        // A press on a button goes to the button's own widget, so the filter on the toolbar alone
        // would miss it.
        if (QWidget* w = toolbar_->widgetForAction(a)) w->installEventFilter(this);
        buttons_[n] = a;
    }
}

void PrintColorsDialog::buildPages() {
    const QFont plain = font();
    QFont bold = plain;
    bold.setBold(true);

    // Comes first because the page frames are its children and their positions count from its
    // corner.
    frames_[0] = new QGroupBox(this);
    frames_[0]->setObjectName(QStringLiteral("Frame1_0"));
    frames_[0]->setGeometry(TwipsRect(this, 105, 420, 7260, 2955));

    for (const PagePlace& page : kPages) {
        auto* frame = new QGroupBox(QString::fromLatin1(page.caption), frames_[0]);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(page.frame));
        frame->setFont(bold);
        frame->setGeometry(TwipsRect(this, page.left, 210, 1695, 2640));
        frames_[page.frame] = frame;
        // The rules under the header and over the footer; never recoloured.
        for (const int top : {525, 2205}) {
            auto* rule = new ColorLine(frame);
            rule->setColor(palette().color(QPalette::WindowText));
            rule->setGeometry(TwipsX(this, 210), TwipsY(this, top), TwipsX(this, 1470 - 210), 1);
        }
    }

    for (const LabelPlace& place : kLabels) {
        // The frames must be in frames_ by now: the label's parent is looked up there and its
        // position is relative to it.
        auto* label = new ElementLabel(this, place.label, frames_[place.frame]);
        label->setObjectName(QStringLiteral("Label1_%1").arg(place.label));
        label->setText(QString::fromLatin1(place.caption));
        // Set explicitly, or the label would inherit its frame's bold caption font.
        QFont f = plain;
        f.setBold(false);
        f.setItalic(place.italic);
        label->setFont(f);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        // White paper behind the text. render() later changes only the text colour in a copy of
        // this palette, so the white stays.
        pal.setColor(QPalette::Window, Qt::white);
        label->setPalette(pal);
        // Both widths end at the same right edge: 315 + 1065 and 210 + 1170 are each 1380.
        label->setGeometry(place.indented ? TwipsRect(this, 315, place.top, 1065, 225)
                                          : TwipsRect(this, 210, place.top, 1170, 225));
        labels_[place.label] = label;
    }

    // 30 twips are 2 pixels at 96 dpi; the minimum keeps body lines thicker than the one-pixel
    // rules on coarser displays.
    const int width = qMax(2, TwipsX(this, 30));
    for (int i = 0; i < kColorLineCount; ++i) {
        const LinePlace& place = kLines[i];
        auto* line = new ColorLine(frames_[place.frame]);
        line->setObjectName(QStringLiteral("Line2_%1").arg(i));
        line->setGeometry(TwipsX(this, place.left), TwipsY(this, place.top), width,
                          TwipsY(this, place.bottom - place.top));
        lines_[i] = line;
    }
}

// Brings every widget in line with state_ and changes nothing in it, so it can be called after any
// action, failed ones included.
void PrintColorsDialog::render() {
    const QColor text = palette().color(QPalette::WindowText);
    for (int i = 0; i < kColorLabelCount; ++i) {
        QColor c = ColorOfValue(state_.labelColor[i]);
        QPalette pal = labels_[i]->palette();
        // A value that gives no valid colour is shown in the palette's normal text colour; the
        // body lines below do the same.
        pal.setColor(QPalette::WindowText, c.isValid() ? c : text);
        labels_[i]->setPalette(pal);
    }
    for (int i = 0; i < kColorLineCount; ++i) {
        const QColor c = ColorOfValue(state_.lineColor[i]);
        lines_[i]->setColor(c.isValid() ? c : text);
    }
    {
        // setChecked() emits toggled when the state changes; showing the state is not a user's
        // change, so it stays silent.
        const QSignalBlocker block(colorSwitch_);
        colorSwitch_->setChecked(state_.colorOn);
    }
    colorSwitch_->setText(state_.colorOn ? QStringLiteral("Color ON") : QStringLiteral("Color OFF"));
    for (ColorSwatch* s : swatches_) s->setEnabled(state_.colorOn);
    // Save, Reset and the defaults button need colour on. Exit is left out, so Escape still closes
    // the dialog when colour is off.
    for (int n = 2; n <= 4; ++n) buttons_[n]->setEnabled(state_.colorOn);
    buttons_[5]->setEnabled(true);
}

void PrintColorsDialog::OnActivate() {
    ApplyColorSwitch(state_, store_);
    render();
}

void PrintColorsDialog::ToolbarClick(int button) {
    switch (button) {
    case 2: SaveColors(state_, store_, io_); break;
    case 3: ResetColors(state_); break;
    case 4: ColorDefaultsButton(state_, store_, io_, printSettings_); break;
    // Returns without render(), since closeEvent() has already done it during close().
    case 5: close(); return;
    default: return;
    }
    render();
}

bool PrintColorsDialog::SaveChanges() {
    const bool saved = SaveColors(state_, store_, io_);
    render();
    return saved;
}

bool PrintColorsDialog::DropOnLabel(int label, const QMimeData* data) {
    const auto swatch = ColorSwatch::SwatchOfMime(data);
    // The range is checked before DropSwatch gets the label as an index. A refused drop leaves
    // state_ as it was.
    if (!swatch || !state_.colorOn || label < 0 || label >= kColorLabelCount) return false;
    DropSwatch(state_, printSettings_, label, *swatch);
    render();
    return true;
}

bool PrintColorsDialog::ChooseColorFor(int label) {
    if (!state_.colorOn || label < 0 || label >= kColorLabelCount) return false;
    const QColor shown = ColorOfValue(state_.labelColor[label]);
    // Starts from the label's present colour, or from black when it has no valid one.
    QColorDialog chooser(shown.isValid() ? shown : QColor(Qt::black), this);
    chooser.setObjectName(QStringLiteral("ColorChooser"));
    // exec() runs its own event loop, so this dialog may be activated, and OnActivate() run,
    // before the choice is stored. Cancelling stores nothing.
    if (chooser.exec() != QDialog::Accepted) return false;
    ChooseElementColor(state_, printSettings_, label, chooser.selectedColor());
    render();
    return true;
}

bool PrintColorsDialog::event(QEvent* event) {
    // Handled before the base class, and also reached when a message box or the colour chooser
    // closes and this window becomes active again.
    if (event->type() == QEvent::WindowActivate) OnActivate();
    return QWidget::event(event);
}

void PrintColorsDialog::closeEvent(QCloseEvent* event) {
    // Exit and the close box ask about unsaved changes; a save that fails keeps the dialog open.
    if (ConfirmCloseColors(state_, store_, io_))
        event->accept();
    else
        event->ignore();
    // WA_DeleteOnClose deletes the dialog later, not inside this handler, so the widgets still
    // exist here even after an accepted close.
    render();
}

bool PrintColorsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // Get/Set Defaults reads the Shift state of the press that clicked it.
        const auto* press = static_cast<QMouseEvent*>(event);
        // The action triggers at the release, so ToolbarClick(4) finds the value of this press in
        // state_. The event is then passed on, or the button would never be pressed.
        state_.ShiftHeld = press->modifiers().testFlag(Qt::ShiftModifier);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace v32
