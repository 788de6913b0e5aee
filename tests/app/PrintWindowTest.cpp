// Printing from the main window: a project opened, a module clicked, two procedures selected, Print
// answered Yes, and the PDF read back with poppler's tools.
#include <QActionGroup>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MainWindow.h"
#include "app/StatusPanel.h"
#include "print/RecordingSurface.h"
#include "print/ui/CancelPrintWindow.h"
#include "common/ui/WindowHelpers.h"
#include "settings/ui/HdrFtrDialog.h"
#include "settings/ui/MarginsDialog.h"
#include "session/Printing.h"
#include "settings/SettingsStore.h"

using v32::MainWindow;
using v32test::ProgramOutput;
using v32test::TempDir;
using v32test::crlf;

namespace {

// Drives printing through the main window by way of its actions, and checks the outcome in the
// PDF, the status bar and the folder. Printing asks for confirmation in a modal box and runs the
// job before trigger returns, so a test queues its answer and its observations as timers first and
// checks the results afterwards. Selecting procedures comes before a Print command, while the
// project book needs just an open project. One test swaps the PDF for a recording surface to read
// exact positions, and the last shows the cancel window without a job.
class PrintWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        v32::SettingsStore s(settings.file("Varnel32.ini"));
        s.WriteSetting(v32::kAppName, "StartUp", "AutoUpdat", "False");
        // Never a real printer from a test.
        s.WriteSetting(v32::kAppName, "PrintSetup", "Destination", "PDF");
        // With modUtil.bas this makes two files in the folder, the number the cancel tests expect
        // to find again.
        projectPath = project.write("Demo.vbp", crlf({"Type=Exe", "Module=modUtil; modUtil.bas"}));
        // Hello stands before Answer in the file but after it in the sorted list, so the printed
        // order tells which of the two was followed.
        project.write("modUtil.bas", crlf({"Attribute VB_Name = \"modUtil\"", "Public Sub Hello()",
                                           "    MsgBox \"Hello\" ' greet", "End Sub", "",
                                           "Public Function Answer() As Long", "    Answer = 42", "End Function"}));
    }

    // Opens the project, shows the modules tab, clicks the module and selects both procedures.
    void selectTwoProcedures(MainWindow& w) {
        SCOPED_TRACE("selecting");
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_TRUE(w.OpenProjectFile(projectPath));
        const auto& c = w.controls();
        // The tab has to change before CurTab is read: index 1 gives CurTab 2 and so page 0, which
        // then picks both the file list and the procedure list.
        c.tabs->setCurrentIndex(1);
        const int p = w.workspace().CurTab - 2;  // the page of the one kind present
        ASSERT_EQ(p, 0);
        c.fileLists[p]->setCurrentRow(0);
        QListWidget* procs = c.procLists[p];
        // Three rows for two procedures: the procedures are rows 1 and 2, and row 0 stays
        // unselected.
        ASSERT_EQ(procs->count(), 3);
        procs->item(1)->setSelected(true);
        procs->item(2)->setSelected(true);
        // A disabled action ignores trigger, so without this check a test could go on with no box
        // ever opening.
        ASSERT_TRUE(c.button(v32::Command::Print)->isEnabled());
    }

    // Answers the confirmation with Yes; then, while the job runs, does `during`.
    void answerYesThen(MainWindow& w, std::function<void()> during) {
        // The shot is queued before Print is triggered and fires in the message box's own event
        // loop. It queues `during` before clicking Yes, so that it is already waiting when the job
        // first lets events run. `during` is called once; a test that must keep looking starts a
        // repeating timer in it.
        QTimer::singleShot(0, &w, [this, &w, during] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            confirmationTitle = box->windowTitle();
            QTimer::singleShot(0, &w, during);
            box->button(QMessageBox::Yes)->click();
        });
    }

    TempDir settings;
    TempDir project;
    QString projectPath;
    QString confirmationTitle;
};

}  // namespace

TEST_F(PrintWindowTest, PrintTwoProceduresToPdf) {
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);
    bool cancelShown = false;
    QString cancelTitle, cancelButton;
    // The texts are copied here because the window no longer exists once trigger returns.
    answerYesThen(w, [&] {
        if (auto* c = w.cancelPrintWindow()) {
            cancelShown = c->isVisible();
            cancelTitle = c->windowTitle();
            cancelButton = c->Command1()->text();
        }
    });
    w.controls().button(v32::Command::Print)->trigger();

    EXPECT_EQ(confirmationTitle, "Your Header and Footer are set as follows:");
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(cancelTitle, "Varnel");
    EXPECT_EQ(cancelButton, "Cancel Print");
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);  // unloaded after the job

    const QString pdf = project.file("Demo-code.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.controls().panel1->text(), "Printed to " + pdf);

    const QString text = ProgramOutput("pdftotext", {"-layout", pdf, "-"});
    const qsizetype answer = text.indexOf("Public Function Answer() As Long");
    const qsizetype hello = text.indexOf("Public Sub Hello()");
    // Checked first because a missing text gives -1, and any position found for Hello would then
    // pass as coming later.
    ASSERT_GE(answer, 0) << qPrintable(text);
    EXPECT_GT(hello, answer);  // in list order: the Function sorts first
    EXPECT_TRUE(text.contains("Answer = 42"));
    EXPECT_TRUE(text.contains("' greet"));
    // The file name is printed in lower case, though the project spells it modUtil.bas.
    EXPECT_TRUE(text.contains("modutil.bas"));
    // One page for each of the two short procedures. The pattern ties the 2 to the end of the
    // line, so 12 or 20 pages would not match.
    EXPECT_TRUE(ProgramOutput("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    // The first two lines of pdffonts are the column titles and the rule beneath them. The list
    // must not be empty, or the loop below would check nothing.
    const QStringList fonts = ProgramOutput("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& f : fonts) {
        EXPECT_TRUE(f.contains("Liberation")) << qPrintable(f);
        EXPECT_TRUE(f.contains(QRegularExpression("\\byes\\b"))) << qPrintable(f);  // embedded
    }
}

// File, Print Project Book...: on as soon as a project is open, one confirmation, the Cancel Print
// window and the page count while it runs, then the book in the project's folder. The group buttons
// and Print stay as they were.
TEST_F(PrintWindowTest, ProjectBookFromTheFileMenu) {
    MainWindow w(settings.file("Varnel32.ini"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QAction* book = w.controls().item(v32::Command::PrintBook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->text(), "Print Project &Book...");
    EXPECT_FALSE(book->isEnabled());
    ASSERT_TRUE(w.OpenProjectFile(projectPath));
    EXPECT_TRUE(book->isEnabled());
    // Remembered rather than assumed, to be compared with the state after the book is printed.
    const bool printBefore = w.controls().item(v32::Command::Print)->isEnabled();

    int questions = 0;
    bool cancelShown = false, bookOffDuringJob = false;
    QStringList progress;
    // Answers a single box, so the count reaches 1 only if the confirmation was already open when
    // the shot fired.
    QTimer::singleShot(0, &w, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ++questions;
        confirmationTitle = box->windowTitle();
        box->button(QMessageBox::Yes)->click();
    });
    // Belongs to the window, which is declared before the locals the lambda refers to and so
    // outlives them; stopping it after the job keeps a later tick from touching them.
    auto* probe = new QTimer(&w);
    QObject::connect(probe, &QTimer::timeout, &w, [&] {
        if (auto* c = w.cancelPrintWindow()) cancelShown = cancelShown || c->isVisible();
        // The probe also ticks while the confirmation is open, so the menu item is sampled only
        // when a job is marked as running.
        if (w.workspace().jobRunning) bookOffDuringJob = bookOffDuringJob || !book->isEnabled();
        const QString panel = w.StatusText(1);
        if (panel.startsWith("Printing Page ") && !progress.contains(panel)) progress << panel;
    });
    probe->start(0);
    book->trigger();
    probe->stop();

    EXPECT_EQ(questions, 1);
    EXPECT_EQ(confirmationTitle, "Your Header and Footer are set as follows:");
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(bookOffDuringJob);
    EXPECT_TRUE(progress.contains("Printing Page 1")) << qPrintable(progress.join(", "));
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);
    const QString pdf = project.file("Demo-book.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(w.controls().panel1->text(), "Printed to " + pdf);
    const QString text = ProgramOutput("pdftotext", {"-layout", pdf, "-"});
    // The book prints the module's file name in upper case, unlike the procedure listing.
    EXPECT_TRUE(text.contains(QRegularExpression("Module 1:\\s+MODUTIL\\.BAS"))) << qPrintable(text);
    EXPECT_TRUE(text.contains("Public Function Answer() As Long"));
    EXPECT_TRUE(text.contains("Project File"));
    EXPECT_EQ(w.controls().item(v32::Command::Print)->isEnabled(), printBefore);
    EXPECT_TRUE(book->isEnabled());
    for (QAction* b : w.controls().groupButtons->actions()) EXPECT_FALSE(b->isChecked());
}

TEST_F(PrintWindowTest, CancelPrintLeavesNoFile) {
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);
    // The button is clicked once the job shows its progress, while it still runs.
    QTimer watch;
    bool clicked = false;
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        auto* c = w.cancelPrintWindow();
        // The window alone is not enough: the status bar must already count a page, which places
        // the click inside the running job. The flag keeps later ticks from clicking again.
        if (!clicked && c && w.StatusText(1).startsWith("Printing Page")) {
            c->Command1()->click();
            clicked = true;
        }
    });
    answerYesThen(w, [&] { watch.start(0); });
    w.controls().button(v32::Command::Print)->trigger();
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-code.pdf")));
    // Demo.vbp and modUtil.bas; hidden files are counted too.
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file
    EXPECT_TRUE(w.controls().panel1->text().isEmpty());
}

// A long job: the click shows at once (the button disabled, "Cancelling Print" in the status bar
// until the window goes), and the job stops there: no further page is counted and nothing is written.
TEST_F(PrintWindowTest, CancelPrintShowsItWasPressedAndStopsTheJob) {
    // Replaces the fixture's module with one whose Hello has 20000 lines, so that many pages are
    // still to come when the button is clicked. The procedure names stay the same, so the
    // selection helper works unchanged.
    QByteArray module = "Attribute VB_Name = \"modUtil\"\r\nPublic Sub Hello()\r\n";
    for (int i = 0; i < 20000; ++i) module += "    Total = Total + " + QByteArray::number(i) + "\r\n";
    module += "End Sub\r\nPublic Function Answer() As Long\r\nEnd Function\r\n";
    project.write("modUtil.bas", module);
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);

    QTimer watch;
    int clickedAt = 0;    // the page count shown when the button was clicked
    int lastCounted = 0;  // the highest page count shown afterwards
    QStringList panels;   // status panel 1 while the window stayed after the click
    QList<bool> buttonEnabled;
    QObject::connect(&watch, &QTimer::timeout, &w, [&] {
        v32::CancelPrintWindow* c = w.cancelPrintWindow();
        const QString panel = w.StatusText(1);
        // "Printing Page " is 14 characters long, so "Printing Page 12" yields 12. This runs
        // before the window is looked at, so a page counted after the window had gone would still
        // show up in the comparison below.
        if (panel.startsWith("Printing Page ")) lastCounted = qMax(lastCounted, panel.mid(14).toInt());
        if (!c || !c->isVisible()) return;
        // A clickedAt of 0 means not clicked yet. The tick that clicks records nothing; later
        // ticks record the panel and the button for as long as the window is visible.
        if (clickedAt == 0 && lastCounted >= 2) {
            clickedAt = lastCounted;
            QTest::mouseClick(c->Command1(), Qt::LeftButton);
        } else if (clickedAt > 0) {
            panels << panel;
            buttonEnabled << c->Command1()->isEnabled();
        }
    });
    answerYesThen(w, [&] { watch.start(0); });
    w.controls().button(v32::Command::Print)->trigger();
    watch.stop();

    ASSERT_GE(clickedAt, 2);
    // Equal only if no page was counted after the click: clicked at page 2, the highest count must
    // still be 2.
    EXPECT_EQ(lastCounted, clickedAt);
    // Proves that events ran between the click and the closing of the window; with nothing
    // recorded, both loops below would pass without checking anything.
    ASSERT_FALSE(panels.isEmpty());
    for (const QString& p : std::as_const(panels)) EXPECT_EQ(p, "Cancelling Print");
    for (bool enabled : std::as_const(buttonEnabled)) EXPECT_FALSE(enabled);
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-code.pdf")));
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file
    EXPECT_TRUE(w.controls().panel1->text().isEmpty());
}

TEST_F(PrintWindowTest, CancelAnswerDisablesPrint) {
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);
    // Queued before the trigger because the box blocks it: the answer can only come from an event
    // handled inside the box's loop.
    QTimer::singleShot(0, &w, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Cancel)->click();
    });
    w.controls().item(v32::Command::Print)->trigger();
    // Cancel switches off both the menu item and the toolbar button, although the two procedures
    // are still selected. Answering No leaves the menu item on.
    EXPECT_FALSE(w.controls().item(v32::Command::Print)->isEnabled());
    EXPECT_FALSE(w.controls().button(v32::Command::Print)->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-code.pdf")));
}

TEST_F(PrintWindowTest, NoOpensTheHeaderFooterDialog) {
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);
    QTimer::singleShot(0, &w, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    w.controls().button(v32::Command::Print)->trigger();
    // The dialog is still open after trigger has returned, so the command does not wait for it;
    // the print is given up and has to be started again.
    ASSERT_NE(w.hdrFtrDialog(), nullptr);
    EXPECT_TRUE(w.hdrFtrDialog()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(project.file("Demo-code.pdf")));
    EXPECT_TRUE(w.controls().item(v32::Command::Print)->isEnabled());
}

TEST_F(PrintWindowTest, SavedHeaderLineAndMarginReachTheNextPrint) {
    MainWindow w(settings.file("Varnel32.ini"));
    selectTwoProcedures(w);
    // The dialog has to be shown before its controls can be reached. Both dialogs are saved before
    // the print starts, and the job must pick up the new values in the same session, without the
    // project being reopened.
    w.ShowHdrFtrDialog();
    w.hdrFtrDialog()->controls().lines[0]->setText("Quarterly listing");
    w.hdrFtrDialog()->ToolbarClick(2);  // Save and Quit
    w.ShowMarginsDialog();
    w.marginsDialog()->controls().marginBoxes[0]->setText("0.5");
    w.marginsDialog()->ToolbarClick(2);

    const QString record = project.file("page.json");
    QTimer::singleShot(0, &w, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The first header line appears in the confirmation as H1, so the saved text is already in
        // use before anything is drawn.
        EXPECT_TRUE(box->text().startsWith("H1: Quarterly listing"));
        box->button(QMessageBox::Yes)->click();
    });
    // Calls the print command directly instead of triggering the action, so that the test can
    // supply the surface. The factory ignores its arguments and returns one that records to
    // page.json; the confirmation still comes first and is answered by the shot above.
    v32::PrintCommand(w.session(), v32::CurrentJobChoice(w.session()),
                      [&](v32::JobKind, QString*) { return std::make_unique<v32::RecordingSurface>(record); });
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Takes the items of the first page, where the first header line is expected to be the first
    // thing drawn.
    const QJsonArray items =
        QJsonDocument::fromJson(f.readAll()).object()["pages"].toArray()[0].toObject()["items"].toArray();
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items[0].toObject()["text"].toString(), "Quarterly listing");
    // Positions are in twips, 1440 to the inch, so a margin of 0.5 gives 720.
    EXPECT_EQ(items[0].toObject()["x"].toDouble(), 720);  // half an inch
}

// "Varnel": a fixed box without a close button, centred over the main window, whose one button, its
// Escape key and an attempt to close it all ask for the job to be discarded; only the job unloads it.
TEST_F(PrintWindowTest, CancelPrintWindowAsDesigned) {
    MainWindow w(settings.file("Varnel32.ini"));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Shown without a job, so nothing but the actions tried below asks for a cancel, and nothing
    // unloads the window in between.
    w.ShowCancelPrint(true);
    v32::CancelPrintWindow* c = w.cancelPrintWindow();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName(), "CancPrnt");
    EXPECT_EQ(c->windowTitle(), "Varnel");
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    EXPECT_FALSE(c->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(c->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(c->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The design sizes are in twips and are converted for this window, so the check does not
    // depend on one screen resolution. Equal minimum and maximum sizes are what keep the box from
    // being resized.
    EXPECT_EQ(c->size(), QSize(v32::TwipsX(c, 2010), v32::TwipsY(c, 480)));
    EXPECT_EQ(c->minimumSize(), c->maximumSize());
    EXPECT_EQ(c->Command1()->objectName(), "Command1");
    EXPECT_EQ(c->Command1()->text(), "Cancel Print");
    EXPECT_EQ(c->Command1()->geometry(), v32::TwipsRect(c, 105, 30, 1800, 435));
    EXPECT_TRUE(c->font().bold());
    EXPECT_EQ(c->font().pointSizeF(), 8.25);
    const QPoint offset = c->frameGeometry().center() - w.frameGeometry().center();
    // Centred to within the rounding of halves and of the frames.
    EXPECT_LE(qAbs(offset.x()), 2);
    EXPECT_LE(qAbs(offset.y()), 2);

    struct Case {
        const char* how;
        std::function<void()> ask;
    } cases[] = {
        {"button", [c] { c->Command1()->click(); }},
        {"Escape", [c] { QTest::keyClick(c, Qt::Key_Escape); }},
        {"close", [c] { c->close(); }},
    };
    for (const Case& k : cases) {
        // Cleared before each way of asking, so that a flag left by the previous one cannot pass
        // for this one. The window must stay visible after each, because the next case uses the
        // same pointer.
        w.workspace().trackers.PrtCancel = false;
        k.ask();
        EXPECT_TRUE(w.workspace().trackers.PrtCancel) << k.how;
        EXPECT_TRUE(c->isVisible()) << k.how;
    }
    // Stands in for the end of a job. From here on the pointer c must not be used, so the main
    // window is asked instead.
    w.ShowCancelPrint(false);
    EXPECT_EQ(w.cancelPrintWindow(), nullptr);
}
