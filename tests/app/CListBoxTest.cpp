// The list box wrapper: scroll range from the widest entry, removal and clearing, the current entry,
// case-insensitive sorted insertion and the client check.
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/CListBox.h"

using v32::CListBox;

namespace {

// Test entries carry their width in twips as their first word ("7000 Sub Long ()"), so widths are exact.
int widthFromText(const QString& s) { return s.section(' ', 0, 0).toInt(); }

QStringList texts(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

struct ListFixture {
    v32test::FakeIo io;
    QWidget window;
    QListWidget* list = new QListWidget(&window);
    CListBox box{io, widthFromText};

    ListFixture() {
        list->setObjectName("lstProcFunc");
        list->setGeometry(10, 10, 350, 180);
        window.resize(400, 220);
        box.SetClient(list);
        box.SetHScroll(true);
    }
    void add(std::initializer_list<const char*> items) {
        for (const char* s : items) box.AddItem(QString::fromLatin1(s));
    }
    int px(int twips) const { return qRound(twips * list->logicalDpiX() / 1440.0); }
};

struct RangeCase {
    const char* name;
    bool hScroll;
    int hScrollWidth;
    int width;
    std::vector<const char*> entries;
    int range;  // twips
};

class ScrollRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ScrollRange, FollowsWidestEntry) {
    const RangeCase& c = GetParam();
    ListFixture f;
    f.box.SetHScroll(c.hScroll);
    f.box.SetHScrollWidth(c.hScrollWidth);
    f.box.SetWidth(c.width);
    for (const char* e : c.entries) f.box.AddItem(e);
    EXPECT_EQ(f.box.ScrollRangeTwips(), c.range);
    EXPECT_EQ(f.box.ScrollRangePixels(), f.px(c.range));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollRange,
    ::testing::Values(RangeCase{"UpToWidth", true, 0, 5250, {"4000 a", "5250 b"}, 0},
                      RangeCase{"WiderThanList", true, 0, 5250, {"4000 a", "7000 b", "5000 c"}, 7000},
                      RangeCase{"BoundBelowWidest", true, 6000, 5250, {"7000 a"}, 6000},
                      RangeCase{"BoundAboveWidest", true, 6000, 5000, {"5500 a"}, 5500},
                      RangeCase{"BoundEqualsWidest", true, 7000, 5250, {"7000 a"}, 7000},
                      RangeCase{"NoHScroll", false, 0, 5250, {"9000 a", "12000 b"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CListBox, StartsWithTheDocumentedValues) {
    v32test::FakeIo io;
    CListBox box(io);
    EXPECT_FALSE(box.HScroll());
    EXPECT_EQ(box.HScrollWidth(), 0);
    EXPECT_EQ(box.Width(), 5250);
    EXPECT_EQ(box.Client(), nullptr);
}

TEST(CListBox, WritingAPropertyAppliesTheRangeAtOnce) {
    ListFixture f;
    f.box.SetHScroll(false);
    f.add({"7000 a"});
    EXPECT_EQ(f.box.ScrollRangeTwips(), 0);
    f.box.SetHScroll(true);
    EXPECT_EQ(f.box.ScrollRangeTwips(), 7000);
    f.box.SetHScrollWidth(6500);
    EXPECT_EQ(f.box.ScrollRangeTwips(), 6500);
    f.box.SetWidth(8000);
    EXPECT_EQ(f.box.ScrollRangeTwips(), 0);
}

// The list really scrolls over the extent: its horizontal range is the extent less the visible width.
TEST(CListBox, ListScrollsOverTheExtent) {
    ListFixture f;
    f.window.show();
    f.add({"3000 Sub A ()", "9000 Sub B ()"});
    f.list->doItemsLayout();
    const int extent = f.px(9000);
    ASSERT_GT(extent, f.list->viewport()->width());
    EXPECT_EQ(f.list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(f.list->horizontalScrollBar()->maximum(), extent - f.list->viewport()->width());
    // An entry is as wide as the extent, so the end of a long entry can be scrolled to, not cut off.
    EXPECT_EQ(f.list->visualItemRect(f.list->item(0)).width(), extent);

    f.box.ClearListBox();
    f.list->doItemsLayout();
    EXPECT_EQ(f.list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.list->horizontalScrollBar()->maximum(), 0);
}

TEST(CListBox, RemovingTheWidestRecomputesANarrowerKeeps) {
    ListFixture f;
    f.add({"6000 a", "7000 b", "5500 c"});
    ASSERT_EQ(f.box.ScrollRangeTwips(), 7000);
    f.box.RemoveItem(2);  // narrower
    EXPECT_EQ(f.box.ScrollRangeTwips(), 7000);
    f.box.RemoveItem(1);  // the widest
    EXPECT_EQ(f.box.ScrollRangeTwips(), 6000);
    f.box.RemoveItem(0);
    EXPECT_EQ(f.box.ScrollRangeTwips(), 0);
    EXPECT_EQ(f.list->count(), 0);
}

TEST(CListBox, WidestEntryOnlyGrowsOnAdd) {
    ListFixture f;
    f.add({"8000 a", "6000 b"});
    EXPECT_EQ(f.box.ScrollRangeTwips(), 8000);
}

struct RemoveCase {
    int index;
    int current;
    QString currentText;
};

TEST(CListBox, CurrentEntryAfterRemoval) {
    const RemoveCase cases[] = {
        {2, 1, "1 b"},    // the last: the new last becomes current
        {0, 0, "1 b"},    // an inner one: its successor, now at the same index
        {1, 1, "1 c"},
        {5, 2, "1 c"},    // beyond the list: nothing removed
    };
    for (const RemoveCase& c : cases) {
        ListFixture f;
        f.add({"1 a", "1 b", "1 c"});
        f.box.RemoveItem(c.index);
        EXPECT_EQ(f.list->currentRow(), c.current) << "index " << c.index;
        EXPECT_EQ(f.list->currentItem()->text(), c.currentText) << "index " << c.index;
    }
    ListFixture f;
    f.add({"1 a"});
    f.box.RemoveItem(0);
    EXPECT_EQ(f.list->currentRow(), -1);
}

TEST(CListBox, AddMakesTheLastEntryCurrentWithoutSelectingIt) {
    ListFixture f;
    f.list->setSortingEnabled(true);
    f.list->setSelectionMode(QAbstractItemView::MultiSelection);
    f.add({"1 m", "1 b"});
    EXPECT_EQ(f.list->currentRow(), 1);
    EXPECT_EQ(f.list->currentItem()->text(), "1 m");
    EXPECT_TRUE(f.list->selectedItems().isEmpty());
}

TEST(CListBox, ClearListBoxResetsTheWidestEntry) {
    ListFixture f;
    f.add({"7000 a", "3000 b"});
    f.box.ClearListBox();
    EXPECT_EQ(f.list->count(), 0);
    EXPECT_EQ(f.box.ScrollRangeTwips(), 0);
    f.add({"6000 c"});
    EXPECT_EQ(f.box.ScrollRangeTwips(), 6000);

    // Clearing the list itself, not through the wrapper, keeps the old widest width.
    f.list->clear();
    f.add({"5500 d"});
    EXPECT_EQ(f.box.ScrollRangeTwips(), 6000);
}

TEST(CListBox, RefusesAClientThatIsNoListBox) {
    ListFixture f;
    QLineEdit edit(&f.window);
    edit.setObjectName("txtHdrFtr");
    f.box.SetClient(&edit);
    ASSERT_EQ(f.io.messages.size(), 1);
    EXPECT_EQ(f.io.messages[0].text, "txtHdrFtr is not a ListBox. Cannot make it a new client. Ignored.");
    EXPECT_EQ(f.io.messages[0].title, "ListBox Class Error");
    EXPECT_EQ(f.io.messages[0].buttons, v32::Buttons::OK);
    EXPECT_EQ(f.box.Client(), f.list);
    f.add({"1 still works"});
    EXPECT_EQ(f.list->count(), 1);
}

TEST(CListBox, SortedClientOrdersWithoutRegardToCase) {
    ListFixture f;
    f.list->setSortingEnabled(true);
    f.add({"1 beta", "1 Charlie", "1 alpha", "1 Beta", "1 ALPHA"});
    // Entries equal but for case stay in the order they came.
    EXPECT_EQ(texts(*f.list), QStringList({"1 alpha", "1 ALPHA", "1 beta", "1 Beta", "1 Charlie"}));
}

// The batch fill gives what adding one by one gives: order, range and current entry.
TEST(CListBox, AddItemsEqualsAddingOneByOne) {
    const QStringList batch{"1 Zeta", "7000 mu", "1 alpha", "1 Mu", "6000 beta"};
    for (bool sorted : {false, true}) {
        for (bool prefilled : {false, true}) {
            ListFixture one, many;
            one.list->setSortingEnabled(sorted);
            many.list->setSortingEnabled(sorted);
            if (prefilled) {
                one.add({"1 Kappa", "1 mu"});
                many.add({"1 Kappa", "1 mu"});
            }
            for (const QString& s : batch) one.box.AddItem(s);
            many.box.AddItems(batch);
            const std::string what = std::string(sorted ? "sorted" : "unsorted") + (prefilled ? ", prefilled" : "");
            EXPECT_EQ(texts(*many.list), texts(*one.list)) << what;
            EXPECT_EQ(many.box.ScrollRangeTwips(), one.box.ScrollRangeTwips()) << what;
            EXPECT_EQ(many.list->currentRow(), one.list->currentRow()) << what;
        }
    }
}

// Without a measuring function entries are measured with the font of the window holding the list,
// in twips. Kerning is left out of the measure, so compare within a small margin.
TEST(CListBox, MeasuresWithTheContainerFont) {
    v32test::FakeIo io;
    QWidget window;
    QFont big = window.font();
    big.setPointSize(24);
    window.setFont(big);
    auto* list = new QListWidget(&window);
    QFont small = big;
    small.setPointSize(6);
    list->setFont(small);
    CListBox box(io);
    box.SetClient(list);

    const QString text = "Private Sub cmdPrint_Click ()";
    const double dpi = list->logicalDpiX();
    const double bigTwips = QFontMetrics(big, list).horizontalAdvance(text) * 1440.0 / dpi;
    const double smallTwips = QFontMetrics(small, list).horizontalAdvance(text) * 1440.0 / dpi;
    ASSERT_GT(bigTwips, 2 * smallTwips);
    EXPECT_NEAR(box.MeasureTwips(text), bigTwips, bigTwips * 0.03);

    // A list without a container window uses its own font.
    QListWidget alone;
    alone.setFont(small);
    CListBox box2(io);
    box2.SetClient(&alone);
    EXPECT_NEAR(box2.MeasureTwips(text), smallTwips, smallTwips * 0.03);
}

}  // namespace

// An entry longer than a list can usefully show (one line of a hostile file) is measured and drawn
// by its first 1,024 characters and "…"; the entry itself stays whole, for sorting and for the
// commands that read it.
TEST(CListBox, AnEntryTooLongToShowIsMeasuredByItsShownPartAndKeptWhole) {
    v32test::FakeIo io;
    QWidget window;
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 300, 120);
    CListBox box(io, [](const QString& s) { return int(s.size()); });
    box.SetClient(list);
    box.SetHScroll(true);
    box.SetWidth(100);

    const QString whole = "Private Sub " + QString(200000, 'x') + "()";
    box.AddItems({"Sub B ()", whole, "Sub A ()"});
    EXPECT_EQ(box.ScrollRangeTwips(), 1025);
    EXPECT_EQ(texts(*list), QStringList({"Sub B ()", whole, "Sub A ()"}));
    const QString exact = QString(1024, 'y');
    box.AddItem(exact);
    EXPECT_EQ(box.MeasureTwips(exact), 1024);
    // The shown part is what gets drawn: painting the list lays out no more than that.
    window.show();
    EXPECT_FALSE(list->grab().isNull());
    box.RemoveItem(int(texts(*list).indexOf(whole)));
    EXPECT_EQ(box.ScrollRangeTwips(), 1024);
}
