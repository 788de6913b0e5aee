#include "print/ui/PrinterDialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>


namespace v32 {

void SetPrinterDialogOptions(QPrintDialog& dialog) {
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
}

void OfferPdfFileName(QPrintDialog& dialog, const QString& path) {
    if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(path);
}

namespace {
// Print Setup keeps the printer (or PDF file), the paper, the orientation and, for a printer, the
// copies and the sides. What else the system's dialog offers would change nothing and is not shown:
// a page range (a job prints whole), page margins (the Margins dialog sets the program's), pages per
// sheet, colour or grey (Print Colors decides), page order and the printer's job options. Copies are disabled while the output
// is a PDF file; the dialog itself disables two-sided printing then.
class SetupOptionsFilter : public QObject {
public:
    // startOnPdf: the stored choice is a PDF file, which the dialog would not select by itself when the
    // system has a default printer.
    SetupOptionsFilter(QPrintDialog& dialog, bool startOnPdf, const QPageLayout& layout)
        : QObject(&dialog), dialog_(dialog), startOnPdf_(startOnPdf), layout_(layout) {
        dialog.installEventFilter(this);
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            connect(printers, &QComboBox::currentIndexChanged, this, [this] { followDestination(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            hide(dialog_, {"gbPrintRange", "colorMode", "reverse"});
            // "Print to File (PDF)" is the list's last entry.
            if (auto* printers = dialog_.findChild<QComboBox*>(QStringLiteral("printers")); printers && startOnPdf_) {
                printers->setCurrentIndex(printers->count() - 1);
                keepStoredPage(*dialog_.printer());
            }
            startOnPdf_ = false;
            followDestination();
        } else if (watched == &dialog_ && event->type() == QEvent::ChildAdded) {
            // The Properties button's dialog is made when first asked for; it is trimmed as it shows.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
        } else if (watched != &dialog_ && event->type() == QEvent::Show) {
            propertiesShown_ = true;
            trimProperties(static_cast<QWidget*>(watched));
        }
        return false;
    }

public:
    // The paper and orientation stored. The dialog takes a printer's own default paper whenever it
    // points at one; unless the user opened Properties, where they are chosen, they stay as stored.
    void keepStoredPage(QPrinter& printer) const {
        if (propertiesShown_) return;
        printer.setPageSize(layout_.pageSize());
        printer.setPageOrientation(layout_.orientation());
    }

private:
    static void hide(QWidget& in, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto* w = in.findChild<QWidget*>(QLatin1String(name))) w->hide();
    }

    static void trimProperties(QWidget* properties) {
        if (auto* margin = properties->findChild<QWidget*>(QStringLiteral("topMargin")))
            if (QWidget* group = margin->parentWidget()) group->hide();
        hide(*properties, {"pagesPerSheetButtonGroup"});
        // Only the page's paper and orientation are kept: the printer's own option pages go.
        if (auto* tabs = properties->findChild<QTabWidget*>(QStringLiteral("tabs")))
            for (int i = 0; i < tabs->count(); ++i)
                if (!tabs->widget(i)->findChild<QWidget*>(QStringLiteral("pageSetup"))) tabs->setTabVisible(i, false);
        properties->adjustSize();
    }

    void followDestination() {
        // The dialog enables its output file field exactly when the output is a PDF file.
        const auto* file = dialog_.findChild<QLineEdit*>(QStringLiteral("filename"));
        const bool pdf = file && file->isEnabled();
        for (const char* name : {"copies", "collate"})
            if (auto* w = dialog_.findChild<QWidget*>(QLatin1String(name))) w->setEnabled(!pdf);
    }

    QPrintDialog& dialog_;
    bool startOnPdf_;
    QPageLayout layout_;
    bool propertiesShown_ = false;
};
}  // namespace

namespace {
// The program's own layout choice, a tab of the dialog: one page a sheet, or two side by side. (The
// system's own pages-per-sheet is hidden above: only a CUPS printer would follow it.)
QComboBox* addPagesPerSheet(QPrintDialog& dialog, int pagesPerSheet) {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("pagesPerSheetTab"));
    tab->setWindowTitle(QStringLiteral("Layout"));
    auto* form = new QFormLayout(tab);
    auto* pages = new QComboBox(tab);
    pages->setObjectName(QStringLiteral("pagesPerSheet"));
    pages->addItems({QStringLiteral("1"), QStringLiteral("2")});
    pages->setCurrentIndex(pagesPerSheet == 2 ? 1 : 0);
    auto* label = new QLabel(QStringLiteral("&Pages per sheet:"), tab);
    label->setBuddy(pages);
    form->addRow(label, pages);
    dialog.setOptionTabs({tab});
    return pages;
}
}  // namespace

bool ExecPrintSetupDialog(QPrinter& printer, const QString& offered, QWidget* mainWindow, int* pagesPerSheet) {
    // Read before the dialog is made: making it points the printer at the system's default printer.
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    const QString pdfFile = printer.outputFileName();
    const QPageLayout layout = printer.pageLayout();
    QPrintDialog dialog(&printer, mainWindow);
    dialog.setObjectName(QStringLiteral("PrintSetup"));
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // No page range (a job always prints whole) and no collating (not kept).
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It opens on what is stored: a PDF file stays the choice unless the user picks a printer, on the
    // paper and orientation stored.
    auto* options = new SetupOptionsFilter(dialog, pdf, layout);
    // Setup prints nothing: its button only takes the choice.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    OfferPdfFileName(dialog, pdf ? pdfFile : offered);
    QComboBox* pages = pagesPerSheet ? addPagesPerSheet(dialog, *pagesPerSheet) : nullptr;
    if (dialog.exec() != QDialog::Accepted) return false;
    options->keepStoredPage(printer);
    if (pages) *pagesPerSheet = pages->currentIndex() == 1 ? 2 : 1;
    return true;
}

}  // namespace v32
