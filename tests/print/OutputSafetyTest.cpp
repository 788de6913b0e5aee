// Where print output may go: the PDF named after the project is never written through a symbolic
// link in the project's folder (whoever made the folder may have put one there), while a file the
// user named is; and settings a hand-edited file holds that leave no room on the page print at
// their defaults.
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>

#include "PrintFixture.h"
#include "session/Printing.h"
#include "print/PrintTarget.h"

using namespace v32;
using namespace v32test;

namespace {

void linkTo(const QString& link, const QString& target) {
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

TEST(DefaultPdf, IsNeverWrittenThroughALinkInTheProjectFolder) {
    for (const char* target : {"victim", "new"}) {  // a file elsewhere, and a link to nowhere yet
        SCOPED_TRACE(target);
        PrintFixture f;
        TempDir outside;
        outside.write("victim", "the user's own file");
        f.ws.project.ProjPath = f.dir.write("Shop.vbp", "Module=m.bas\r\n");
        f.ws.project.ProjDir = f.dir.path();
        f.store().WriteSetting(kAppName, "PrintSetup", "Destination", "PDF");
        linkTo(f.dir.file("Shop-index.pdf"), outside.file(target));
        const auto before = FolderContents(outside.path());

        QString error;
        EXPECT_EQ(OpenJobSurface(f.store(), f.ws, JobKind::Index, &error), nullptr);
        EXPECT_EQ(error, f.dir.file("Shop-index.pdf") + " cannot be written: it is a symbolic link");
        EXPECT_EQ(FolderContents(outside.path()), before);
        EXPECT_EQ(SortedEntries(outside.path()), QStringList({"victim"}));
    }
}

TEST(DefaultPdf, AFileTheUserChoseIsWrittenThroughItsLink) {
    PrintFixture f;
    TempDir outside;
    f.ws.project.ProjPath = f.dir.write("Shop.vbp", "Module=m.bas\r\n");
    f.ws.project.ProjDir = f.dir.path();
    f.store().WriteSetting(kAppName, "PrintSetup", "Destination", "PDF");
    f.store().WriteSetting(kAppName, "PrintSetup", "PdfFile", f.dir.file("mine.pdf"));
    linkTo(f.dir.file("mine.pdf"), outside.file("kept.pdf"));
    QString error;
    auto surface = OpenJobSurface(f.store(), f.ws, JobKind::Index, &error);
    ASSERT_NE(surface, nullptr) << qPrintable(error);
    surface->PrintLine(QStringLiteral("x"));
    ASSERT_TRUE(surface->EndDoc());
    EXPECT_TRUE(outside.read("kept.pdf").startsWith("%PDF"));
    EXPECT_TRUE(QFileInfo(f.dir.file("mine.pdf")).isSymLink());
}

// Margins and sizes that leave no line on the page print at their defaults, on the page the job
// prints on; a negative margin prints as none.
TEST(PrintSettingsOnThePage, ThoseThatLeaveNoRoomPrintAtTheirDefaults) {
    PrintFixture f;
    f.open(0, "m.bas", "Sub A ()\r\n    x = 1\r\nEnd Sub\r\n");
    f.select({"Sub A ()"});
    f.store().WriteSetting(kAppName, "Printer", "LMrgn", "1e300");
    f.store().WriteSetting(kAppName, "Printer", "TMrgn", "-5");
    f.store().WriteSetting(kAppName, "Printer", "CodeSz", "3000");
    RunCurrentJob(f.session, f.surface, {});
    ASSERT_EQ(f.surface.pages().size(), 1);
    const RecordedItem code = find(f.surface.pages().first(), QStringLiteral("    x = 1"));
    EXPECT_EQ(code.text, "    x = 1");
    EXPECT_EQ(code.x, 1152);
    EXPECT_EQ(code.font.size, 8);
    EXPECT_EQ(f.surface.pages().first().items.first().y, 0) << "the header starts at the top: no negative margin";
}

}  // namespace
