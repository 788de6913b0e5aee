#include "settings/ui/HdrFtrDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/ui/WindowHelpers.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"
#include "settings/ui/DialogToolbar.h"
#include "settings/ui/DialogFace.h"
#include "settings/ui/DialogPlace.h"
#include "settings/ui/SelectOnFocus.h"

namespace v32 {

namespace {

const QString kTitle = QStringLiteral("Header/Footer");

// Places in twips (left, top, width, height); inside a frame they are relative to the frame.
struct Place {
    int left, top, width, height;
};
constexpr Place kToolbar{5670, 0, 1305, 390};
constexpr Place kFrames[2] = {{10, 420, 6945, 960}, {10, 1365, 6945, 960}};
constexpr Place kLines[2] = {{105, 210, 4950, 285}, {105, 525, 4950, 285}};
constexpr Place kSwitches[4] = {{5145, 210, 1695, 225}, {5145, 525, 1590, 225},
                                {5145, 210, 1065, 225}, {5145, 525, 1065, 225}};
constexpr const char* kSwitchCaptions[4] = {"Form/Module/Class", "Sub/Func Name", "Date", "Page #"};

QRect twips(const QWidget* w, const Place& p) { return TwipsRect(w, p.left, p.top, p.width, p.height); }

// A check box holds 0 (off), 1 (on) or 2 (greyed); greyed comes only from a stored value, and a
// click on a greyed box makes it an ordinary two-state box again.
int checkValue(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

void setCheckValue(QCheckBox* box, int value) {
    box->setTristate(value == 2);
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

}  // namespace

HdrFtrDialog::HdrFtrDialog(SettingsStore& store, UserIo& io, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(store), io_(io) {
    setObjectName(QStringLiteral("vrnhf32"));
    setWindowTitle(kTitle);
    setFixedSize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));
    UseDialogFace(this);

    ui_.toolbar = new DialogToolbar(QStringLiteral("Get/Set Defaults"), this);
    ui_.toolbar->place(twips(this, kToolbar));
    connect(ui_.toolbar, &DialogToolbar::buttonClicked, this, &HdrFtrDialog::ToolbarClick);

    const QString frameCaptions[2] = {QStringLiteral("Header"), QStringLiteral("Footer")};
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(frameCaptions[f], this);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(f));
        frame->setGeometry(twips(this, kFrames[f]));
        // The caption sits on the frame's top line, so that the boxes at their places stay inside.
        frame->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
            " QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0px 2px; }"));
        ui_.frames[f] = frame;
        for (int row = 0; row < 2; ++row) {
            const int i = 2 * f + row;
            auto* line = new QLineEdit(frame);
            line->setObjectName(QStringLiteral("txtHdrFtr_%1").arg(i));
            line->setGeometry(twips(this, kLines[row]));
            SelectTextOnFocus(line);
            ui_.lines[i] = line;
            auto* box = new QCheckBox(QLatin1String(kSwitchCaptions[i]), frame);
            box->setObjectName(QStringLiteral("chkHdrFtr_%1").arg(i));
            box->setGeometry(twips(this, kSwitches[i]));
            connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
            ui_.switches[i] = box;
        }
    }
    fitSwitches();
    // Tab goes down the lines, then the switches.
    for (int i = 0; i < 3; ++i) setTabOrder(ui_.lines[i], ui_.lines[i + 1]);
    setTabOrder(ui_.lines[3], ui_.switches[0]);
    for (int i = 0; i < 3; ++i) setTabOrder(ui_.switches[i], ui_.switches[i + 1]);

    CenterOnMain(this, mainWindow);
    PlaceBesideOtherDialog(this, mainWindow);
    showValues(ReadHdrFtr(store_));
}

void HdrFtrDialog::fitSwitches() {
    // In a face wider than the one the dialog was drawn for, the switches' captions would be cut:
    // their column then moves left as far as its widest caption needs, and the lines give way.
    const int border = 2;
    const int frameRight = ui_.frames[0]->width() - border;
    int widest = 0;
    for (QCheckBox* box : ui_.switches) widest = qMax(widest, box->sizeHint().width());
    const int left = qMin(ui_.switches[0]->x(), qMax(frameRight - widest, frameRight / 2));
    const int gap = TwipsX(this, kSwitches[0].left - kLines[0].left - kLines[0].width);
    for (int i = 0; i < 4; ++i) {
        QCheckBox* box = ui_.switches[i];
        const int width = qMax(box->width(), qMin(box->sizeHint().width(), frameRight - left));
        box->setGeometry(left, box->y(), width, box->height());
        QLineEdit* line = ui_.lines[i];
        line->resize(qMin(line->width(), left - gap - line->x()), line->height());
    }
}

HdrFtrValues HdrFtrDialog::values() const {
    HdrFtrValues v;
    for (int i = 0; i < 4; ++i) {
        v.lines[i] = ui_.lines[i]->text();
        v.switches[i] = checkValue(ui_.switches[i]);
    }
    return v;
}

void HdrFtrDialog::showValues(const HdrFtrValues& values) {
    for (int i = 0; i < 4; ++i) {
        ui_.lines[i]->setText(values.lines[i]);
        setCheckValue(ui_.switches[i], values.switches[i]);
    }
}

void HdrFtrDialog::ToolbarClick(int button) {
    switch (button) {
    case 2: saveAndQuit(); break;
    case 3:
        for (QLineEdit* line : ui_.lines) line->clear();
        break;
    case 4:
        if (ui_.toolbar->shiftHeld()) {
            setDefaults();
        } else {
            HdrFtrValues v = values();
            GetHdrFtrDefaults(store_, v);
            showValues(v);
        }
        break;
    default: break;
    }
}

void HdrFtrDialog::saveAndQuit() {
    // Nothing is lost when the save fails: the dialog stays open with what the user typed.
    if (SaveChanges()) close();
}

bool HdrFtrDialog::HasUnsavedChanges() const { return values() != ReadHdrFtr(store_); }

bool HdrFtrDialog::SaveChanges() {
    if (SaveHdrFtr(store_, values())) return true;
    io_.Ask(NotSavedMessage(store_, kTitle));
    return false;
}

void HdrFtrDialog::setDefaults() {
    if (!SetHdrFtrDefaults(store_, values())) io_.Ask(NotSavedMessage(store_, kTitle));
}

void HdrFtrDialog::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog like its close box: unsaved edits are dropped.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace v32
