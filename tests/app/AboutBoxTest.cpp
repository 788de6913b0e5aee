// The About box: its texts from the version information, its layout, and OK closing it.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AboutBox.h"
#include "app/VersionInfo.h"
#include "common/ui/WindowHelpers.h"

using namespace v32;

namespace {

// Parts that are zero are still printed: 1, 0, 0 gives "Version 1.0.0", not "Version 1".
TEST(AboutBox, VersionLineJoinsMajorMinorAndRevision) {
    VersionInfo v;
    v.Major = 1;
    v.Minor = 22;
    v.Revision = 1;
    EXPECT_EQ(VersionLine(v), "Version 1.22.1");
    v.Minor = 0;
    v.Revision = 0;
    EXPECT_EQ(VersionLine(v), "Version 1.0.0");
}

TEST(AboutBox, ShowsTheVersionTheBuildWasGiven) {
    // project(VERSION ...) with its missing parts counted as 0.
    QStringList parts = QStringLiteral(VARNEL32_PROJECT_VERSION).split('.');
    while (parts.size() < 3) parts << "0";
    // A project version of 1.22 is padded to 1.22.0 before the comparison, and mid(0, 3) drops a
    // fourth part if there is one.
    EXPECT_EQ(VersionLine(ProgramVersion()), "Version " + parts.mid(0, 3).join('.'));
    EXPECT_EQ(ProgramVersion().ProductName, "Varnel 32");
}

TEST(AboutBox, LayoutAndTexts) {
    QWidget main;
    main.setWindowIcon(QIcon(QPixmap(32, 32)));
    main.setGeometry(200, 150, 800, 600);
    AboutBox box(ProgramVersion(), &main);
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.windowTitle(), "About...");
    EXPECT_FALSE(box.isModal());
    // The design size is in twips, 1440 to the inch, so at 96 dpi the box is 250 by 222 pixels.
    EXPECT_EQ(box.size(), QSize(TwipsX(&box, 3750), TwipsY(&box, 3330)));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_FALSE(box.icon()->pixmap().isNull());
    EXPECT_EQ(box.icon()->geometry(), TwipsRect(&box, 60, 60, 615, 555));
    EXPECT_EQ(box.title()->text(), "Varnel 32");
    EXPECT_EQ(box.title()->font().pointSizeF(), 13.5);
    EXPECT_EQ(box.versionLine()->text(), VersionLine(ProgramVersion()));
    EXPECT_EQ(box.description()->text(), ProgramVersion().FileDescription);
    EXPECT_TRUE(box.description()->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(box.notice()->text().contains("trademark"));
    EXPECT_TRUE(box.notice()->alignment().testFlag(Qt::AlignHCenter));
    // Each text fits its label.
    for (QLabel* l : {box.title(), box.versionLine(), box.description()})
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    // The notice is checked by the height its text needs at the label's width, since it may run
    // over several lines.
    EXPECT_LE(box.notice()->heightForWidth(box.notice()->width()), box.notice()->height());
    EXPECT_EQ(box.okButton()->text(), "OK");
    EXPECT_TRUE(box.okButton()->isDefault());

    const QPoint offset = box.frameGeometry().center() - main.frameGeometry().center();
    // The distance is the sum of both axes, so two pixels leave room for rounding when the centres
    // are halved to whole pixels.
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST(AboutBox, EnterPressesOkWhichUnloadsTheBox) {
    // The box must be on the heap because closing it deletes it; the QPointer turns null when that
    // happens.
    QPointer<AboutBox> box = new AboutBox(ProgramVersion(), nullptr);
    box->show();
    // The key goes to the box itself, so it reaches OK only as the default button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    // The deletion is deferred and no event loop runs here, so the pending delete is delivered by
    // hand; until then the box can still be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

}  // namespace
