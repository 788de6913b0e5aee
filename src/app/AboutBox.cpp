/*
 * Builds the whole About window in its constructor, from fixed positions in twips that are
 * converted for this widget. The version texts are copied into labels, and nothing is refreshed
 * later. The window deletes itself once closed, so whoever keeps a pointer to it needs one that
 * notices, such as QPointer.
 */
#include "app/AboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/ui/Icons.h"
#include "app/VersionInfo.h"
#include "common/ui/WindowHelpers.h"

namespace v32 {

namespace {
QLabel* placedLabel(QWidget* parent, const char* name, const QRect& place, Qt::Alignment align) {
    // The parent owns the label, so nothing here deletes it.
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(align);
    return label;
}
}  // namespace

AboutBox::AboutBox(const VersionInfo& info, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // Laid out for the classic 8-point dialog font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    // In twips of 1/1440 inch, 3750 by 3330 comes to 250 by 222 pixels at 96 dpi.
    setFixedSize(TwipsX(this, DesignWidth), TwipsY(this, DesignHeight));

    icon_ = placedLabel(this, "imgAppIcon", TwipsRect(this, 60, 60, 615, 555), Qt::AlignCenter);
    // The main window's own icon wins; the program icon serves when there is no main window or it
    // has no icon.
    const QIcon icon = mainWindow && !mainWindow->windowIcon().isNull() ? mainWindow->windowIcon() : ProgramIcon();
    // The pixmap is asked for at the label's size, so the label must have its geometry by now.
    icon_->setPixmap(icon.pixmap(icon_->size()));

    title_ = placedLabel(this, "Label1", TwipsRect(this, 960, 60, 2655, 375), Qt::AlignLeft | Qt::AlignVCenter);
    // Copied from the small font, so only the size differs.
    QFont big = small;
    big.setPointSizeF(13.5);
    title_->setFont(big);
    title_->setText(info.ProductName);

    versionLine_ = placedLabel(this, "Label2", TwipsRect(this, 960, 420, 2655, 195), Qt::AlignLeft | Qt::AlignVCenter);
    versionLine_->setText(VersionLine(info));

    description_ = placedLabel(this, "Label3", TwipsRect(this, 240, 780, 3255, 285), Qt::AlignCenter);
    description_->setText(info.FileDescription);

    notice_ = placedLabel(this, "Label6", TwipsRect(this, 120, 1710, 3495, 405), Qt::AlignCenter);
    notice_->setWordWrap(true);
    notice_->setText(info.LegalTrademarks);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setGeometry(TwipsRect(this, 2730, 2940, 855, 315));
    okButton_->setDefault(true);
    okButton_->setAutoDefault(true);
    // accept() also honours WA_DeleteOnClose, so OK deletes the window just as the title bar's
    // close button does.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last, when the window has its final size.
    CenterOnMain(this, mainWindow);
}

}  // namespace v32
