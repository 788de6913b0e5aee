// The lists a window shows and the engine reads: entries kept compactly, sorted as the list boxes
// sort, selections in list order.
#include <algorithm>

#include <gtest/gtest.h>

#include "model/EntryList.h"
#include "model/ListState.h"

using namespace v32;

// The chosen entries come in list order; when every entry is chosen they are the list itself, not a
// copy of it (a module of a million procedures would otherwise hold its names twice while printing).
TEST(ListState, SelectedItemsInListOrderTheListItselfWhenAllAreChosen) {
    ListState list;
    list.sorted = true;
    list.AddMany({"Sub Zed ()", "Function Add ()", "(declarations)"});
    EXPECT_TRUE(list.SelectedItems().isEmpty());
    list.SetSelected(2, true);
    list.SetSelected(0, true);
    EXPECT_EQ(list.SelectedItems(), QStringList({"(declarations)", "Sub Zed ()"}));
    list.SetSelected(1, true);
    const EntryList all = list.SelectedItems();
    EXPECT_EQ(all, QStringList({"(declarations)", "Function Add ()", "Sub Zed ()"}));
    EXPECT_TRUE(all.isSharedWith(list.items));
}

// A list keeps its entries in one buffer, a byte a character where they fit in Latin-1: every entry
// comes back as it went in, whatever its characters and length, wherever it went in.
TEST(EntryList, GivesBackEveryEntryAsAdded) {
    const QString wide = QString::fromUtf8("Sub Pr\u00e9\u20acis ()");  // a Latin-1 and a wider character
    const QString beyond = QString::fromUtf8("Sub \U0001F600 ()");        // a surrogate pair
    const QStringList texts = {"",       "A",  wide, QString::fromUtf8("Sub Caf\u00e9 (\u00ff)"), beyond,
                               QString(200, 'x'), QString(20000, QChar(0x4E2D)), "Sub Last ()"};
    // Every text once after each of one and two Latin-1 characters: a UTF-16 entry then begins at an
    // odd and at an even byte.
    EntryList list;
    QStringList expected;
    for (const QString& pad : {QStringLiteral("a"), QStringLiteral("bb")})
        for (const QString& t : texts) {
            list << pad << t;
            expected << pad << t;
        }
    list.insert(1, wide);
    expected.insert(1, wide);
    list.insert(0, QStringLiteral("First"));
    expected.insert(0, QStringLiteral("First"));
    ASSERT_EQ(list.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.at(i), expected[i]) << i;
        EXPECT_EQ(list.lengthAt(i), expected[i].size()) << i;
    }
    EXPECT_EQ(list.toList(), expected);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(EntryList(expected), list);
    EXPECT_EQ(list.indexOf(beyond), expected.indexOf(beyond));
    EXPECT_EQ(list.count(wide), 3);
    EXPECT_EQ(list.indexOf(u"Sub caf\u00e9 (\u00ff)"), -1) << "found without regard to case";
    EXPECT_FALSE(list.contains(u"Sub Last"));

    EntryList twice = list;
    twice += twice;
    EXPECT_EQ(twice, expected + expected);
    EXPECT_EQ(list, expected) << "a copy changed the list it was copied from";
}

// Sorted as QString::compare sorts without regard to case, entries that compare equal in the order
// they came; the sorted list holds the same as adding them one by one.
TEST(ListState, SortedListEqualsQStringSortWithoutCase) {
    const QStringList entries = {QString::fromUtf8("Sub \u00e9t\u00e9 ()"), "Sub B ()", "sub b ()",
                                 QString::fromUtf8("Sub \u00c9T\u00c9 ()"), "Sub a ()", QString::fromUtf8("Sub \u20ac ()"),
                                 "Sub A ()", QString::fromUtf8("Sub \u03a9 ()"), "(declarations)",
                                 QString::fromUtf8("Sub \u03c9 ()"), "Sub _ ()", "Sub Z ()", "Sub [ ()", "",
                                 "frmAbout.frm", "Lib\\MODFORMAT.BAS", "C:\\VB\\Ledger\\modPrint.bas", "CAccount.cls"};
    QStringList expected = entries;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    ListState many;
    many.sorted = true;
    many.AddMany(entries);
    EXPECT_EQ(many.items, expected);
    ListState one;
    one.sorted = true;
    for (const QString& e : entries) one.Add(e);
    EXPECT_EQ(one.items, expected);
    EXPECT_EQ(many.selected.size(), entries.size());
}
