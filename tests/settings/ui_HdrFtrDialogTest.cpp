// The Header/Footer dialog driven through its widgets: what it shows, what each toolbar button
// writes and where, and the store left alone until "Save and Quit".
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/ui/WindowHelpers.h"
#include "settings/ui/DialogToolbar.h"
#include "settings/ui/HdrFtrDialog.h"

using v32::HdrFtrDialog;

namespace {

// Adds to the shared dialog fixture what these tests need: typing into a line, and reading all
// lines or all switches as one list so that a single comparison covers the dialog.
struct HdrFtrFixture : v32test::DialogFixture {
    // Selecting first makes the typed keys replace the old text; otherwise they would be inserted
    // into it.
    static void type(QLineEdit* line, const QString& text) {
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    // The order is HdrLn1, HdrLn2, FtrLn1, FtrLn2, which the expected lists below rely on.
    static QStringList lines(const HdrFtrDialog& dlg) {
        QStringList out;
        for (const QLineEdit* l : dlg.controls().lines) out << l->text();
        return out;
    }
    // In the order FrmModHdr, SubFuncHdr, DatTimFtr, PgNumFtr. The check state is taken instead of
    // a plain on or off, because a switch can also be greyed.
    static QList<Qt::CheckState> switches(const HdrFtrDialog& dlg) {
        QList<Qt::CheckState> out;
        for (const QCheckBox* c : dlg.controls().switches) out << c->checkState();
        return out;
    }
};

// The switches printing uses while their keys are absent: Form/Module/Class, Sub/Func Name and Date on.
const QList<Qt::CheckState> kPrintDefaults = {Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked};

// Expected sizes are given in twips and converted for this dialog by the window helpers, so no
// pixel count is written down here.
TEST(HdrFtrDialog, MakeUp) {
    HdrFtrFixture f;
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    const auto& c = dlg.controls();
    EXPECT_EQ(dlg.objectName(), "vrnhf32");
    EXPECT_EQ(dlg.windowTitle(), "Header/Footer");
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));  // not shown in the task bar
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_EQ(dlg.size(), QSize(v32::TwipsX(&dlg, 6975), v32::TwipsY(&dlg, 2370)));
    EXPECT_EQ(c.toolbar->geometry(), v32::TwipsRect(&dlg, 5670, 0, 1305, 390));
    EXPECT_EQ(c.frames[0]->title(), "Header");
    EXPECT_EQ(c.frames[1]->title(), "Footer");
    EXPECT_EQ(c.frames[1]->geometry(), v32::TwipsRect(&dlg, 10, 1365, 6945, 960));
    EXPECT_EQ(c.lines[2]->parentWidget(), c.frames[1]);
    // A position counts from the parent, here the Footer frame and not the dialog. Only the corner
    // is compared, so the 1 by 1 size has no meaning.
    EXPECT_EQ(c.lines[2]->pos(), v32::TwipsRect(&dlg, 105, 210, 1, 1).topLeft());
    const char* captions[] = {"Form/Module/Class", "Sub/Func Name", "Date", "Page #"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.switches[i]->text(), captions[i]);
        // i / 2 pairs the switches with the frames: 0 and 1 sit in Header, 2 and 3 in Footer.
        EXPECT_EQ(c.switches[i]->parentWidget(), c.frames[i / 2]);
        // Every caption shows whole, and the switch stays right of its line.
        EXPECT_GE(c.switches[i]->width(), c.switches[i]->sizeHint().width());
        EXPECT_GT(c.switches[i]->x(), c.lines[i]->geometry().right());
        EXPECT_LE(c.switches[i]->geometry().right(), c.frames[i / 2]->width());
    }
    const char* tips[] = {"Save and Quit", "Clear", "Get/Set Defaults"};
    // The buttons are known by number: 2 saves and quits, 3 clears, 4 gets or sets the defaults.
    // The click calls in the tests below use the same numbers.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(c.toolbar->button(n)->toolTip(), tips[n - 2]);
        EXPECT_FALSE(c.toolbar->button(n)->icon().pixmap(16, 16).isNull());
        // A button that takes no focus leaves it in the line being edited when it is clicked.
        EXPECT_EQ(c.toolbar->buttonWidget(n)->focusPolicy(), Qt::NoFocus);
    }
}

TEST(HdrFtrDialog, EmptyStoreShowsWhatPrintingUses) {
    HdrFtrFixture f;
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    EXPECT_EQ(HdrFtrFixture::switches(dlg), kPrintDefaults);
    EXPECT_EQ(HdrFtrFixture::lines(dlg), QStringList({"", "", "", ""}));
}

// Only some keys are written, so stored values and defaults mix: DatTimFtr=0 turns off a switch
// that is on by default, while FrmModHdr and PgNumFtr have no key and show their defaults.
TEST(HdrFtrDialog, OpensOnTheStoredValues) {
    HdrFtrFixture f;
    f.write("Printer", "HdrLn1", "Acme");
    f.write("Printer", "FtrLn2", "Page footer");
    f.write("Printer", "SubFuncHdr", "1");
    f.write("Printer", "DatTimFtr", "0");
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    EXPECT_EQ(HdrFtrFixture::lines(dlg), QStringList({"Acme", "", "", "Page footer"}));
    EXPECT_EQ(HdrFtrFixture::switches(dlg),
              (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked}));
}

TEST(HdrFtrDialog, SaveAndQuitWritesPrinterAndCloses) {
    HdrFtrFixture f;
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::type(dlg.controls().lines[1], "Second header");
    // Page # is off by default, so one click turns it on and it must be stored as 1.
    dlg.controls().switches[3]->click();
    // Nothing typed reaches the store before Save.
    EXPECT_TRUE(f.fileBytes().isEmpty());
    HdrFtrFixture::click(dlg, 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.stored("Printer", "HdrLn2"), "Second header");
    EXPECT_EQ(f.stored("Printer", "HdrLn1"), QString(""));  // an empty line is stored too
    EXPECT_EQ(f.stored("Printer", "FrmModHdr"), "1");
    EXPECT_EQ(f.stored("Printer", "SubFuncHdr"), "1");
    EXPECT_EQ(f.stored("Printer", "PgNumFtr"), "1");
    // Saved defaults live in their own section under keys ending in D; Save must not touch them.
    EXPECT_FALSE(f.stored("Default", "HdrLn2D"));
    EXPECT_TRUE(f.io.messages.isEmpty());
}

TEST(HdrFtrDialog, ClearEmptiesTheLinesOnlyAndTheCloseBoxKeepsTheStore) {
    HdrFtrFixture f;
    f.write("Printer", "HdrLn1", "kept");
    f.write("Printer", "FtrLn1", "kept too");
    // The whole file is compared at the end, so a write to any key would show.
    const QByteArray before = f.fileBytes();
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::click(dlg, 3);
    EXPECT_EQ(HdrFtrFixture::lines(dlg), QStringList({"", "", "", ""}));
    // Clear leaves the switches alone; no switch has a stored key here, so they still show the
    // printing defaults.
    EXPECT_EQ(HdrFtrFixture::switches(dlg), kPrintDefaults);
    EXPECT_TRUE(dlg.isVisible());
    dlg.close();
    EXPECT_EQ(f.fileBytes(), before);
}

// Shift held at the press selects Set; a plain click gets the defaults back.
TEST(HdrFtrDialog, ShiftClickSetsDefaultsAndAPlainClickGetsThem) {
    HdrFtrFixture f;
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    const auto& c = dlg.controls();
    HdrFtrFixture::type(c.lines[0], "Default header");
    HdrFtrFixture::type(c.lines[3], "Default footer");
    // Sub/Func Name goes from on to off, so the saved default differs from the printing default
    // and the Get below can be told from a reset.
    c.switches[1]->click();
    // The last argument holds Shift during the click.
    HdrFtrFixture::click(dlg, 4, true);
    EXPECT_TRUE(c.toolbar->shiftHeld());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(f.stored("Default", "HdrLn1D"), "Default header");
    EXPECT_EQ(f.stored("Default", "SubFuncHdrD"), "0");
    EXPECT_EQ(f.stored("Default", "PgNumFtrD"), "0");
    // Set writes the Default section only; what prints changes with Save alone.
    EXPECT_FALSE(f.stored("Printer", "HdrLn1"));

    HdrFtrFixture::type(c.lines[0], "changed");
    HdrFtrFixture::type(c.lines[2], "changed too");
    c.switches[1]->click();
    c.switches[2]->click();
    HdrFtrFixture::click(dlg, 4);
    EXPECT_FALSE(c.toolbar->shiftHeld());
    EXPECT_EQ(HdrFtrFixture::lines(dlg), QStringList({"Default header", "", "", "Default footer"}));
    EXPECT_EQ(HdrFtrFixture::switches(dlg),
              (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // Get fills the widgets only; Printer still has no key.
    EXPECT_FALSE(f.stored("Printer", "HdrLn1"));
}

// With no saved defaults, lines and switches behave differently: a line is emptied, a switch keeps
// its state. Page # shows this, as it stays on from the store although its printing default is
// off.
TEST(HdrFtrDialog, GetBeforeAnyDefaultsOnlyEmptiesTheLines) {
    HdrFtrFixture f;
    f.write("Printer", "HdrLn1", "one");
    f.write("Printer", "PgNumFtr", "1");
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::click(dlg, 4);
    EXPECT_EQ(HdrFtrFixture::lines(dlg), QStringList({"", "", "", ""}));
    EXPECT_EQ(HdrFtrFixture::switches(dlg),
              (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked}));
    EXPECT_EQ(f.stored("Printer", "HdrLn1"), "one");
}

// A hand-written default of 2 shows the box greyed; a click makes it an ordinary box again.
TEST(HdrFtrDialog, AGreyedDefaultSwitch) {
    HdrFtrFixture f;
    f.write("Default", "DatTimFtrD", "2");
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::click(dlg, 4);
    QCheckBox* date = dlg.controls().switches[2];
    EXPECT_EQ(date->checkState(), Qt::PartiallyChecked);
    // The stored numbers are not Qt's own: Qt::PartiallyChecked is 1 and Qt::Checked is 2, while a
    // stored 2 means greyed. The value has to be mapped in both directions, not cast.
    EXPECT_EQ(dlg.values().switches[2], 2);
    date->click();
    EXPECT_EQ(date->checkState(), Qt::Checked);
    // With three states still allowed, later clicks could bring the greyed state back.
    EXPECT_FALSE(date->isTristate());
}

TEST(HdrFtrDialog, FocusSelectsTheWholeLine) {
    HdrFtrFixture f;
    f.write("Printer", "HdrLn1", "first");
    f.write("Printer", "HdrLn2", "second line");
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    QLineEdit* second = dlg.controls().lines[1];
    // The focus starts in the first line so that the second one really gains it.
    dlg.controls().lines[0]->setFocus(Qt::TabFocusReason);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(second->selectedText(), "second line");
    // A click into the line selects it too, once the click has placed the cursor.
    dlg.controls().lines[0]->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    // Lets pending events run first, since the selection is only due after the click has placed
    // the cursor.
    QCoreApplication::processEvents();
    EXPECT_EQ(second->selectedText(), "second line");
    // One key replacing the whole text shows that the selection is real for the user too.
    QTest::keyClicks(second, "x");
    EXPECT_EQ(second->text(), "x");
}

// A file that cannot be written: the user is told, and the dialog stays open with the values.
TEST(HdrFtrDialog, SaveThatCannotBeWrittenKeepsTheDialogOpen) {
    HdrFtrFixture f;
    f.write("Printer", "HdrLn1", "old");
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::type(dlg.controls().lines[0], "new header");
    // Comes after the old value is stored and the dialog is open, so that only the save itself is
    // refused.
    f.refuseWrites();
    HdrFtrFixture::click(dlg, 2);
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Header/Footer");
    EXPECT_TRUE(f.io.messages[0].text.contains(f.store.path())) << f.io.messages[0].text.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.controls().lines[0]->text(), "new header");
    // The store must not hand out the refused text as if it had been kept.
    EXPECT_EQ(f.store.ReadSetting(v32::kAppName, "Printer", "HdrLn1", ""), "old");

    HdrFtrFixture::click(dlg, 4, true);  // Set defaults is refused the same way
    // The messages add up: one from Save, one from Set.
    EXPECT_EQ(f.io.messages.size(), 2);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(HdrFtrDialog, EscapeClosesWithoutSavingAndCtrlSSaves) {
    HdrFtrFixture f;
    {
        HdrFtrDialog dlg(f.store, f.io, nullptr);
        f.open(dlg);
        HdrFtrFixture::type(dlg.controls().lines[0], "typed");
        // The key is sent to the line with the focus, as when a user types, and must still close
        // the dialog.
        QTest::keyClick(dlg.controls().lines[0], Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_TRUE(f.fileBytes().isEmpty());
    }
    // A second dialog on the same store; the first one left nothing in the file, so the text found
    // at the end can only come from Ctrl+S.
    HdrFtrDialog dlg(f.store, f.io, nullptr);
    f.open(dlg);
    HdrFtrFixture::type(dlg.controls().lines[0], "typed again");
    QTest::keyClick(dlg.controls().lines[0], Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.stored("Printer", "HdrLn1"), "typed again");
}

}  // namespace
