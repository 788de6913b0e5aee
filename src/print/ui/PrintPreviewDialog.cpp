/*
 * Shows a print job's pages in a Qt preview widget under a toolbar for paging, zooming and
 * printing. The caller connects to paintRequested and then calls UpdatePages(), which has the job
 * drawn once and refreshes the toolbar. The page buttons and the number box go through goTo();
 * both it and the widget's previewChanged signal end in showPosition(), which sets the controls
 * from the widget's state. Nothing is printed here: a confirmed printer dialog sets up the shared
 * printer_ and ends the preview as accepted, leaving the output to the caller.
 */
#include "print/ui/PrintPreviewDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/Icons.h"
#include "common/ui/WindowHelpers.h"
#include "print/ui/PrinterDialog.h"

namespace v32 {

namespace {
// A theme icon where the desktop has one, else the style's own; every action also shows its text, so
// the toolbar reads well with no icon at all.
QIcon actionIcon(const QWidget* w, const char* themeName,
                 QStyle::StandardPixmap fallback = QStyle::SP_CustomBase) {
    // SP_CustomBase stands for no fallback: if the theme lacks the icon too, the result is null
    // and the button shows its caption.
    const QIcon own = fallback == QStyle::SP_CustomBase ? QIcon() : w->style()->standardIcon(fallback);
    return QIcon::fromTheme(QLatin1String(themeName), own);
}
}  // namespace

PrintPreviewDialog::PrintPreviewDialog(QPrinter* printer, const QString& offeredPdf, QWidget* mainWindow)
    : QDialog(mainWindow), printer_(printer), offeredPdf_(offeredPdf), preview_(new QPrintPreviewWidget(printer, this)) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(printer->docName().isEmpty() ? QStringLiteral("Print Preview")
                                                : QStringLiteral("Print Preview - ") + printer->docName());
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setModal(true);
    preview_->setObjectName(QStringLiteral("PreviewPages"));
    preview_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        // Only UpdatePages() lays the pages out: a request from the widget itself (its first show)
        // would run the whole job again.
        if (painting_) emit paintRequested(p);
    });
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewDialog::showPosition);

    buildToolbar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(preview_, 1);

    // Most of the screen: a page of code is tall.
    QSize size(900, 760);
    if (const QScreen* s = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = s->availableGeometry();
        // With 800 x 600 available the window becomes 720 x 540; with 1920 x 1040 the limits are
        // 1728 x 936, so it stays 900 x 760.
        size = QSize(qMin(size.width(), room.width() * 9 / 10), qMin(size.height(), room.height() * 9 / 10));
    }
    resize(size);
    CenterOnMain(this, mainWindow);
    // Needs the controls made in buildToolbar(); with no pages laid out yet it disables paging and
    // printing.
    showPosition();
}

void PrintPreviewDialog::buildToolbar() {
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("PreviewToolbar"));
    toolbar_->setIconSize(QSize(16, 16));
    // A picture alone where there is one (the tool tip names it), the caption where there is none.
    auto add = [this](const char* name, const QString& text, const QIcon& icon, const QKeySequence& key,
                      Qt::ToolButtonStyle withIcon = Qt::ToolButtonIconOnly) {
        QAction* a = toolbar_->addAction(icon, text);
        // The button exists only once the action is in the toolbar, so its style is set after
        // addAction().
        if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(a)))
            button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : withIcon);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setToolTip(key.isEmpty() ? text
                                    : QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        addAction(a);  // shortcuts work wherever the focus is in the dialog
        return a;
    };

    first_ = add("actFirstPage", QStringLiteral("First"), actionIcon(this, "go-first", QStyle::SP_MediaSkipBackward),
                 QKeySequence(Qt::CTRL | Qt::Key_Home));
    previous_ = add("actPreviousPage", QStringLiteral("Previous"),
                    actionIcon(this, "go-previous", QStyle::SP_ArrowLeft), QKeySequence(Qt::Key_PageUp));
    pageBox_ = new QSpinBox(toolbar_);
    pageBox_->setObjectName(QStringLiteral("PageNumber"));
    pageBox_->setAccelerated(true);
    // With tracking off, typing 12 goes straight to page 12 on Enter or loss of focus, not to page
    // 1 first.
    pageBox_->setKeyboardTracking(false);
    pageBox_->setToolTip(QStringLiteral("Page shown"));
    toolbar_->addWidget(pageBox_);
    pageOf_ = new QLabel(toolbar_);
    pageOf_->setObjectName(QStringLiteral("PageCount"));
    pageOf_->setContentsMargins(4, 0, 4, 0);
    toolbar_->addWidget(pageOf_);
    next_ = add("actNextPage", QStringLiteral("Next"), actionIcon(this, "go-next", QStyle::SP_ArrowRight),
                QKeySequence(Qt::Key_PageDown));
    last_ = add("actLastPage", QStringLiteral("Last"), actionIcon(this, "go-last", QStyle::SP_MediaSkipForward),
                QKeySequence(Qt::CTRL | Qt::Key_End));
    toolbar_->addSeparator();
    zoomOut_ = add("actZoomOut", QStringLiteral("Zoom Out"), actionIcon(this, "zoom-out"), QKeySequence::ZoomOut);
    zoomIn_ = add("actZoomIn", QStringLiteral("Zoom In"), actionIcon(this, "zoom-in"), QKeySequence::ZoomIn);
    fitWidth_ = add("actFitWidth", QStringLiteral("Fit Width"), actionIcon(this, "zoom-fit-width"), QKeySequence());
    fitPage_ = add("actFitPage", QStringLiteral("Whole Page"), actionIcon(this, "zoom-fit-best"), QKeySequence());
    auto* fit = new QActionGroup(this);
    // ExclusiveOptional lets both be unchecked, the state after zooming by hand; a plain exclusive
    // group would keep one checked.
    fit->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : {fitWidth_, fitPage_}) {
        a->setCheckable(true);
        fit->addAction(a);
    }
    // Matches the FitToWidth mode set in the constructor, since setChecked() does not trigger the
    // action.
    fitWidth_->setChecked(true);
    toolbar_->addSeparator();
    print_ = add("actPrint", QStringLiteral("Print..."), ImageListIcon(10), QKeySequence::Print,
                 Qt::ToolButtonTextBesideIcon);
    close_ = add("actClose", QStringLiteral("Close"), QIcon(), QKeySequence());

    connect(first_, &QAction::triggered, this, [this] { goTo(1); });
    connect(previous_, &QAction::triggered, this, [this] { goTo(CurrentPage() - 1); });
    connect(next_, &QAction::triggered, this, [this] { goTo(CurrentPage() + 1); });
    connect(last_, &QAction::triggered, this, [this] { goTo(PageCount()); });
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) { goTo(page); });
    connect(zoomIn_, &QAction::triggered, this, [this] {
        // A manual zoom leaves both fit modes, so neither button may stay checked.
        fitWidth_->setChecked(false);
        fitPage_->setChecked(false);
        // Zooming out divides by the same 1.25, so 100% goes to 125% and back.
        preview_->zoomIn(1.25);
    });
    connect(zoomOut_, &QAction::triggered, this, [this] {
        fitWidth_->setChecked(false);
        fitPage_->setChecked(false);
        preview_->zoomOut(1.25);
    });
    connect(fitWidth_, &QAction::triggered, this, [this] {
        // Clicking the checked button unchecks it in an optional group; setting it again keeps it
        // on while the fit applies.
        fitWidth_->setChecked(true);
        preview_->fitToWidth();
    });
    connect(fitPage_, &QAction::triggered, this, [this] {
        fitPage_->setChecked(true);
        preview_->fitInView();
    });
    connect(print_, &QAction::triggered, this, &PrintPreviewDialog::printPages);
    connect(close_, &QAction::triggered, this, &QDialog::reject);
}

void PrintPreviewDialog::UpdatePages() {
    // updatePreview() emits the widget's paintRequested before it returns, so the flag is up just
    // for this request.
    painting_ = true;
    preview_->updatePreview();
    painting_ = false;
    showPosition();
}

int PrintPreviewDialog::PageCount() const { return preview_->pageCount(); }

int PrintPreviewDialog::CurrentPage() const { return preview_->currentPage(); }

void PrintPreviewDialog::goTo(int page) {
    // Without pages the upper bound below would be 0, less than the lower bound of 1.
    if (PageCount() < 1) return;
    // A request for page 0 gives 1, and page 9 of 5 gives 5.
    preview_->setCurrentPage(qBound(1, page, PageCount()));
    showPosition();
}

void PrintPreviewDialog::showPosition() {
    const int count = PageCount();
    const int current = CurrentPage();
    {
        // setRange() and setValue() could emit valueChanged and call goTo() again, so the box's
        // signals are blocked until this scope ends.
        const QSignalBlocker block(pageBox_);
        // Without pages the range is 0 to 0, so the box shows 0 whatever the widget reports as
        // current.
        pageBox_->setRange(count > 0 ? 1 : 0, count);
        pageBox_->setValue(current);
    }
    pageBox_->setEnabled(count > 1);
    pageOf_->setText(QStringLiteral("of %1").arg(count));
    // Of the four paging buttons, page 1 of 3 leaves Next and Last enabled, and page 3 leaves
    // First and Previous.
    first_->setEnabled(current > 1);
    previous_->setEnabled(current > 1);
    next_->setEnabled(current < count);
    last_->setEnabled(current < count);
    print_->setEnabled(count > 0);
}

void PrintPreviewDialog::printPages() {
    QPrintDialog dialog(printer_, this);
    // The options and the offered file name must be in place before exec() shows the dialog.
    // Cancelling there leaves the preview open.
    SetPrinterDialogOptions(dialog);
    if (printer_->outputFormat() == QPrinter::NativeFormat) OfferPdfFileName(dialog, offeredPdf_);
    if (dialog.exec() == QDialog::Accepted) accept();
}

}  // namespace v32
