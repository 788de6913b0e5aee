// The margins dialog's store side and the number a typed margin is read as.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/MarginSettings.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

TEST(MarginSettings, NumberReadingRules) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"0", 0}, {"1", 1}, {"0.25", 0.25}, {".5", 0.5}, {"1.", 1}, {"1.01", 1.01},
        // Blanks, tabs and line feeds anywhere are ignored; a carriage return is not.
        {" 1 . 5 ", 1.5}, {"1\t2", 12}, {"1\n5", 15}, {"0.5\r9", 0.5},
        // Reading stops at the first character that cannot continue the number.
        {"2cm", 2}, {"1,5", 1}, {"1.2.3", 1.2}, {"0.5\"", 0.5}, {"3-4", 3},
        // No number at all.
        {"", 0}, {"abc", 0}, {"-", 0}, {".", 0}, {"--1", 0}, {"+-1", 0}, {"e5", 0}, {"\xef\xbc\x91", 0},
        // Signs and exponents, E or D as Basic writes them.
        {"-3", -3}, {"+0.5", 0.5}, {"- 2", -2}, {"1e2", 100}, {"1E-1", 0.1}, {"1d2", 100}, {"2.5D+1", 25},
        {"1e", 1}, {"1e+", 1}, {"1ex", 1},
        // Hexadecimal and octal integers.
        {"&H10", 16}, {"&h1f", 31}, {"&HFF.5", 255}, {"&O17", 15}, {"&o8", 0}, {"&O78", 7},
        {"&H", 0}, {"&Hz", 0}, {"&X1", 0}, {"&", 0}, {"& H 1 0", 16},
        // Beyond a double's range: the side it lies on.
        {"1e999", inf}, {"-1e999", -inf}, {"1e-999", 0}, {"0.5e99999999999999999999", inf},
        {"5e-99999999999999999999", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(MarginNumber(text), c.number) << c.text;
    }
    // Four hundred digits, before or after the point.
    EXPECT_EQ(MarginNumber("1" + QString(400, '0')), inf);
    EXPECT_EQ(MarginNumber("0." + QString(400, '0') + "1"), 0);
    EXPECT_DOUBLE_EQ(MarginNumber("0." + QString(400, '0') + "1e500"), 1e99);
    EXPECT_EQ(MarginNumber("0." + QString(400, '0') + "1e999"), inf);
}

TEST(MarginSettings, OnlyMoreThanOneInchIsRefused) {
    for (const char* text : {"1", "0", "-5", "abc", ".5", "1.0000", "&H1", "", "1e-999"})
        EXPECT_FALSE(MarginTooLarge(QString::fromLatin1(text))) << text;
    for (const char* text : {"1.01", "2cm", "&H2", "1e999", "10", "1.0000001"})
        EXPECT_TRUE(MarginTooLarge(QString::fromLatin1(text))) << text;

    const Message m = MarginErrorMessage();
    EXPECT_EQ(m.text, "Margins cannot be greater than 1 inch.");
    EXPECT_EQ(m.title, "Margin Error");
    EXPECT_EQ(m.buttons, Buttons::OK);
}

// Printing uses a left margin of 0.8 inch while LMrgn is absent: the dialog shows it, and saving it
// unchanged keeps it.
TEST(MarginSettings, EmptyStoreShowsTheMarginsThatPrintAndSavingThemKeepsThem) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    EXPECT_EQ(ReadMargins(store), (MarginTexts{"0.8", "0", "0", "0"}));
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    EXPECT_EQ(ps.LMrgn, 1152);
    ASSERT_TRUE(SaveMargins(store, ReadMargins(store)));
    LoadPrintSettings(store, ps);
    EXPECT_EQ(ps.LMrgn, 1152);
}

TEST(MarginSettings, SaveStoresTheTextsAsTyped) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(SaveMargins(store, {".5", "abc", "2cm", ""}));
    SettingsStore file(dir.file("s.ini"));
    EXPECT_EQ(file.Value("Printer", "LMrgn"), ".5");
    EXPECT_EQ(file.Value("Printer", "TMrgn"), "abc");
    EXPECT_EQ(file.Value("Printer", "RMrgn"), "2cm");
    EXPECT_EQ(file.Value("Printer", "BMrgn"), QString(""));
    EXPECT_EQ(ReadMargins(file), (MarginTexts{".5", "abc", "2cm", ""}));
    PrintSettings ps;
    LoadPrintSettings(file, ps);
    EXPECT_EQ(ps.LMrgn, 720);
    EXPECT_EQ(ps.TMrgn, 0);  // not a number: no margin rather than a stop
    EXPECT_TRUE(file.ReadSection(kAppName, "Default").isEmpty());
}

TEST(MarginSettings, DefaultsRoundTrip) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(SetMarginDefaults(store, {"0.5", "0.25", "0", "1"}));
    EXPECT_TRUE(store.ReadSection(kAppName, "Printer").isEmpty());
    EXPECT_EQ(store.Value("Default", "TMrgnD"), "0.25");
    MarginTexts shown{"9", "9", "9", "9"};
    GetMarginDefaults(store, shown);
    EXPECT_EQ(shown, (MarginTexts{"0.5", "0.25", "0", "1"}));
}

TEST(MarginSettings, GetDefaultsWithoutMarginDefaultsShowsZero) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    MarginTexts shown{"0.5", "0.5", "0.5", "0.5"};
    GetMarginDefaults(store, shown);  // no Default section at all
    EXPECT_EQ(shown, (MarginTexts{"0", "0", "0", "0"}));

    store.WriteSetting(kAppName, "Default", "HdrLn1D", "x");
    store.WriteSetting(kAppName, "Default", "bmrgnd", "0.75");
    shown = {"0.5", "0.5", "0.5", "0.5"};
    GetMarginDefaults(store, shown);
    EXPECT_EQ(shown, (MarginTexts{"0", "0", "0", "0.75"}));
}

TEST(MarginSettings, AStoreThatCannotBeWrittenReportsIt) {
    TempDir dir;
    dir.write("s.ini/inner", "x");
    SettingsStore store(dir.file("s.ini"));
    EXPECT_FALSE(SaveMargins(store, {"0", "0", "0", "0"}));
    EXPECT_FALSE(SetMarginDefaults(store, {"0", "0", "0", "0"}));
}
