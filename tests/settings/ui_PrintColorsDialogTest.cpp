// The Print Colors dialog driven through its widgets: what it shows on an empty store, a swatch
// dropped on a label, the switch, Shift-click Set versus plain Get, Save, the close question and a
// settings file that cannot be written.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "ColorsFixture.h"
#include "TestSupport.h"
#include "common/ui/WindowHelpers.h"
#include "settings/ui/ColorSwatch.h"
#include "settings/ui/PrintColorsDialog.h"

using namespace v32;
using v32test::TestWorkspace;
using v32test::blockWrites;
using v32test::labelOf;

namespace {

const QString kApp = kAppName;

// The dialog's colours are read back from the label's palette, where QLabel takes its text colour
// from, so the tests check what is shown and not only the dialog's state.
QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Drags `data` onto the label as the window system would deliver it: enter, then drop. Returns
// whether the drop was accepted.
bool dropOn(QLabel* label, QMimeData* data) {
    // The events are sent straight to the label, past the window system, so this helper must
    // itself respect the answer to the enter event. The mime data stays owned by the caller and
    // must outlive the call.
    const QPoint at = label->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &enter);
    // A target that refuses the enter event is never sent a drop, so the drag ends here and counts
    // as refused.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &drop);
    return drop.isAccepted();
}

// A click on a toolbar button with the mouse, Shift held or not.
void clickButton(PrintColorsDialog& dlg, int number, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // button() gives an action, and an action cannot be clicked. The click goes to the widget the
    // toolbar made for it, which also lets the Shift modifier travel with the mouse event.
    QWidget* button = dlg.toolbar()->widgetForAction(dlg.button(number));
    // ASSERT_NE leaves only this helper, which has to return void for it. The calling test goes on
    // after the failure.
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, modifiers);
}

// A fresh workspace for each test. The dialogs read and write its store, send their questions to
// its io, which records them and plays back queued answers, and change its session's print
// settings directly. The tests compare these three places to tell a colour merely taken from one
// saved.
struct DialogFixture : ::testing::Test {
    TestWorkspace tw;
    // Colour printing switched on, as the user does before dropping colours.
    void switchOn() { tw.store.WriteSetting(kApp, "StartUp", "ClrPrt", "1"); }
    // The "<absent>" marker separates a key that was never written from one stored as "0" or as an
    // empty text.
    QString stored(const char* section, const char* key) {
        return tw.store.Value(QLatin1String(section), QLatin1String(key)).value_or(QStringLiteral("<absent>"));
    }
};

using PrintColorsDialogTest = DialogFixture;

// Printing is black and the Print question says "Color print is: OFF" on an empty store: so does
// the dialog, and opening it writes nothing.
TEST_F(PrintColorsDialogTest, EmptyStoreShowsColourOffAndBlackLabels) {
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    EXPECT_EQ(dlg.objectName(), "frmPrtClr");
    EXPECT_EQ(dlg.windowTitle(), "Print Colors");
    EXPECT_EQ(dlg.size(), QSize(TwipsX(&dlg, 7470), TwipsY(&dlg, 3495)));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_FALSE(dlg.colorSwitch()->isChecked());
    EXPECT_EQ(dlg.colorSwitch()->text(), "Color OFF");
    for (int i = 0; i < kColorLabelCount; ++i) EXPECT_EQ(textColour(dlg.elementLabel(i)), QColor(Qt::black)) << i;
    for (int i = 0; i < kColorLineCount; ++i) EXPECT_EQ(dlg.bodyLine(i)->color(), QColor(Qt::black)) << i;
    for (int i = 0; i < kSwatchCount; ++i) {
        EXPECT_FALSE(dlg.swatch(i)->isEnabled()) << i;
        // Neighbouring swatches overlap by 40 twips: swatch 0 spans 2415 to 2665, while swatch 1
        // already starts at 2625.
        EXPECT_EQ(dlg.swatch(i)->geometry(), TwipsRect(&dlg, 2415 + 210 * i, 105, 250, 250)) << i;
    }

    // Captions, italic comments and the frames they sit in.
    EXPECT_EQ(dlg.elementLabel(0)->text(), "Header ");
    EXPECT_EQ(dlg.elementLabel(2)->text(), "Comments");
    EXPECT_TRUE(dlg.elementLabel(2)->font().italic());
    EXPECT_FALSE(dlg.elementLabel(2)->font().bold());
    EXPECT_EQ(dlg.elementLabel(5)->text(), "Sub/Function");
    EXPECT_EQ(dlg.elementLabel(16)->text(), "Object file");
    EXPECT_EQ(dlg.elementLabel(13)->text(), "Listing");
    EXPECT_EQ(dlg.elementLabel(13)->parentWidget(), dlg.frame(3));
    EXPECT_EQ(dlg.frame(3)->title(), "Project");
    EXPECT_EQ(dlg.frame(4)->title(), "Objects");
    EXPECT_EQ(dlg.frame(2)->title(), "Index");
    EXPECT_EQ(dlg.frame(1)->title(), "Code");
    EXPECT_TRUE(dlg.frame(1)->font().bold());
    // The label is a child of frame 3, so these coordinates count from that frame's corner and not
    // from the dialog's.
    EXPECT_EQ(dlg.elementLabel(13)->geometry(), TwipsRect(&dlg, 315, 1050, 1065, 225));
    EXPECT_EQ(dlg.elementLabel(11)->geometry(), TwipsRect(&dlg, 210, 735, 1170, 225));

    // The separator is button 1, so the tips start at button 2 and tips[n - 2] belongs to button
    // n.
    const QStringList tips = {"Save", "Reset colors to Black.", "Get/Set Defaults", "Exit"};
    ASSERT_EQ(dlg.toolbar()->actions().size(), 5);
    EXPECT_TRUE(dlg.button(1)->isSeparator());
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(dlg.button(n)->toolTip(), tips[n - 2]);
        // With colour printing off only Exit, button 5, can be used.
        EXPECT_EQ(dlg.button(n)->isEnabled(), n == 5);
        EXPECT_FALSE(dlg.button(n)->icon().isNull());
    }
    EXPECT_TRUE(tw.store.ReadSection(kApp, "PrntColor").isEmpty());
    // Not even an empty settings file may appear just because the dialog was opened.
    EXPECT_FALSE(QFile::exists(tw.store.path()));
}

TEST_F(PrintColorsDialogTest, SwatchesArePaintedAndDragTheirColour) {
    switchOn();
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    // The widget is really painted into an image. The centre pixel is taken to stay clear of
    // whatever is drawn at the edge.
    const QImage shot = dlg.swatch(4)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.rect().center()), QColor(255, 0, 0));
    const QImage drag = dlg.swatch(0)->DragPixmap().toImage();
    EXPECT_EQ(drag.pixelColor(drag.rect().center()), QColor(0, 0, 255));

    std::unique_ptr<QMimeData> data(ColorSwatch::MakeMimeData(7));
    // The data carries both the swatch's number, which the dialog's own labels can read back, and
    // its colour in Qt's standard colour format.
    EXPECT_EQ(ColorSwatch::SwatchOfMime(data.get()), 7);
    EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), QColor(0, 128, 128));
}

TEST_F(PrintColorsDialogTest, ASwatchDroppedOnCodeColoursItsLabelAndLine) {
    // Colours are stored as one number with red in the lowest byte and blue in the highest: 65280
    // is 0x00FF00, pure green. The colour switch is not stored here, yet the stored colour shows
    // and drops are taken.
    tw.store.WriteSetting(kApp, "PrntColor", "Cd", "65280");
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    dlg.show();
    QLabel* code = dlg.elementLabel(labelOf("Cd"));
    EXPECT_EQ(textColour(code), QColor(0, 255, 0));

    std::unique_ptr<QMimeData> red(ColorSwatch::MakeMimeData(4));
    EXPECT_TRUE(dropOn(code, red.get()));
    EXPECT_EQ(textColour(code), QColor(255, 0, 0));
    EXPECT_EQ(dlg.bodyLine(0)->color(), QColor(255, 0, 0));
    // The print setting changes with the drop, before any Save: red in the lowest byte gives 255.
    // The store still holds 65280 below, because only Save writes it.
    EXPECT_EQ(tw.session.printSettings.Cd, 255);
    EXPECT_FALSE(dlg.state().ChangesSaved);
    EXPECT_EQ(stored("PrntColor", "Cd"), "65280");

    // Data that does not come from a swatch is refused and changes nothing.
    QMimeData text;
    // The text "4" would name the red swatch if it were read as a number. It must be refused
    // because of its format, not its content.
    text.setText(QStringLiteral("4"));
    EXPECT_FALSE(dropOn(dlg.elementLabel(labelOf("Hdr1")), &text));
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("Hdr1"))), QColor(Qt::black));
}

// A double-click on a label opens the colour chooser on its colour; a colour chosen is taken as a
// drop is (label, line, print setting, unsaved), Cancel takes nothing, and with colour printing off
// no chooser opens.
TEST_F(PrintColorsDialogTest, ADoubleClickChoosesAColourAsADropWould) {
    switchOn();
    tw.store.WriteSetting(kApp, "PrntColor", "Cd", "65280");
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    dlg.show();
    QLabel* code = dlg.elementLabel(labelOf("Cd"));
    QColor offered;
    // Answers the chooser once it shows: OK with `pick`, or Cancel when pick is invalid.
    auto answer = [&](const QColor& pick) {
        // The chooser blocks inside the double-click until it is answered, so the answer is queued
        // beforehand and runs in the chooser's own event loop. pick is captured by copy because
        // the caller's temporary colour is gone by then.
        QTimer::singleShot(0, [&, pick] {
            auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            offered = chooser->currentColor();
            if (pick.isValid()) {
                chooser->setCurrentColor(pick);
                chooser->accept();
            } else {
                chooser->reject();
            }
        });
    };

    // An invalid colour stands for Cancel. The chooser must still have been offered the label's
    // present green.
    answer(QColor());
    QTest::mouseDClick(code, Qt::LeftButton);
    EXPECT_EQ(offered, QColor(0, 255, 0));
    EXPECT_TRUE(dlg.state().ChangesSaved);
    EXPECT_EQ(textColour(code), QColor(0, 255, 0));

    answer(QColor(0x12, 0x34, 0x56));
    QTest::mouseDClick(code, Qt::LeftButton);
    EXPECT_EQ(textColour(code), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(dlg.bodyLine(0)->color(), QColor(0x12, 0x34, 0x56));
    // Three different bytes reveal a swapped channel order: red 0x12 ends up lowest and blue 0x56
    // highest, so #123456 becomes 0x563412.
    EXPECT_EQ(tw.session.printSettings.Cd, 0x563412);
    EXPECT_FALSE(dlg.state().ChangesSaved);
    clickButton(dlg, 2);  // Save
    EXPECT_EQ(stored("PrntColor", "Cd"), QString::number(0x563412));

    dlg.colorSwitch()->click();  // off: no chooser, nothing taken
    // No answer is queued for this call, so it has to return without opening a chooser.
    EXPECT_FALSE(dlg.ChooseColorFor(labelOf("Cd")));
}

TEST_F(PrintColorsDialogTest, SwitchingOffGreysTheSwatchesAndStoresBlack) {
    tw.store.WriteSetting(kApp, "PrntColor", "PrjF", "255");
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    dlg.show();
    // This one click turns the switch off, which shows that the stored colour alone made the
    // dialog open with it on.
    QTest::mouseClick(dlg.colorSwitch(), Qt::LeftButton);
    EXPECT_FALSE(dlg.colorSwitch()->isChecked());
    EXPECT_EQ(dlg.colorSwitch()->text(), "Color OFF");
    EXPECT_EQ(stored("StartUp", "ClrPrt"), "0");
    // Switching off writes at once, without Save, and overwrites the stored 255. That is why the
    // label is still black after switching on again below.
    EXPECT_EQ(stored("PrntColor", "PrjF"), "0");
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("PrjF"))), QColor(Qt::black));
    for (int i = 0; i < kSwatchCount; ++i) EXPECT_FALSE(dlg.swatch(i)->isEnabled()) << i;
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(dlg.button(n)->isEnabled()) << n;
    EXPECT_TRUE(dlg.button(5)->isEnabled());

    QTest::mouseClick(dlg.colorSwitch(), Qt::LeftButton);
    EXPECT_EQ(dlg.colorSwitch()->text(), "Color ON");
    EXPECT_EQ(stored("StartUp", "ClrPrt"), "1");
    EXPECT_TRUE(dlg.swatch(0)->isEnabled());
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("PrjF"))), QColor(Qt::black));
}

TEST_F(PrintColorsDialogTest, ShiftClickSetsDefaultsAndAPlainClickGetsThem) {
    switchOn();
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    dlg.show();
    std::unique_ptr<QMimeData> green(ColorSwatch::MakeMimeData(2));
    ASSERT_TRUE(dropOn(dlg.elementLabel(labelOf("IdxSF")), green.get()));

    clickButton(dlg, 4, Qt::ShiftModifier);
    EXPECT_TRUE(dlg.state().ShiftHeld);
    EXPECT_EQ(stored("Default", "IdxSFD"), "65280");
    // Only one label was coloured, yet Set writes 18 values: the defaults hold the whole set,
    // black ones included.
    EXPECT_EQ(tw.store.ReadSection(kApp, "Default").size(), 18);

    clickButton(dlg, 3);  // Reset colors to Black.
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("IdxSF"))), QColor(Qt::black));
    EXPECT_EQ(dlg.bodyLine(1)->color(), QColor(Qt::black));

    // The stored default is changed behind the dialog's back, from green to 128, a dark red. The
    // plain click must therefore read the store and not repeat what Shift-click set.
    tw.store.WriteSetting(kApp, "Default", "IdxSFD", "128");
    clickButton(dlg, 4);
    EXPECT_FALSE(dlg.state().ShiftHeld);
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("IdxSF"))), QColor(128, 0, 0));
    EXPECT_EQ(dlg.bodyLine(1)->color(), QColor(128, 0, 0));
    EXPECT_EQ(tw.session.printSettings.IdxSF, 128);
    // Neither Reset nor Get writes the print colours themselves; they wait for Save.
    EXPECT_TRUE(tw.store.ReadSection(kApp, "PrntColor").isEmpty());
}

TEST_F(PrintColorsDialogTest, SavedColoursShowWhenTheDialogOpensAgain) {
    switchOn();
    {
        // The inner block destroys the first dialog before the second one is built.
        PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
        dlg.show();
        std::unique_ptr<QMimeData> purple(ColorSwatch::MakeMimeData(9));
        ASSERT_TRUE(dropOn(dlg.elementLabel(labelOf("Objs")), purple.get()));
        clickButton(dlg, 2);
        EXPECT_TRUE(dlg.state().ChangesSaved);
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_EQ(stored("PrntColor", "Objs"), QString::number(0x800080));
    PrintColorsDialog again(tw.store, tw.io, tw.session.printSettings, nullptr);
    EXPECT_EQ(textColour(again.elementLabel(labelOf("Objs"))), QColor(128, 0, 128));
    EXPECT_EQ(again.bodyLine(3)->color(), QColor(128, 0, 128));
}

TEST_F(PrintColorsDialogTest, ExitAsksAboutUnsavedDropsAndNoClosesWithoutSaving) {
    switchOn();
    // On the heap, because closing this dialog deletes it; one on the stack would be destroyed
    // twice. The QPointer turns null once that has happened.
    auto* dlg = new PrintColorsDialog(tw.store, tw.io, tw.session.printSettings, nullptr);
    QPointer<PrintColorsDialog> alive(dlg);
    dlg->show();
    // Without changes Exit closes at once, without a question.
    clickButton(*dlg, 5);
    EXPECT_TRUE(tw.io.messages.isEmpty());
    // The deletion is only posted by now, so dlg may still be read here, but not after the next
    // line delivers it.
    EXPECT_FALSE(dlg->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());  // unloaded

    dlg = new PrintColorsDialog(tw.store, tw.io, tw.session.printSettings, nullptr);
    alive = dlg;
    dlg->show();
    std::unique_ptr<QMimeData> red(ColorSwatch::MakeMimeData(4));
    ASSERT_TRUE(dropOn(dlg->elementLabel(labelOf("Cd")), red.get()));
    // The answer is queued first because close() asks its question before it returns.
    tw.io.answers.push_back(Answer::No);
    dlg->close();
    ASSERT_EQ(tw.io.messages.size(), 1);
    EXPECT_EQ(tw.io.messages[0].title, "Warning");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // "No" drops the colour: nothing reaches the store, although the dialog closes.
    EXPECT_EQ(stored("PrntColor", "Cd"), "<absent>");
}

TEST_F(PrintColorsDialogTest, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpen) {
    switchOn();
    PrintColorsDialog dlg(tw.store, tw.io, tw.session.printSettings, nullptr);
    dlg.show();
    std::unique_ptr<QMimeData> red(ColorSwatch::MakeMimeData(4));
    ASSERT_TRUE(dropOn(dlg.elementLabel(labelOf("Ftr1")), red.get()));
    // A folder takes the settings file's place.
    blockWrites(tw);

    clickButton(dlg, 2);
    ASSERT_EQ(tw.io.messages.size(), 1);
    EXPECT_EQ(tw.io.messages[0].title, "Print Colors");
    // A failed save leaves the changes marked as unsaved, so Exit below still asks about them.
    EXPECT_FALSE(dlg.state().ChangesSaved);

    tw.io.answers.push_back(Answer::Yes);  // save them now?
    clickButton(dlg, 5);
    EXPECT_EQ(tw.io.messages.size(), 3);  // the question, then the failed save again
    // "Yes" leads to a save that fails again, and that stops the closing, so the dropped colour is
    // not lost.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(textColour(dlg.elementLabel(labelOf("Ftr1"))), QColor(255, 0, 0));
}

}  // namespace
