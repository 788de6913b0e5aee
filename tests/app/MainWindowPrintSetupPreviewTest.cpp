// The File menu's Print Setup and Print Preview: where they sit, when they can be used, the printer
// dialog's choice kept in the store, and a preview that shows the job's pages and writes nothing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "NoMessageBoxes.h"
#include "PrivateCups.h"
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "print/ui/PrintPreviewDialog.h"
#include "settings/SettingsStore.h"

using v32::Command;
using v32::MainWindow;
using v32::PrintPreviewDialog;
using v32test::FolderContents;
using v32test::TempDir;
using v32test::crlf;

namespace {

// Acts on the first window of type T once it shows, while the command that opened it waits for it;
// `act` must close it. A window that never shows leaves the timer to die with the test.
template <typename T>
void whenShown(QObject* context, std::function<void(T*)> act) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(t);
                return;
            }
        }
    });
    timer->start();
}

// Closes, and counts, every message box that opens: a question where none belongs fails the test
// instead of waiting for a click forever.
struct MessageBoxCounter {
    explicit MessageBoxCounter(QObject* context) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, context, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texts << box->text();
                    box->reject();
                }
            }
        });
        timer.start();
    }
    QTimer timer;
    QStringList texts;
};

class PrintSetupPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        store("StartUp", "AutoUpdat", QStringLiteral("False"));
        projectPath = project.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Startup=\"frmMain\""}));
        project.write("frmMain.frm", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption         =   \"Main\"",
                                           "End", "Attribute VB_Name = \"frmMain\"", "Option Explicit",
                                           "Private Sub Form_Load()", "    x = 1", "End Sub",
                                           "Private Function Twice(n As Integer) As Integer", "    Twice = n * 2",
                                           "End Function", "Public Property Get Title() As String",
                                           "End Property"}));
    }
    QString settingsPath() const { return settingsDir.file("Varnel32.ini"); }
    void store(const char* section, const char* key, const QString& value) {
        v32::SettingsStore s(settingsPath());
        s.WriteSetting(v32::kAppName, QLatin1String(section), QLatin1String(key), value);
    }
    QString stored(const char* key) const {
        return v32::SettingsStore(settingsPath())
            .Value(QStringLiteral("PrintSetup"), QLatin1String(key))
            .value_or(QStringLiteral("<absent>"));
    }
    // Opens the project and shows the form's procedures; the three procedures are selected.
    void openAndSelect(MainWindow& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.OpenProjectFile(projectPath));
        w.controls().tabs->setCurrentIndex(1);
        w.controls().fileLists[0]->setCurrentRow(0);
        QListWidget* procs = w.controls().procLists[0];
        ASSERT_EQ(procs->count(), 4);  // "(declarations)" and three procedures
        for (int row = 1; row < 4; ++row) procs->item(row)->setSelected(true);
    }

    TempDir settingsDir;
    TempDir project;
    QString projectPath;
};

}  // namespace

TEST_F(PrintSetupPreviewTest, ItemsNeedAnOpenProjectAndNoJob) {
    MainWindow w(settingsPath());
    const auto& c = w.controls();
    EXPECT_EQ(c.item(v32::Command::PrintSetup)->shortcut(), QKeySequence());
    EXPECT_EQ(c.item(v32::Command::PrintPreview)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    w.OnActivate();
    EXPECT_FALSE(c.item(v32::Command::PrintSetup)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::PrintPreview)->isEnabled());

    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    // Print waits for a selection; the two items only for the project.
    EXPECT_FALSE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::PrintSetup)->isEnabled());
    EXPECT_TRUE(c.item(v32::Command::PrintPreview)->isEnabled());

    w.workspace().jobRunning = true;
    w.Sync();
    EXPECT_FALSE(c.item(v32::Command::PrintSetup)->isEnabled());
    EXPECT_FALSE(c.item(v32::Command::PrintPreview)->isEnabled());
    // Reached anyway while the job runs (a shortcut, a direct call): refused, no dialog.
    // A dialog would hold the call until the guard closed it, counted.
    NoMessageBoxes guard(&w, 20);
    w.Dispatch(Command::PrintSetup);
    w.Dispatch(Command::PrintPreview);
    EXPECT_EQ(guard.seen, 0);
    w.workspace().jobRunning = false;
    w.Sync();
    EXPECT_TRUE(c.item(v32::Command::PrintPreview)->isEnabled());
}

TEST_F(PrintSetupPreviewTest, PreviewShowsThePagesOfTheJobAndWritesNoFile) {
    MainWindow w(settingsPath());
    openAndSelect(w);
    const auto& c = w.controls();
    w.session().autoUpdate = true;  // a printed code job would offer compare files now
    const QMap<QString, QByteArray> projectFiles = FolderContents(project.path());
    const QMap<QString, QByteArray> settingsFiles = FolderContents(settingsDir.path());
    ASSERT_TRUE(c.item(v32::Command::Print)->isEnabled());
    const MessageBoxCounter boxes(&w);

    int pages = -1, widgetPages = -1, afterNext = -1;
    QString title;
    bool firstEnabled = true, nextEnabled = false;
    whenShown<PrintPreviewDialog>(&w, [&](PrintPreviewDialog* d) {
        pages = d->PageCount();
        widgetPages = d->Preview()->pageCount();
        title = d->windowTitle();
        firstEnabled = d->firstAction()->isEnabled();
        nextEnabled = d->nextAction()->isEnabled();
        d->nextAction()->trigger();
        afterNext = d->PageBox()->value();
        d->reject();
    });
    c.item(v32::Command::PrintPreview)->trigger();

    // Page per procedure: three selected procedures, three pages.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(widgetPages, 3);
    EXPECT_EQ(title, QStringLiteral("Print Preview - Demo.vbp - code"));
    EXPECT_FALSE(firstEnabled);
    EXPECT_TRUE(nextEnabled);
    EXPECT_EQ(afterNext, 2);

    EXPECT_EQ(FolderContents(project.path()), projectFiles);
    EXPECT_EQ(FolderContents(settingsDir.path()), settingsFiles);
    EXPECT_TRUE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_EQ(c.procLists[0]->selectedItems().size(), 3);
    EXPECT_EQ(c.panel1->text(), QString());
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);
    EXPECT_EQ(boxes.texts.join(QLatin1Char('\n')), QString());  // no compare file question
}

TEST_F(PrintSetupPreviewTest, PrintFromThePreviewDeliversTheJobWherePrintWould) {
    store("PrintSetup", "Destination", QStringLiteral("PDF"));
    MainWindow w(settingsPath());
    openAndSelect(w);
    const QString named = QFileInfo(projectPath).absolutePath() + QStringLiteral("/Demo-code.pdf");
    QString offered;
    whenShown<PrintPreviewDialog>(&w, [&](PrintPreviewDialog* d) {
        whenShown<QPrintDialog>(&w, [&](QPrintDialog* p) {
            if (auto* field = p->findChild<QLineEdit*>(QStringLiteral("filename"))) offered = field->text();
            p->accept();
        });
        d->printAction()->trigger();
    });
    w.Dispatch(Command::PrintPreview);
    EXPECT_EQ(offered, named);
    QFile pdf(named);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_EQ(w.controls().panel1->text(), QStringLiteral("Printed to ") + named);
    // Nothing of the dialog's temporary work is left beside it.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files),
              (QStringList{"Demo-code.pdf", "Demo.vbp", "frmMain.frm"}));
}

TEST_F(PrintSetupPreviewTest, PreviewOfTheIndexKeepsTheIndexButtonDown) {
    MainWindow w(settingsPath());
    openAndSelect(w);
    const auto& c = w.controls();
    c.tabs->setCurrentIndex(0);  // the group buttons are enabled on the Project page
    c.button(v32::Command::KindIndex)->trigger();
    ASSERT_TRUE(c.button(v32::Command::KindIndex)->isChecked());
    const MessageBoxCounter boxes(&w);
    int pages = -1;
    whenShown<PrintPreviewDialog>(&w, [&](PrintPreviewDialog* d) {
        pages = d->PageCount();
        d->reject();
    });
    w.Dispatch(Command::PrintPreview);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(c.button(v32::Command::KindIndex)->isChecked());
    EXPECT_TRUE(c.item(v32::Command::Print)->isEnabled());
    EXPECT_TRUE(c.button(v32::Command::Print)->isEnabled());
}

TEST_F(PrintSetupPreviewTest, PreviewWithNothingSelectedSaysSo) {
    MainWindow w(settingsPath());
    openAndSelect(w);
    for (QListWidgetItem* item : w.controls().procLists[0]->selectedItems()) item->setSelected(false);
    QString text, title;
    whenShown<QMessageBox>(&w, [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    int previews = 0;
    whenShown<PrintPreviewDialog>(&w, [&](PrintPreviewDialog* d) {
        ++previews;
        d->reject();
    });
    w.Dispatch(Command::PrintPreview);
    EXPECT_EQ(title, QStringLiteral("Print Preview"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("There is nothing to preview"))) << qPrintable(text);
    EXPECT_EQ(previews, 0);
}

TEST_F(PrintSetupPreviewTest, PrintSetupCancelStoresNothingAndOkStoresTheChoice) {
    // Start on a PDF file, whatever printers this machine has.
    store("PrintSetup", "Destination", QStringLiteral("PDF"));
    store("PrintSetup", "Orientation", QStringLiteral("Landscape"));
    MainWindow w(settingsPath());
    openAndSelect(w);
    const QString named = QFileInfo(projectPath).absolutePath() + QStringLiteral("/Demo-code.pdf");

    QString title, shownFile;
    bool startsLandscape = false;
    whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) {
        title = d->windowTitle();
        startsLandscape = d->printer()->pageLayout().orientation() == QPageLayout::Landscape;
        if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("filename"))) shownFile = field->text();
        d->printer()->setPageOrientation(QPageLayout::Portrait);
        d->reject();
    });
    w.Dispatch(Command::PrintSetup);
    EXPECT_EQ(title, QStringLiteral("Print Setup"));
    EXPECT_TRUE(startsLandscape);
    EXPECT_EQ(shownFile, named);
    EXPECT_EQ(stored("Orientation"), QStringLiteral("Landscape"));  // Cancel stores nothing
    EXPECT_EQ(stored("Copies"), QStringLiteral("<absent>"));

    // OK on the offered file keeps the named-after-the-project rule.
    whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) { d->accept(); });
    w.Dispatch(Command::PrintSetup);
    EXPECT_EQ(stored("Destination"), QStringLiteral("PDF"));
    EXPECT_EQ(stored("PdfFile"), QString());
    EXPECT_EQ(stored("Orientation"), QStringLiteral("Landscape"));
    EXPECT_EQ(stored("Copies"), QStringLiteral("1"));
    EXPECT_FALSE(QFileInfo::exists(named));

    // A file the user names is kept.
    const QString own = project.file("listing.pdf");
    whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) {
        if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("filename"))) field->setText(own);
        d->accept();
    });
    w.Dispatch(Command::PrintSetup);
    EXPECT_EQ(stored("PdfFile"), own);
    EXPECT_FALSE(QFileInfo::exists(own));
}

// "Pages per sheet" is Print Setup's own: it opens on the stored choice, with the paper standing as
// a page stands on it (not turned for the sheet), and OK stores what was chosen, Cancel nothing.
TEST_F(PrintSetupPreviewTest, PagesPerSheetOpensOnTheStoredChoiceAndOkStoresIt) {
    store("PrintSetup", "Destination", QStringLiteral("PDF"));
    store("PrintSetup", "PagesPerSheet", QStringLiteral("2"));
    MainWindow w(settingsPath());
    openAndSelect(w);
    struct Step {
        int choose;  // the index to choose: 0 is "1", 1 is "2"
        bool ok;
        const char* stored;
    } steps[] = {{0, false, "2"}, {0, true, "1"}, {1, true, "2"}};
    for (const Step& step : steps) {
        QString shownChoice;
        bool upright = false;
        whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) {
            auto* pages = d->findChild<QComboBox*>(QStringLiteral("pagesPerSheet"));
            ASSERT_NE(pages, nullptr);
            shownChoice = pages->currentText();
            upright = d->printer()->pageLayout().orientation() == QPageLayout::Portrait;
            pages->setCurrentIndex(step.choose);
            step.ok ? d->accept() : d->reject();
        });
        const QString before = stored("PagesPerSheet");
        w.Dispatch(Command::PrintSetup);
        EXPECT_EQ(shownChoice, before);
        EXPECT_TRUE(upright);
        EXPECT_EQ(stored("PagesPerSheet"), QLatin1String(step.stored));
        EXPECT_EQ(stored("Orientation"), step.ok ? QStringLiteral("Portrait") : QStringLiteral("<absent>"));
    }
}

namespace {

// Print Setup offers only what it keeps: with a PDF file as the output, copies are disabled (and
// two-sided printing, by the dialog itself); a page range, colour or grey, page order, page margins,
// pages per sheet and the printer's job options are not shown at all.
TEST_F(PrintSetupPreviewTest, PrintSetupShowsOnlyWhatItKeeps) {
    store("PrintSetup", "Destination", QStringLiteral("PDF"));
    MainWindow w(settingsPath());
    openAndSelect(w);

    QStringList shown;       // what of the dialog shows and can be used
    QStringList properties;  // what the Properties dialog shows
    whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) {
        auto state = [d](const char* name) {
            const QWidget* x = d->findChild<QWidget*>(QLatin1String(name));
            if (!x) return QStringLiteral("%1 missing").arg(QLatin1String(name));
            return QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(name), x->isHidden() ? "hidden" : "shown", x->isEnabled() ? "enabled" : "disabled");
        };
        for (const char* name : {"copies", "collate", "duplexLong", "gbPrintRange", "colorMode", "reverse"})
            shown << state(name);
        auto* button = d->findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(button, nullptr);
        QTimer::singleShot(50, d, [&, d] {
            for (QDialog* p : d->findChildren<QDialog*>()) {
                if (!p->isVisible()) continue;
                const QWidget* margin = p->findChild<QWidget*>(QStringLiteral("topMargin"));
                const QWidget* perSheet = p->findChild<QWidget*>(QStringLiteral("pagesPerSheetButtonGroup"));
                const QWidget* paper = p->findChild<QWidget*>(QStringLiteral("pageSizeCombo"));
                const QWidget* landscape = p->findChild<QWidget*>(QStringLiteral("landscape"));
                properties << QStringLiteral("margins %1").arg(margin && margin->isVisible() ? "shown" : "hidden")
                           << QStringLiteral("per sheet %1").arg(perSheet && perSheet->isVisible() ? "shown" : "hidden")
                           << QStringLiteral("paper %1").arg(paper && paper->isVisible() ? "shown" : "hidden")
                           << QStringLiteral("orientation %1").arg(landscape && landscape->isVisible() ? "shown" : "hidden");
                if (auto* tabs = p->findChild<QTabWidget*>(QStringLiteral("tabs"))) {
                    int visible = 0;
                    for (int i = 0; i < tabs->count(); ++i) visible += tabs->isTabVisible(i) ? 1 : 0;
                    properties << QStringLiteral("tabs %1").arg(visible);
                }
                p->reject();
            }
            d->reject();
        });
        button->click();
    });
    w.Dispatch(Command::PrintSetup);

    EXPECT_EQ(shown.join(", ").toStdString(),
              "copies shown disabled, collate hidden disabled, duplexLong shown disabled, gbPrintRange hidden enabled, "
              "colorMode hidden enabled, reverse hidden enabled");
    EXPECT_EQ(properties.join(", ").toStdString(),
              "margins hidden, per sheet hidden, paper shown, orientation shown, tabs 1");
}

}  // namespace

namespace {

// Print Setup opens on the destination stored, with a CUPS default printer present: a PDF file
// stored shows "Print to File (PDF)", a printer stored shows that printer, and OK without a change
// keeps the destination, the paper and the orientation stored. The printer is the default queue of a
// scheduler the test starts itself, which the case below reaches in a process of its own (the
// system's printer list is read once in a process).
TEST(PrintSetupWithAPrinter, OpensOnTheStoredDestination) {
    v32test::PrivateCups cups;
    if (!cups.unavailable().isEmpty()) GTEST_SKIP() << qPrintable(cups.unavailable());
    QProcess child;
    v32test::StartChildCase(child, QStringLiteral("PrintSetupPreviewTest.DISABLED_OpensOnTheStoredDestination"),
                            cups.environment());
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();
}

TEST_F(PrintSetupPreviewTest, DISABLED_OpensOnTheStoredDestination) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("Test"));
    for (const char* destination : {"PDF", "Test", ""}) {
        SCOPED_TRACE(destination);
        store("PrintSetup", "Destination", QLatin1String(destination));
        store("PrintSetup", "PaperSize", QStringLiteral("Letter"));
        store("PrintSetup", "Orientation", QStringLiteral("Landscape"));
        MainWindow w(settingsPath());
        openAndSelect(w);
        QString shown;
        bool fileField = false;
        whenShown<QPrintDialog>(&w, [&](QPrintDialog* d) {
            if (auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"))) shown = printers->currentText();
            if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("filename"))) fileField = field->isEnabled();
            d->accept();
        });
        w.Dispatch(Command::PrintSetup);
        const bool pdf = QLatin1String(destination) == QLatin1String("PDF");
        EXPECT_EQ(fileField, pdf);
        if (pdf) {
            EXPECT_TRUE(shown.contains(QStringLiteral("PDF"))) << qPrintable(shown);
        } else {
            EXPECT_EQ(shown, QStringLiteral("Test"));
        }
        // OK without a change keeps what was stored (no printer named is the default printer).
        EXPECT_EQ(stored("Destination"), pdf ? QStringLiteral("PDF") : QStringLiteral("Test"));
        EXPECT_EQ(stored("PaperSize"), QStringLiteral("Letter"));
        EXPECT_EQ(stored("Orientation"), QStringLiteral("Landscape"));
        EXPECT_EQ(stored("PdfFile"), QString());
    }
}

}  // namespace
