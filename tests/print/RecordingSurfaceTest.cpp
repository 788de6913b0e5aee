// The JSON record of a job: written page by page into a temporary file that replaces the output only
// when the record is complete.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>

#include "TestSupport.h"
#include "print/RecordingSurface.h"

using namespace v32;
using namespace v32test;

namespace {
QStringList filesIn(const TempDir& dir) { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// A few pages of text and rules, some of them left empty, as a job draws them.
void drawPages(RecordingSurface& s, int pages) {
    for (int page = 0; page < pages; ++page) {
        s.SetFont(FontStyle{page % 2 ? "Arial" : "Courier New", 8 + page % 3, page % 2 == 0, page % 3 == 0});
        s.SetForeColor(quint32(page * 4099));
        for (int i = 0; i < 30; ++i)
            s.PrintLine(QStringLiteral("Line %1 of page %2 \"quoted\" \u00e9\t\u20ac").arg(i).arg(page));
        s.SetDrawWidth(4 + page);
        s.Line(100, 200.5, 11520, 200.5);
        s.NewPage();
        if (page % 3 == 1) s.NewPage();  // a page with nothing on it is not in the record
    }
}
}  // namespace

TEST(RecordingSurface, RecordWrittenPageByPageIsTheWholeRecord) {
    for (const int pages : {0, 1, 7}) {
        TempDir dir;
        RecordingSurface inMemory;
        RecordingSurface toFile(dir.file("record.json"));
        drawPages(inMemory, pages);
        drawPages(toFile, pages);
        // The finished pages have gone to the file; the page being drawn stays until it is finished.
        EXPECT_LE(toFile.pages().size(), 1) << pages;
        ASSERT_TRUE(inMemory.EndDoc());
        ASSERT_TRUE(toFile.EndDoc()) << qPrintable(toFile.Error());
        EXPECT_EQ(toFile.PagesOutput(), inMemory.PagesOutput()) << pages;
        EXPECT_EQ(dir.read("record.json"), QJsonDocument(inMemory.ToJson()).toJson(QJsonDocument::Compact)) << pages;
        EXPECT_EQ(filesIn(dir), QStringList{"record.json"}) << pages;
    }
}

TEST(RecordingSurface, RecordNotCompletedLeavesTheEarlierFileWhole) {
    struct Case {
        const char* name;
        bool abort;
        rlim_t sizeLimit;  // 0: none
    } cases[] = {
        {"aborted after pages were written", true, 0},
        {"the disk fills while pages are written", false, 2048},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const QString path = dir.write("record.json", "earlier record");
        bool ended = false;
        QString error;
        {
            RecordingSurface s(path);
            std::unique_ptr<FileSizeLimit> limit;
            if (c.sizeLimit) limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
            drawPages(s, 12);
            if (c.abort) s.AbortDoc();
            ended = s.EndDoc();
            error = s.Error();
            EXPECT_FALSE(s.Delivered()) << c.name;
        }
        EXPECT_EQ(ended, c.abort) << c.name;
        EXPECT_EQ(error.isEmpty(), c.abort) << c.name;
        EXPECT_EQ(dir.read("record.json"), QByteArray("earlier record")) << c.name;
        EXPECT_EQ(filesIn(dir), QStringList{"record.json"}) << c.name;
    }
}

TEST(RecordingSurface, RecordDroppedUnfinishedLeavesNothing) {
    TempDir dir;
    {
        RecordingSurface s(dir.file("record.json"));
        drawPages(s, 5);  // pages already went to the temporary file
    }
    EXPECT_EQ(filesIn(dir), QStringList{});
}

// The outline keeps every title whole and in order, whatever its characters or length, with the page
// on which the next drawing lands.
TEST(RecordingSurface, OutlineGivesBackEveryEntryAsAdded) {
    const QString longTitle = QString(5000, QChar(u'\u00e9'));
    const QList<OutlineEntry> added = {{0, "main.frm", 0},     {1, "", 0},           {1, "Sub \u20ac\U0001F600 ()", 1},
                                       {1, longTitle, 1},       {0, "util.bas", 2},   {1, "x", 3}};
    RecordingSurface s;
    int page = 0;
    for (const OutlineEntry& e : added) {
        while (page < e.page) {
            s.PrintLine("text");
            s.NewPage();
            ++page;
        }
        s.AddOutline(e.level, e.title);
    }
    QList<OutlineEntry> back;
    for (const OutlineEntry& e : s.Outline()) back << e;
    ASSERT_EQ(back.size(), added.size());
    for (qsizetype i = 0; i < added.size(); ++i) {
        EXPECT_EQ(back[i].level, added[i].level) << i;
        EXPECT_EQ(back[i].title, added[i].title) << i;
        EXPECT_EQ(back[i].page, added[i].page) << i;
        EXPECT_EQ(s.Outline()[i].title, added[i].title) << i;
    }
    EXPECT_EQ(s.Outline().toList().size(), added.size());
    // Far into a long outline, with pages that take several bytes: by place and in order alike.
    OutlineList many;
    auto nth = [](int i) { return OutlineEntry{i % 3 == 0 ? 0 : 1, QStringLiteral("P%1").arg(i), i * 1000}; };
    for (int i = 0; i < 300; ++i) many.append(nth(i));
    ASSERT_EQ(many.size(), 300);
    int i = 0;
    for (auto it = many.begin(); it != many.end(); ++it, ++i) {
        const OutlineEntry want = nth(i), byPlace = many[i];
        EXPECT_EQ(it.index(), i);
        EXPECT_EQ(it.level(), want.level) << i;
        EXPECT_EQ((*it).title, want.title) << i;
        EXPECT_EQ(byPlace.title, want.title) << i;
        EXPECT_EQ(byPlace.page, want.page) << i;
        EXPECT_EQ(many.iteratorAt(i).level(), want.level) << i;
    }
    EXPECT_EQ(i, 300);
    EXPECT_TRUE(many.iteratorAt(300) == many.end());
    // A record written to a file holds no outline, so its surface keeps none.
    TempDir dir;
    RecordingSurface toFile(dir.file("record.json"));
    toFile.PrintLine("text");
    toFile.AddOutline(0, "main.frm");
    EXPECT_TRUE(toFile.Outline().isEmpty());
}
