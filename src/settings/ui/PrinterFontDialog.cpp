#include "settings/ui/PrinterFontDialog.h"

#include <cmath>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace v32 {

namespace {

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

    // The size box is the one line edit with a validator; it takes fractions from now on.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->validator()) sizeEdit_ = edit;
    if (sizeEdit_) {
        auto* validator = new QDoubleValidator(MinSize, MaxSize, 2, sizeEdit_);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(QLocale::c());
        sizeEdit_->setValidator(validator);
        // The chooser reads the box as whole points and writes it back whenever the face or style
        // changes; this dialog keeps the size itself and puts it back (fontShown).
        disconnect(sizeEdit_, &QLineEdit::textChanged, this, nullptr);
        connect(sizeEdit_, &QLineEdit::textChanged, this, &PrinterFontDialog::sizeTyped);
    }
    // No effects: underline and strikeout are not part of a printed element's font.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
    if (auto* buttons = findChild<QDialogButtonBox*>()) okButton_ = buttons->button(QDialogButtonBox::Ok);
    // The sample shared its rows with the effects; alone it needs room for a line of a large size.
    if (auto* sample = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit")))
        sample->setMinimumHeight(sample->fontMetrics().height() * 4);

    // A face the system knows only through a substitute (Arial, Courier New) opens on that substitute.
    QFont font(QFontInfo(QFont(start.name)).family());
    font.setPointSizeF(start.size > 0 ? start.size : 10);
    font.setBold(start.bold);
    font.setItalic(start.italic);
    setCurrentFont(font);
    startFamily_ = currentFont().family();

    sizeText_ = FontSizeText(start.size);
    connect(this, &QFontDialog::currentFontChanged, this, &PrinterFontDialog::fontShown);
    fontShown();
}

void PrinterFontDialog::sizeTyped(const QString& text) {
    sizeText_ = text;
    fontShown();
}

void PrinterFontDialog::fontShown() {
    if (!sizeEdit_) return;
    // Whenever the chooser rewrites the size box (a new face or style), the size the user chose is
    // put back, and the sample shows it.
    if (sizeEdit_->text() != sizeText_) {
        const QSignalBlocker block(sizeEdit_);
        sizeEdit_->setText(sizeText_);
    }
    if (auto* sample = findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        const double size = sizeOf(sizeText_);
        if (size > 0 && sample->font().pointSizeF() != size) {
            QFont f = sample->font();
            f.setPointSizeF(size);
            sample->setFont(f);
        }
    }
    if (okButton_) okButton_->setEnabled(sizeAcceptable());
}

bool PrinterFontDialog::sizeAcceptable() const {
    if (!sizeEdit_) return true;
    const double size = sizeOf(sizeText_);
    return size >= MinSize && size <= MaxSize;
}

FontChoice PrinterFontDialog::choice() const {
    const QFont f = currentFont();
    FontChoice c;
    c.name = f.family() == startFamily_ ? start_.name : f.family();
    c.size = sizeEdit_ ? sizeOf(sizeText_) : f.pointSizeF();
    c.bold = f.bold();
    c.italic = f.italic();
    return c;
}

void PrinterFontDialog::done(int result) {
    // Return in a list accepts without the OK button; a size out of range is not accepted either way.
    if (result == QDialog::Accepted && !sizeAcceptable()) {
        if (sizeEdit_) {
            sizeEdit_->setFocus();
            sizeEdit_->selectAll();
        }
        return;
    }
    QFontDialog::done(result);
}

}  // namespace v32
