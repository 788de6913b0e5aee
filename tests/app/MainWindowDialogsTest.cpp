// The main window opening and closing the settings dialogs: the Options items, toolbar buttons 14
// and 15, one dialog of each kind at a time, closing with the main window, and the Fonts command
// through its font dialog.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "settings/SettingsStore.h"
#include "settings/ui/HdrFtrDialog.h"
#include "settings/ui/MarginsDialog.h"
#include "settings/ui/ColorSwatch.h"
#include "settings/ui/PrintColorsDialog.h"
#include "settings/ui/PrinterFontDialog.h"
#include "NoMessageBoxes.h"

using v32::Command;
using v32::MainWindow;
using v32test::TempDir;

namespace {

class MainWindowDialogsTest : public ::testing::Test {
protected:
    QString settingsPath() const { return settingsDir.file("conf/Varnel32.ini"); }
    std::optional<QString> stored(const char* section, const char* key) const {
        return v32::SettingsStore(settingsPath()).Value(QLatin1String(section), QLatin1String(key));
    }
    // Visible windows of ours with this name: a dialog is never open twice.
    static int shown(const char* name) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name)) ++n;
        return n;
    }
    TempDir settingsDir;
};

TEST_F(MainWindowDialogsTest, OptionsItemsOpenEachDialogOnce) {
    MainWindow w(settingsPath());
    w.show();
    w.controls().item(v32::Command::HdrFtr)->trigger();
    v32::HdrFtrDialog* hf = w.hdrFtrDialog();
    ASSERT_NE(hf, nullptr);
    EXPECT_TRUE(hf->isVisible());
    EXPECT_EQ(hf->parentWidget(), &w);
    // Centred over the main window (to within its frame, which is known only once it shows).
    EXPECT_LE((hf->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 8);

    // Brought forward with its unsaved edits, never opened a second time.
    hf->controls().lines[0]->setText("unsaved");
    w.controls().item(v32::Command::HdrFtr)->trigger();
    EXPECT_EQ(w.hdrFtrDialog(), hf);
    EXPECT_EQ(hf->controls().lines[0]->text(), "unsaved");
    EXPECT_EQ(shown("vrnhf32"), 1);

    // The menu item of the other dialog leaves this one open.
    w.controls().item(v32::Command::Margins)->trigger();
    w.controls().item(v32::Command::Margins)->trigger();
    ASSERT_NE(w.marginsDialog(), nullptr);
    EXPECT_EQ(shown("vrnmrg32"), 1);
    EXPECT_EQ(w.hdrFtrDialog(), hf);
    EXPECT_TRUE(hf->isVisible());
}

// Opened together from the Options menu, in either order, the second opens beside the first.
TEST_F(MainWindowDialogsTest, HeaderFooterAndMarginsOpenedTogetherDoNotCoverEachOther) {
    for (bool headerFirst : {true, false}) {
        SCOPED_TRACE(headerFirst);
        MainWindow w(settingsPath());
        w.show();
        QAction* first = headerFirst ? w.controls().item(v32::Command::HdrFtr) : w.controls().item(v32::Command::Margins);
        QAction* second = headerFirst ? w.controls().item(v32::Command::Margins) : w.controls().item(v32::Command::HdrFtr);
        first->trigger();
        QWidget* opened = headerFirst ? static_cast<QWidget*>(w.hdrFtrDialog()) : w.marginsDialog();
        ASSERT_NE(opened, nullptr);
        const QRect firstPlace = opened->frameGeometry();
        second->trigger();
        ASSERT_NE(w.hdrFtrDialog(), nullptr);
        ASSERT_NE(w.marginsDialog(), nullptr);
        EXPECT_FALSE(w.hdrFtrDialog()->frameGeometry().intersects(w.marginsDialog()->frameGeometry()));
        EXPECT_EQ(opened->frameGeometry(), firstPlace) << "the first stays where it was";
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.marginsDialog()->frameGeometry()));
        EXPECT_TRUE(w.screen()->availableGeometry().contains(w.hdrFtrDialog()->frameGeometry()));
    }
}

// Buttons 14 and 15 first close the other dialog without saving.
TEST_F(MainWindowDialogsTest, ToolbarButtonsCloseTheOtherDialogWithoutSaving) {
    MainWindow w(settingsPath());
    w.show();
    w.Dispatch(Command::Margins);
    w.marginsDialog()->controls().marginBoxes[0]->setText("0.5");
    w.controls().button(v32::Command::SetHdrFtr)->trigger();
    EXPECT_EQ(w.marginsDialog(), nullptr);
    EXPECT_EQ(shown("vrnmrg32"), 0);
    ASSERT_NE(w.hdrFtrDialog(), nullptr);
    EXPECT_FALSE(stored("Printer", "LMrgn"));

    w.hdrFtrDialog()->controls().lines[1]->setText("dropped");
    w.controls().button(v32::Command::SetMargins)->trigger();
    EXPECT_EQ(w.hdrFtrDialog(), nullptr);
    ASSERT_NE(w.marginsDialog(), nullptr);
    EXPECT_FALSE(stored("Printer", "HdrLn2"));
    // The margins dialog opened afresh from the store: the dropped edit is gone, the margin that
    // prints shows.
    EXPECT_EQ(w.marginsDialog()->controls().marginBoxes[0]->text(), "0.8");

    // Pressing the button of the dialog that is open only brings it forward.
    w.marginsDialog()->controls().marginBoxes[1]->setText("0.25");
    w.controls().button(v32::Command::SetMargins)->trigger();
    EXPECT_EQ(w.marginsDialog()->controls().marginBoxes[1]->text(), "0.25");
    EXPECT_EQ(shown("vrnmrg32"), 1);
}

TEST_F(MainWindowDialogsTest, ADialogClosedByItsCloseBoxOpensAfreshFromTheStore) {
    MainWindow w(settingsPath());
    w.show();
    w.ShowHdrFtrDialog();
    w.hdrFtrDialog()->controls().lines[0]->setText("typed, then closed");
    w.hdrFtrDialog()->close();
    EXPECT_EQ(w.hdrFtrDialog(), nullptr);
    w.ShowHdrFtrDialog();
    EXPECT_EQ(w.hdrFtrDialog()->controls().lines[0]->text(), "");
    EXPECT_EQ(shown("vrnhf32"), 1);

    // What Save and Quit stored is what the next dialog shows.
    w.hdrFtrDialog()->controls().lines[0]->setText("saved");
    w.hdrFtrDialog()->ToolbarClick(2);
    EXPECT_EQ(w.hdrFtrDialog(), nullptr);
    w.ShowHdrFtrDialog();
    EXPECT_EQ(w.hdrFtrDialog()->controls().lines[0]->text(), "saved");
    QCoreApplication::processEvents();  // the closed ones are deleted
    EXPECT_EQ(w.findChildren<v32::HdrFtrDialog*>().size(), 1);
}

TEST_F(MainWindowDialogsTest, ClosingTheMainWindowClosesBothDialogs) {
    MainWindow w(settingsPath());
    w.show();
    w.Dispatch(Command::HdrFtr);
    w.Dispatch(Command::Margins);
    // Nothing changed: no question.
    NoMessageBoxes none(&w);
    w.close();
    EXPECT_EQ(none.seen, 0);
    EXPECT_EQ(shown("vrnhf32"), 0);
    EXPECT_EQ(shown("vrnmrg32"), 0);
    EXPECT_FALSE(stored("Printer", "HdrLn1"));
    EXPECT_FALSE(stored("Printer", "LMrgn"));
}

// Presses `button` on each message box that opens, recording its title and text.
struct AnswerBoxes {
    AnswerBoxes(QObject* context, QMessageBox::StandardButton button) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, context, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(button)) return;
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(button)->click();
        });
        timer.start();
    }
    QTimer timer;
    QStringList seen;
};

// A change left unsaved in a settings dialog is asked about when the program ends: Save stores it
// and ends, Discard ends without it, Cancel keeps the program running with the change in place.
TEST_F(MainWindowDialogsTest, UnsavedDialogChangesAreAskedAboutAtExit) {
    const struct {
        const char* dialog;
        std::function<void(MainWindow&)> change;
        const char* section;
        const char* key;
        const char* saved;
        const char* what;
    } dialogs[] = {
        {"Header/Footer",
         [](MainWindow& w) {
             w.Dispatch(Command::HdrFtr);
             w.hdrFtrDialog()->controls().lines[0]->setText("typed");
         },
         "Printer", "HdrLn1", "typed", "header and footer"},
        {"Margins",
         [](MainWindow& w) {
             w.Dispatch(Command::Margins);
             w.marginsDialog()->controls().marginBoxes[1]->setText("0.5");
         },
         "Printer", "TMrgn", "0.5", "margin"},
        {"Print Colors",
         [](MainWindow& w) {
             w.store().WriteSetting(v32::kAppName, "StartUp", "ClrPrt", "1");
             w.Dispatch(Command::PrintColors);
             std::unique_ptr<QMimeData> red(v32::ColorSwatch::MakeMimeData(4));
             ASSERT_TRUE(w.printColorsDialog()->DropOnLabel(3, red.get()));  // Code
         },
         "PrntColor", "Cd", "255", "color"},
    };
    for (const auto& d : dialogs) {
        for (const auto button : {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
            SCOPED_TRACE(std::string(d.dialog) + " / " + std::to_string(int(button)));
            QFile::remove(settingsPath());
            auto w = std::make_unique<MainWindow>(settingsPath());
            w->show();
            d.change(*w);
            AnswerBoxes answer(w.get(), button);
            const bool closed = w->close();
            ASSERT_EQ(answer.seen.size(), 1);
            EXPECT_EQ(answer.seen[0], QStringLiteral("Warning|Your %1 changes have not been saved.\n"
                                                     "Do you want to save them now?").arg(QLatin1String(d.what)));
            EXPECT_EQ(closed, button != QMessageBox::Cancel);
            EXPECT_EQ(w->isVisible(), button == QMessageBox::Cancel);
            if (button == QMessageBox::Save) {
                EXPECT_EQ(stored(d.section, d.key), QLatin1String(d.saved));
            } else {
                EXPECT_NE(stored(d.section, d.key), QLatin1String(d.saved));
            }
            if (button == QMessageBox::Cancel) {
                // Still open with the change; a second close asks again.
                answer.timer.stop();
                AnswerBoxes discard(w.get(), QMessageBox::Discard);
                EXPECT_TRUE(w->close());
                EXPECT_EQ(discard.seen.size(), 1);
            }
        }
    }
}

// The margin message goes through the main window's message box.
TEST_F(MainWindowDialogsTest, TheMarginMessageIsAMessageBox) {
    MainWindow w(settingsPath());
    w.show();
    w.Dispatch(Command::Margins);
    v32::MarginsDialog* dlg = w.marginsDialog();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    QLineEdit* top = dlg->controls().marginBoxes[1];
    top->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(top, "2");
    QString title, text;
    QTimer::singleShot(0, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    QTest::keyClick(top, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(title, "Margin Error");
    EXPECT_EQ(text, "Margins cannot be greater than 1 inch.");
}

// Answers the next font dialog: OK (after letting `change` alter it) or Cancel.
void answerFontDialog(QObject* context, bool ok, std::function<void(v32::PrinterFontDialog*)> change = {},
                      QString* title = nullptr) {
    QTimer::singleShot(0, context, [=] {
        auto* dlg = qobject_cast<v32::PrinterFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        if (title) *title = dlg->windowTitle();
        if (change) change(dlg);
        if (ok)
            dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        else
            dlg->reject();
    });
}

TEST_F(MainWindowDialogsTest, FontsOkStoresTheElementsFont) {
    MainWindow w(settingsPath());
    QString title;
    answerFontDialog(&w, true, {}, &title);
    w.controls().item(v32::Command::Font, 4)->trigger();  // C&omments
    EXPECT_EQ(title, "Comments Font");
    EXPECT_EQ(stored("Printer", "CmntFnt"), "Courier New");
    EXPECT_EQ(stored("Printer", "CmntSz"), "8");
    EXPECT_EQ(stored("Printer", "CmntBld"), "False");
    EXPECT_EQ(stored("Printer", "CmntItal"), "True");
    EXPECT_FALSE(stored("Printer", "HeaderFnt"));

    answerFontDialog(&w, true, [](v32::PrinterFontDialog* dlg) { dlg->sizeEdit()->setText("10.5"); });
    w.Dispatch(Command::Font, v32::FntCode);
    EXPECT_EQ(stored("Printer", "CodeSz"), "10.5");
    EXPECT_EQ(stored("Printer", "CodeFnt"), "Arial");
}

TEST_F(MainWindowDialogsTest, FontsCancelStoresNothing) {
    MainWindow w(settingsPath());
    answerFontDialog(&w, false, [](v32::PrinterFontDialog* dlg) { dlg->sizeEdit()->setText("20"); });
    w.Dispatch(Command::Font, v32::FntHeader);
    EXPECT_FALSE(stored("Printer", "HeaderSz"));
    EXPECT_TRUE(settingsDir.read("conf/Varnel32.ini").isEmpty());
}

TEST_F(MainWindowDialogsTest, FontsThatCannotBeStoredAreReported) {
    settingsDir.write("conf/Varnel32.ini/inner", "x");  // a folder in place of the file
    MainWindow w(settingsPath());
    QString title;
    answerFontDialog(&w, true);
    QTimer::singleShot(0, &w, [&] {
        // Queued behind the font dialog: runs once the message box is up.
        QTimer::singleShot(0, &w, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
    });
    w.Dispatch(Command::Font, v32::FntFooter);
    EXPECT_EQ(title, "Fonts");
}

}  // namespace
