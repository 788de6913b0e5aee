#include "settings/ui/PrinterFontDialog.h"

#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "settings/PrintFaces.h"

namespace v32 {

namespace {

const QString kSampleName = QStringLiteral("qt_fontDialog_sampleEdit");

double sizeOf(const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);  // "." whatever the locale, as the size is stored
    return ok && std::isfinite(d) ? d : 0;
}

}  // namespace

PrinterFontDialog::PrinterFontDialog(const FontChoice& start, const QString& title, QWidget* parent)
    : QFontDialog(parent), start_(start) {
    setObjectName(QStringLiteral("CommonDialog2"));
    setWindowTitle(title);
    setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);

    // No effects: underline and strikeout are not part of a printed element's font.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
    // The sample shared its rows with the effects; alone it needs room for a line of a large size.
    if (auto* sample = findChild<QLineEdit*>(kSampleName))
        sample->setMinimumHeight(sample->fontMetrics().height() * 4);
    if (auto* buttons = findChild<QDialogButtonBox*>()) okButton_ = buttons->button(QDialogButtonBox::Ok);

    takeOverSize();

    // A face the system knows only through a substitute (Arial, Courier New, Lucida Console) opens on
    // the substitute it prints in.
    QFont font(QFontInfo(QFont(PrintFace(start.name))).family());
    font.setPointSizeF(start.size > 0 ? start.size : 10);
    font.setBold(start.bold);
    font.setItalic(start.italic);
    setCurrentFont(font);
    startFamily_ = currentFont().family();

    connect(this, &QFontDialog::currentFontChanged, this, &PrinterFontDialog::showSize);
    if (sizeEdit_) sizeEdit_->setText(FontSizeText(start.size > 0 ? start.size : 10));
    showSize();
}

// The chooser keeps sizes as whole points and rewrites its size box whenever the face or style
// changes. Its size box and list give way to ours, in the same places, which keep the size as
// typed; the sample is shown in that size.
void PrinterFontDialog::takeOverSize() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    QLineEdit* theirEdit = nullptr;
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->validator()) theirEdit = edit;
    if (!grid || !theirEdit || grid->indexOf(theirEdit) < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(theirEdit), &row, &column, &rows, &columns);
    QLayoutItem* below = grid->itemAtPosition(row + 1, column);
    auto* theirList = below ? qobject_cast<QListView*>(below->widget()) : nullptr;
    if (!theirList) return;

    sizeEdit_ = new QLineEdit(this);
    sizeEdit_->setObjectName(QStringLiteral("sizeEdit"));
    auto* validator = new QDoubleValidator(MinSize, MaxSize, 2, sizeEdit_);
    validator->setNotation(QDoubleValidator::StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);  // a comma is no part of a size
    validator->setLocale(c);
    sizeEdit_->setValidator(validator);
    sizeEdit_->installEventFilter(this);
    sizeList_ = new QListWidget(this);
    sizeList_->setObjectName(QStringLiteral("sizeList"));
    for (int points : QFontDatabase::standardSizes()) sizeList_->addItem(QString::number(points));
    grid->addWidget(sizeEdit_, row, column);
    grid->addWidget(sizeList_, row + 1, column);
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == theirEdit) label->setBuddy(sizeEdit_);
    setTabOrder(theirList, sizeEdit_);
    setTabOrder(sizeEdit_, sizeList_);
    theirEdit->hide();
    theirList->hide();

    connect(sizeEdit_, &QLineEdit::textChanged, this, &PrinterFontDialog::sizeTyped);
    connect(sizeList_, &QListWidget::currentRowChanged, this, &PrinterFontDialog::sizePicked);
}

void PrinterFontDialog::sizeTyped(const QString& text) {
    // The list follows the box: its entry when there is one.
    const QList<QListWidgetItem*> same = sizeList_->findItems(text.trimmed(), Qt::MatchExactly);
    {
        const QSignalBlocker block(sizeList_);
        if (same.isEmpty()) {
            sizeList_->setCurrentRow(-1);
            sizeList_->clearSelection();
        } else {
            sizeList_->setCurrentItem(same.first());
            sizeList_->scrollToItem(same.first());
        }
    }
    showSize();
}

void PrinterFontDialog::sizePicked() {
    if (QListWidgetItem* item = sizeList_->currentItem()) sizeEdit_->setText(item->text());
}

void PrinterFontDialog::showSize() {
    if (!sizeEdit_) return;
    const double size = sizeOf(sizeEdit_->text());
    auto* sample = findChild<QLineEdit*>(kSampleName);
    if (sample && size > 0 && sample->font().pointSizeF() != size) {
        QFont f = sample->font();
        f.setPointSizeF(size);
        sample->setFont(f);
    }
    if (okButton_) okButton_->setEnabled(sizeAcceptable());
}

bool PrinterFontDialog::sizeAcceptable() const {
    if (!sizeEdit_) return true;
    const double size = sizeOf(sizeEdit_->text());
    return size >= MinSize && size <= MaxSize;
}

FontChoice PrinterFontDialog::choice() const {
    const QFont f = currentFont();
    FontChoice c;
    c.name = f.family() == startFamily_ ? start_.name : f.family();
    c.size = sizeEdit_ ? sizeOf(sizeEdit_->text()) : f.pointSizeF();
    c.bold = f.bold();
    c.italic = f.italic();
    return c;
}

void PrinterFontDialog::SetRoomCheck(UserIo* io, std::function<bool(double size)> fits) {
    io_ = io;
    fits_ = std::move(fits);
}

Message PrinterFontDialog::NoRoomMessage() {
    return {.text = QStringLiteral("This size leaves no room on the page for a line of text."),
            .title = QStringLiteral("Font Error"),
            .buttons = Buttons::OK,
            .icon = Icon::None};
}

void PrinterFontDialog::done(int result) {
    // Return in a list accepts without the OK button; a size out of range is not accepted either way.
    if (result == QDialog::Accepted && !sizeAcceptable()) {
        sizeEdit_->setFocus();
        sizeEdit_->selectAll();
        return;
    }
    if (result == QDialog::Accepted && fits_ && !fits_(choice().size)) {
        if (io_) io_->Ask(NoRoomMessage());
        if (sizeEdit_) {
            sizeEdit_->setFocus();
            sizeEdit_->selectAll();
        }
        return;
    }
    QFontDialog::done(result);
}

bool PrinterFontDialog::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the size box step through the list, as in the chooser's own.
    if (watched == sizeEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(sizeList_, event);
            sizeEdit_->selectAll();
            return true;
        }
    }
    return QFontDialog::eventFilter(watched, event);
}

}  // namespace v32
