#include "settings/ui/MarginsDialog.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "common/ui/WindowHelpers.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"
#include "settings/ui/DialogToolbar.h"
#include "settings/ui/DialogFace.h"
#include "settings/ui/DialogPlace.h"
#include "settings/ui/SelectOnFocus.h"

namespace v32 {

namespace {

const QString kTitle = QStringLiteral("vrnmrg32");
const QString kSaveTitle = QStringLiteral("Margins");

struct Place {
    int left, top, width, height;
};
constexpr Place kToolbar{960, 0, 1275, 390};
// By box: left, top, right, bottom.
constexpr Place kBoxes[4] = {{525, 1080, 330, 330}, {915, 660, 330, 330}, {1320, 1080, 330, 330},
                             {915, 1500, 330, 330}};
// By label index (sideLabels): 0 "Top", 1 "Bottom", 2 "Left", 3 "Right".
struct LabelDef {
    const char* caption;
    Place place;
    Qt::Alignment align;
};
const LabelDef kLabels[4] = {
    {"Top", {840, 420, 435, 225}, Qt::AlignHCenter | Qt::AlignTop},
    {"Bottom", {750, 1860, 645, 225}, Qt::AlignHCenter | Qt::AlignTop},
    {"Left", {0, 1080, 435, 225}, Qt::AlignRight | Qt::AlignTop},
    {"Right", {1785, 1080, 435, 225}, Qt::AlignLeft | Qt::AlignTop},
};

QRect twips(const QWidget* w, const Place& p) { return TwipsRect(w, p.left, p.top, p.width, p.height); }

}  // namespace

MarginsDialog::MarginsDialog(SettingsStore& store, UserIo& io, QWidget* mainWindow,
                             std::function<PrintArea()> printArea)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), io_(io), printArea_(std::move(printArea)) {
    setObjectName(QStringLiteral("vrnmrg32"));
    setWindowTitle(kTitle);
    setFixedSize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));
    UseDialogFace(this);

    ui_.toolbar = new DialogToolbar(QStringLiteral("Set/Get Defaults"), this);
    ui_.toolbar->place(twips(this, kToolbar));
    connect(ui_.toolbar, &DialogToolbar::buttonClicked, this, &MarginsDialog::ToolbarClick);

    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtPrtMrgn_%1").arg(i));
        box->setGeometry(twips(this, kBoxes[i]));
        box->setAlignment(Qt::AlignCenter);
        // The boxes are small; their text needs all the room they have.
        box->setTextMargins(0, 0, 0, 0);
        SelectTextOnFocus(box);
        box->installEventFilter(this);
        ui_.marginBoxes[i] = box;

        auto* label = new QLabel(QLatin1String(kLabels[i].caption), this);
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        label->setGeometry(twips(this, kLabels[i].place));
        label->setAlignment(kLabels[i].align);
        QFont f = label->font();
        f.setUnderline(true);
        label->setFont(f);
        ui_.sideLabels[i] = label;
    }
    // Tab goes round the page: left, top, right, bottom.
    for (int i = 0; i < 3; ++i) setTabOrder(ui_.marginBoxes[i], ui_.marginBoxes[i + 1]);
    widenBoxes();

    CenterOnMain(this, mainWindow);
    PlaceBesideOtherDialog(this, mainWindow);
    showTexts(ReadMargins(store_));
}

// The boxes were drawn for a face whose "0.75" fits in 330 twips; in the faces of today it does not,
// and a margin would be read through a slit. Each grows towards the middle of the page, where there
// is room, never over its label.
void MarginsDialog::widenBoxes() {
    QLineEdit* probe = ui_.marginBoxes[0];
    const QFontMetrics fm(probe->font());
    QStyleOptionFrame opt;
    opt.initFrom(probe);
    opt.lineWidth = probe->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, probe);
    // As the line edit lays out its text: two pixels of margin a side and one for the cursor.
    const QSize content(fm.horizontalAdvance(QStringLiteral("0.75")) + 2 * 2 + 1, fm.height());
    const int need = probe->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, content, probe).width();
    for (int i = 0; i < 4; ++i) {
        QLineEdit* box = ui_.marginBoxes[i];
        if (box->width() >= need) continue;
        QRect r = box->geometry();
        const int grow = need - r.width();
        if (i == 0) r.setRight(r.right() + grow);                   // left: towards the right
        else if (i == 2) r.setLeft(r.left() - grow);                // right: towards the left
        else r.adjust(-grow / 2, 0, grow - grow / 2, 0);            // top, bottom: both ways
        box->setGeometry(r);
    }
}

MarginTexts MarginsDialog::texts() const {
    MarginTexts t;
    for (int i = 0; i < 4; ++i) t[i] = ui_.marginBoxes[i]->text();
    return t;
}

void MarginsDialog::showTexts(const MarginTexts& texts) {
    for (int i = 0; i < 4; ++i) {
        ui_.marginBoxes[i]->setText(texts[i]);
        ui_.marginBoxes[i]->setCursorPosition(0);
    }
}

void MarginsDialog::ToolbarClick(int button) {
    switch (button) {
    case 2: saveAndQuit(); break;
    case 3: showTexts({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}); break;
    case 4:
        if (ui_.toolbar->shiftHeld()) {
            if (!SetMarginDefaults(store_, texts())) io_.Ask(NotSavedMessage(store_, kSaveTitle));
        } else {
            MarginTexts t = texts();
            GetMarginDefaults(store_, t);
            showTexts(t);
        }
        break;
    default: break;
    }
}

bool MarginsDialog::leavesRoom(int withoutBox) const {
    const MarginTexts t = texts();
    double inches[4] = {MarginNumber(t[0]), MarginNumber(t[1]), MarginNumber(t[2]), MarginNumber(t[3])};
    if (withoutBox >= 0 && withoutBox < 4) inches[withoutBox] = 0;
    return MarginsLeaveRoom(store_, inches, printArea_());
}

void MarginsDialog::saveAndQuit() {
    if (SaveChanges()) close();
}

bool MarginsDialog::HasUnsavedChanges() const { return texts() != ReadMargins(store_); }

bool MarginsDialog::SaveChanges() {
    // The texts are stored as typed; only margins that leave no line on the page are refused here.
    if (!leavesRoom()) {
        refuse(0, MarginNoRoomMessage());
        return false;
    }
    if (!SaveMargins(store_, texts())) {
        io_.Ask(NotSavedMessage(store_, kSaveTitle));
        return false;
    }
    return true;
}

bool MarginsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !returningFocus_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only the focus moving to another control of this dialog leaves a box; another window
        // coming to the front, a menu or a message box does not.
        const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                            reason != Qt::MenuBarFocusReason;
        for (int i = 0; i < 4 && leaves; ++i)
            if (watched == ui_.marginBoxes[i])
                // Checked once the focus has settled, so that the message box does not interrupt
                // the focus change.
                QTimer::singleShot(0, this, [this, i] { checkLeftBox(i); });
    }
    return QWidget::eventFilter(watched, event);
}

void MarginsDialog::checkLeftBox(int box) {
    if (closing_ || !isVisible()) return;
    const QString text = ui_.marginBoxes[box]->text();
    if (MarginTooLarge(text)) refuse(box, MarginErrorMessage());
    else if (MarginNegative(text)) refuse(box, MarginNegativeMessage());
    // Only the box that takes the room is blamed: leaving another one passes, and Save tells.
    else if (!leavesRoom() && leavesRoom(box)) refuse(box, MarginNoRoomMessage());
}

void MarginsDialog::refuse(int box, const Message& message) {
    QLineEdit* edit = ui_.marginBoxes[box];
    io_.Ask(message);
    ui_.toolbar->releaseButtons();
    // The message box belongs to the main window, which a window manager may activate after it.
    activateWindow();
    // The box the focus went to is not checked on this return: two boxes over one inch would
    // otherwise send the focus back and forth with a message each time.
    returningFocus_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    SelectAllText(edit);
    returningFocus_ = false;
}

void MarginsDialog::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QWidget::closeEvent(event);
}

void MarginsDialog::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog like its close box: unsaved edits are dropped.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace v32
