// The font dialog of the Fonts command: what it opens on, what it returns, fractional sizes, and
// no effects.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"
#include "settings/ui/PrinterFontDialog.h"

using v32::FontChoice;
using v32::PrinterFontDialog;

namespace {

// The dialog's list of faces (the first of its three lists).
QListView* faceList(PrinterFontDialog& dlg) { return dlg.findChildren<QListView*>().value(0); }

// Picks a face in the list other than the one shown.
QString pickOtherFace(PrinterFontDialog& dlg) {
    QListView* faces = faceList(dlg);
    auto* model = qobject_cast<QStringListModel*>(faces->model());
    const QStringList names = model->stringList();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] == dlg.currentFont().family()) continue;
        faces->setCurrentIndex(model->index(i));
        return names[i];
    }
    return {};
}

void typeSize(PrinterFontDialog& dlg, const QString& text) {
    dlg.sizeEdit()->selectAll();
    QTest::keyClicks(dlg.sizeEdit(), text);
}

TEST(PrinterFontDialog, OpensOnTheStartFontAndReturnsItUnchanged) {
    const FontChoice start{"Courier New", 8, false, true};
    PrinterFontDialog dlg(start, "Comments Font", nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Comments Font");
    EXPECT_TRUE(dlg.testOption(QFontDialog::ScalableFonts));
    EXPECT_TRUE(dlg.testOption(QFontDialog::DontUseNativeDialog));
    // The face that stands in for Courier New on this system, in italic, 8 points.
    EXPECT_EQ(dlg.currentFont().family(), QFontInfo(QFont("Courier New")).family());
    EXPECT_TRUE(dlg.currentFont().italic());
    EXPECT_FALSE(dlg.currentFont().bold());
    ASSERT_NE(dlg.sizeEdit(), nullptr);
    EXPECT_EQ(dlg.sizeEdit()->text(), "8");
    const FontChoice c = dlg.choice();
    EXPECT_EQ(c.name, "Courier New");  // kept under the stored name
    EXPECT_EQ(c.size, 8);
    EXPECT_FALSE(c.bold);
    EXPECT_TRUE(c.italic);
}

TEST(PrinterFontDialog, BoldStartsBold) {
    PrinterFontDialog dlg({"Arial", 10, true, false}, "Header Font", nullptr);
    EXPECT_TRUE(dlg.currentFont().bold());
    EXPECT_FALSE(dlg.currentFont().italic());
    EXPECT_TRUE(dlg.choice().bold);
    EXPECT_EQ(dlg.choice().name, "Arial");
}

TEST(PrinterFontDialog, NoEffectsAreOffered) {
    PrinterFontDialog dlg({"Arial", 10, false, false}, "Code Font", nullptr);
    dlg.show();
    for (const QCheckBox* box : dlg.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isVisible()) << box->text().toStdString();
}

TEST(PrinterFontDialog, AnotherFaceIsReturnedByItsName) {
    PrinterFontDialog dlg({"Arial", 9, false, false}, "Footer Font", nullptr);
    const QString other = pickOtherFace(dlg);
    ASSERT_FALSE(other.isEmpty());
    EXPECT_EQ(dlg.choice().name, other);
    EXPECT_EQ(dlg.choice().size, 9);  // the size stays when the face changes
}

// "10.5" stays "10.5": typed, kept through a change of face, and what the dialog's font uses.
TEST(PrinterFontDialog, FractionalSizes) {
    PrinterFontDialog dlg({"Arial", 8, false, false}, "Code Font", nullptr);
    typeSize(dlg, "10.5");
    EXPECT_EQ(dlg.choice().size, 10.5);
    EXPECT_EQ(dlg.currentFont().pointSizeF(), 10.5);
    pickOtherFace(dlg);
    EXPECT_EQ(dlg.sizeEdit()->text(), "10.5");
    EXPECT_EQ(dlg.choice().size, 10.5);

    PrinterFontDialog stored({"Arial", 10.5, false, false}, "Code Font", nullptr);
    EXPECT_EQ(stored.sizeEdit()->text(), "10.5");
    EXPECT_EQ(stored.choice().size, 10.5);
    pickOtherFace(stored);
    EXPECT_EQ(stored.choice().size, 10.5);
}

TEST(PrinterFontDialog, ASizePickedFromTheListIsTaken) {
    PrinterFontDialog dlg({"Arial", 10.5, false, false}, "Code Font", nullptr);
    QListWidget* sizes = dlg.sizeList();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->currentItem(), nullptr);  // 10.5 has no entry
    const QList<QListWidgetItem*> fourteen = sizes->findItems("14", Qt::MatchExactly);
    ASSERT_EQ(fourteen.size(), 1);
    sizes->setCurrentItem(fourteen.first());
    EXPECT_EQ(dlg.sizeEdit()->text(), "14");
    EXPECT_EQ(dlg.choice().size, 14);
    EXPECT_EQ(dlg.currentFont().pointSizeF(), 14);
    typeSize(dlg, "12");
    EXPECT_EQ(sizes->currentItem()->text(), "12");
}

TEST(PrinterFontDialog, ASizeOutOfRangeIsNotAccepted) {
    PrinterFontDialog dlg({"Arial", 10, false, false}, "Code Font", nullptr);
    QPushButton* okButton = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    dlg.show();
    for (const char* text : {"0", "600", "", "."}) {
        SCOPED_TRACE(text);
        dlg.sizeEdit()->setText(QString::fromLatin1(text));
        EXPECT_FALSE(okButton->isEnabled());
        dlg.accept();  // as Return in the face list does
        EXPECT_TRUE(dlg.isVisible());
    }
    dlg.sizeEdit()->setText("12");
    EXPECT_TRUE(okButton->isEnabled());
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// A size that, with the margins and other fonts stored, leaves no line of text between the header
// and the footer is refused with a message; the dialog stays open for another size.
TEST(PrinterFontDialog, ASizeThatLeavesNoRoomOnThePageIsRefused) {
    v32test::TempDir dir;
    v32::SettingsStore store(dir.file("s.ini"));
    store.WriteSetting(v32::kAppName, "Printer", "TMrgn", "1");
    store.WriteSetting(v32::kAppName, "Printer", "BMrgn", "1");
    const v32::PrintArea letter{11520, 15120};
    v32test::FakeIo io;
    PrinterFontDialog dlg({"Arial", 10, true, false}, "Header Font", nullptr);
    dlg.SetRoomCheck(&io, [&](double size) { return v32::FontLeavesRoom(store, v32::FntHeader, size, letter); });
    dlg.show();
    // Two inches of margins, three header lines, a line of code and three footer lines: a header of
    // 160 points takes 11,520 twips of the 11,376 left, 150 points 10,800.
    dlg.sizeEdit()->setText("160");
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(io.messages.size(), 1);
    EXPECT_EQ(io.messages[0].text, "This size leaves no room on the page for a line of text.");
    EXPECT_EQ(io.messages[0].title, "Font Error");
    dlg.sizeEdit()->setText("150");
    dlg.accept();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(io.messages.size(), 1);
}

TEST(PrinterFontDialog, TypedSizesTakeDigitsAndOneDecimalPoint) {
    PrinterFontDialog dlg({"Arial", 10, false, false}, "Code Font", nullptr);
    typeSize(dlg, "10.255");
    EXPECT_EQ(dlg.sizeEdit()->text(), "10.25");
    typeSize(dlg, "1e2");
    EXPECT_EQ(dlg.sizeEdit()->text(), "12");
    typeSize(dlg, "9,5");
    EXPECT_EQ(dlg.sizeEdit()->text(), "95");
}

}  // namespace
