// The margins dialog driven through its widgets: the page-like layout, the one-inch check when a
// box is left, and what each toolbar button writes and where.
#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/ui/WindowHelpers.h"
#include "settings/ui/DialogToolbar.h"
#include "settings/ui/MarginsDialog.h"

using v32::MarginsDialog;

namespace {

struct MarginsFixture : v32test::DialogFixture {
    static QLineEdit* box(const MarginsDialog& dlg, int i) { return dlg.controls().marginBoxes[i]; }
    // Replaces the text of box i (which takes the focus, selecting it), then leaves it with Tab
    // and lets the check run.
    static void typeAndLeave(MarginsDialog& dlg, int i, const QString& text) {
        box(dlg, i)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box(dlg, i), Qt::Key_Backspace);
        // As a keyboard delivers it, whatever the characters (keyClicks knows ASCII only).
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box(dlg, i), &typed);
        QTest::keyClick(box(dlg, i), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static QStringList texts(const MarginsDialog& dlg) {
        QStringList out;
        for (const QLineEdit* b : dlg.controls().marginBoxes) out << b->text();
        return out;
    }
};

TEST(MarginsDialog, MakeUp) {
    MarginsFixture f;
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    const auto& c = dlg.controls();
    EXPECT_EQ(dlg.objectName(), "vrnmrg32");
    EXPECT_EQ(dlg.windowTitle(), "vrnmrg32");
    EXPECT_TRUE(dlg.windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_EQ(dlg.size(), QSize(v32::TwipsX(&dlg, 2280), v32::TwipsY(&dlg, 2115)));
    EXPECT_EQ(c.toolbar->geometry(), v32::TwipsRect(&dlg, 960, 0, 1275, 390));
    // Laid out like the sides of a page. The boxes are at least as wide as drawn; one narrower than
    // its text grows towards the middle of the page (the left one to the right, the right one to
    // the left, the top and bottom ones both ways), never onto a label or another box.
    const QRect boxes[] = {v32::TwipsRect(&dlg, 525, 1080, 330, 330), v32::TwipsRect(&dlg, 915, 660, 330, 330),
                           v32::TwipsRect(&dlg, 1320, 1080, 330, 330), v32::TwipsRect(&dlg, 915, 1500, 330, 330)};
    for (int i = 0; i < 4; ++i) {
        const QRect r = c.marginBoxes[i]->geometry();
        EXPECT_EQ(r.top(), boxes[i].top()) << i;
        EXPECT_EQ(r.height(), boxes[i].height()) << i;
        EXPECT_GE(r.width(), boxes[i].width()) << i;
        EXPECT_EQ(c.marginBoxes[i]->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(dlg.rect().contains(r)) << i;
        for (const QLabel* label : c.sideLabels) EXPECT_FALSE(r.intersects(label->geometry())) << i;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(c.marginBoxes[j]->geometry())) << i << " " << j;
    }
    EXPECT_EQ(c.marginBoxes[0]->geometry().left(), boxes[0].left());
    EXPECT_EQ(c.marginBoxes[2]->geometry().right(), boxes[2].right());
    EXPECT_LE(std::abs(c.marginBoxes[1]->geometry().center().x() - boxes[1].center().x()), 1);
    EXPECT_LE(std::abs(c.marginBoxes[3]->geometry().center().x() - boxes[3].center().x()), 1);
    const char* captions[] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.sideLabels[i]->text(), captions[i]);
        EXPECT_TRUE(c.sideLabels[i]->font().underline());
    }
    EXPECT_EQ(c.sideLabels[2]->geometry(), v32::TwipsRect(&dlg, 0, 1080, 435, 225));
    EXPECT_TRUE(c.sideLabels[2]->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(c.sideLabels[0]->alignment().testFlag(Qt::AlignHCenter));
    const char* tips[] = {"Save and Quit", "Clear", "Set/Get Defaults"};
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(c.toolbar->button(n)->toolTip(), tips[n - 2]);
        // The three buttons fit the toolbar.
        EXPECT_TRUE(c.toolbar->rect().contains(c.toolbar->buttonWidget(n)->geometry()));
    }
}

TEST(MarginsDialog, OpensOnTheStoredTextsAndWhatPrintsForAbsentOnes) {
    MarginsFixture f;
    f.write("Printer", "LMrgn", ".5");
    f.write("Printer", "BMrgn", "abc");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    EXPECT_EQ(MarginsFixture::texts(dlg), QStringList({".5", "0", "0", "abc"}));
    // An absent left margin prints as 0.8 inch, and shows so.
    MarginsFixture empty;
    MarginsDialog fresh(empty.store, empty.io, nullptr, empty.printArea());
    EXPECT_EQ(MarginsFixture::texts(fresh), QStringList({"0.8", "0", "0", "0"}));
}

TEST(MarginsDialog, SaveAndQuitStoresTheTextsAsTyped) {
    MarginsFixture f;
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::box(dlg, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(MarginsFixture::box(dlg, 1), "0.25");
    EXPECT_TRUE(f.fileBytes().isEmpty());
    MarginsFixture::click(dlg, 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.stored("Printer", "LMrgn"), "0.8");
    EXPECT_EQ(f.stored("Printer", "TMrgn"), "0.25");
    EXPECT_EQ(f.stored("Printer", "RMrgn"), "0");
    EXPECT_EQ(f.stored("Printer", "BMrgn"), "0");
}

// "Save and Quit" does not check: a box left holding more than an inch is stored as typed.
TEST(MarginsDialog, SaveDoesNotCheckAgain) {
    MarginsFixture f;
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::box(dlg, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(MarginsFixture::box(dlg, 2), "3");
    MarginsFixture::click(dlg, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.io.messages.isEmpty());
    EXPECT_EQ(f.stored("Printer", "RMrgn"), "3");
}

// Leaving a box checks that its margin lies between 0 and 1 inch: more than an inch, or less than
// none (which would start the lines off the paper), is refused.
TEST(MarginsDialog, LeavingABoxChecksOneInch) {
    const char* tooLarge = "Margins cannot be greater than 1 inch.";
    const char* negative = "Margins cannot be less than 0 inch.";
    const struct {
        const char* text;
        const char* refused;  // the message, or nullptr
    } cases[] = {{"1", nullptr}, {"1.01", tooLarge}, {"2cm", tooLarge}, {"abc", nullptr}, {".5", nullptr},
                 {"-4", negative}, {"-0.01", negative}, {"-0", nullptr}, {"0", nullptr}, {"&H2", tooLarge},
                 {"", nullptr}, {"\xe2\x82\xac\xf0\x9f\x98\x80", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MarginsFixture f;
        MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
        f.open(dlg);
        const QString text = QString::fromUtf8(c.text);
        MarginsFixture::typeAndLeave(dlg, 0, text);
        QLineEdit* left = MarginsFixture::box(dlg, 0);
        EXPECT_EQ(left->text(), text);  // never changed by the check
        if (c.refused) {
            ASSERT_EQ(f.io.messages.size(), 1);
            EXPECT_EQ(f.io.messages[0].text, c.refused);
            EXPECT_EQ(f.io.messages[0].title, "Margin Error");
            EXPECT_EQ(f.io.messages[0].buttons, v32::Buttons::OK);
            EXPECT_TRUE(left->hasFocus());
            EXPECT_EQ(left->selectedText(), text);
        } else {
            EXPECT_TRUE(f.io.messages.isEmpty());
            EXPECT_TRUE(MarginsFixture::box(dlg, 1)->hasFocus());
        }
    }
}

// Two boxes over an inch: the focus returns to the box left first, with one message, and the
// box it came back from is not checked on the way (no message after message).
TEST(MarginsDialog, TwoBoxesOverAnInchDoNotSendTheFocusBackAndForth) {
    MarginsFixture f;
    f.write("Printer", "TMrgn", "7");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::typeAndLeave(dlg, 0, "5");
    QCoreApplication::processEvents();
    EXPECT_EQ(f.io.messages.size(), 1);
    EXPECT_TRUE(MarginsFixture::box(dlg, 0)->hasFocus());
    // Each time the box is left, the message comes again.
    QTest::keyClick(MarginsFixture::box(dlg, 0), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.io.messages.size(), 2);
    EXPECT_TRUE(MarginsFixture::box(dlg, 0)->hasFocus());
}

// Another window coming to the front does not leave the box; closing the dialog does not either.
TEST(MarginsDialog, NoCheckWhenTheWindowLosesTheFocusOrCloses) {
    MarginsFixture f;
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    QLineEdit* left = MarginsFixture::box(dlg, 0);
    left->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(left, "9");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(left, &away);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.io.messages.isEmpty());
    dlg.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.io.messages.isEmpty());
    EXPECT_TRUE(f.fileBytes().isEmpty());
}

TEST(MarginsDialog, ClearShowsZeroAndWritesNothing) {
    MarginsFixture f;
    f.write("Printer", "LMrgn", "0.5");
    f.write("Printer", "RMrgn", "0.75");
    const QByteArray before = f.fileBytes();
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::click(dlg, 3);
    EXPECT_EQ(MarginsFixture::texts(dlg), QStringList({"0", "0", "0", "0"}));
    dlg.close();
    EXPECT_EQ(f.fileBytes(), before);
}

TEST(MarginsDialog, ShiftClickSetsDefaultsClearAndAPlainClickGetsThem) {
    MarginsFixture f;
    f.write("Printer", "LMrgn", "0.5");
    f.write("Printer", "TMrgn", "0.25");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::click(dlg, 4, true);
    EXPECT_EQ(f.stored("Default", "LMrgnD"), "0.5");
    EXPECT_EQ(f.stored("Default", "TMrgnD"), "0.25");
    EXPECT_EQ(f.stored("Default", "BMrgnD"), "0");
    MarginsFixture::click(dlg, 3);
    MarginsFixture::click(dlg, 4);
    EXPECT_EQ(MarginsFixture::texts(dlg), QStringList({"0.5", "0.25", "0", "0"}));
    EXPECT_TRUE(dlg.isVisible());
}

TEST(MarginsDialog, GetWithOnlyHeaderFooterDefaultsShowsZero) {
    MarginsFixture f;
    f.write("Printer", "LMrgn", "0.5");
    f.write("Default", "HdrLn1D", "x");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::click(dlg, 4);
    EXPECT_EQ(MarginsFixture::texts(dlg), QStringList({"0", "0", "0", "0"}));
}

// "0.75" shows whole in every box, in the dialog's own font: from its first character to its last
// the text does not scroll.
TEST(MarginsDialog, EachBoxShowsThreeQuartersOfAnInchWhole) {
    MarginsFixture f;
    for (const char* key : {"LMrgn", "TMrgn", "RMrgn", "BMrgn"}) f.write("Printer", key, "0.75");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    for (QLineEdit* box : dlg.controls().marginBoxes) {
        const int advance = QFontMetrics(box->font()).horizontalAdvance("0.75");
        box->setCursorPosition(0);
        const QRect first = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        box->setCursorPosition(4);
        const QRect last = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LE(std::abs(last.center().x() - first.center().x() - advance), 1) << box->objectName().toStdString();
        EXPECT_TRUE(box->contentsRect().contains(first.center()));
        EXPECT_TRUE(box->contentsRect().contains(last.center()));
    }
}

// Margins that, with the fonts stored, leave no line of text between header and footer are refused
// when a box is left and by Save and Quit, which then stores nothing.
TEST(MarginsDialog, MarginsThatLeaveNoRoomAreRefused) {
    MarginsFixture f;
    f.write("PrintSetup", "PaperSize", "Letter");
    // Three header lines of 180 points, a continuation mark with the empty line under it, a line of text
    // and the footer at their defaults leave 0.6 inch on Letter paper.
    f.write("Printer", "HeaderSz", "180");
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::typeAndLeave(dlg, 1, "0.5");
    EXPECT_TRUE(f.io.messages.isEmpty());
    MarginsFixture::typeAndLeave(dlg, 3, "0.5");
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].text, "These margins leave no room on the page for a line of text.");
    EXPECT_EQ(f.io.messages[0].title, "Margin Error");
    EXPECT_TRUE(MarginsFixture::box(dlg, 3)->hasFocus());

    const QByteArray before = f.fileBytes();
    MarginsFixture::click(dlg, 2);
    QCoreApplication::processEvents();
    ASSERT_GE(f.io.messages.size(), 2);
    EXPECT_EQ(f.io.messages.last().text, "These margins leave no room on the page for a line of text.");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(f.fileBytes(), before);

    MarginsFixture::typeAndLeave(dlg, 3, "0.05");
    MarginsFixture::click(dlg, 2);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.stored("Printer", "BMrgn"), "0.05");
}

TEST(MarginsDialog, SaveThatCannotBeWrittenKeepsTheDialogOpen) {
    MarginsFixture f;
    MarginsDialog dlg(f.store, f.io, nullptr, f.printArea());
    f.open(dlg);
    MarginsFixture::box(dlg, 3)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(MarginsFixture::box(dlg, 3), "0.4");
    f.refuseWrites();
    MarginsFixture::click(dlg, 2);
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].title, "Margins");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(MarginsFixture::box(dlg, 3)->text(), "0.4");
}

}  // namespace
