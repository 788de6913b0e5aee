// Print Setup's paper and orientation reach a real CUPS queue: varnel32-cli prints to a queue of a
// scheduler the test starts itself, and the job's attributes and document are read back from it.
#include <gtest/gtest.h>

#include "CliFixture.h"
#include "PrivateCups.h"

using namespace v32test;

namespace {

CliRun printTo(const PrivateCups& cups, const Fixture& f, const QByteArray& setup) {
    f.dir.write("settings.ini", "[PrintSetup]\n" + setup);
    QProcess p;
    p.setProcessEnvironment(cups.environment());
    p.start(qEnvironmentVariable("VARNEL32_CLI"),
            f.base() << "print" << f.project << "--mode" << "index" << "--printer" << "Test");
    CliRun r;
    if (!p.waitForFinished(60000)) return r;
    r.exitCode = p.exitCode();
    r.json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(CupsPrint, ThePaperAndOrientationChosenReachTheQueue) {
    PrivateCups cups;
    if (!cups.unavailable().isEmpty()) GTEST_SKIP() << qPrintable(cups.unavailable());
    Fixture f;
    const struct {
        QByteArray setup;
        const char* media;
        const char* page;  // the document's first page, as pdfinfo names its size
        int copies;        // 0: not sent, one copy
    } cases[] = {
        {"PaperSize=Letter\nOrientation=Landscape\nCopies=2\n", "Letter", "792 x 612 pts", 2},
        {"PaperSize=A4\nOrientation=Portrait\n", "A4", "595 x 842 pts", 0},
        {"PaperSize=Letter\nOrientation=Portrait\n", "Letter", "612 x 792 pts", 0},
        {"PaperSize=A4\nOrientation=Landscape\n", "A4", "842 x 595 pts", 0},
    };
    int queued = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup.constData());
        const CliRun r = printTo(cups, f, c.setup);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(r.err);
        const QList<PrivateCups::Job> jobs = cups.jobs();
        ASSERT_EQ(jobs.size(), ++queued);
        EXPECT_EQ(jobs.last().media, c.media);
        EXPECT_TRUE(jobs.last().pageSize.startsWith(c.page)) << qPrintable(jobs.last().pageSize);
        EXPECT_EQ(jobs.last().copies, c.copies);
    }
}

// A paper the queue does not offer is said before anything prints, and nothing is queued.
TEST(CupsPrint, APaperTheQueueDoesNotOfferIsSaidBeforePrinting) {
    PrivateCups cups;
    if (!cups.unavailable().isEmpty()) GTEST_SKIP() << qPrintable(cups.unavailable());
    Fixture f;
    const CliRun r = printTo(cups, f, "PaperSize=A3\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Nothing was printed: The printer Test does not offer A3 paper")) << qPrintable(r.err);
    EXPECT_FALSE(r.err.contains("Printing Page"));
    EXPECT_TRUE(cups.jobs().isEmpty());
}

}  // namespace
