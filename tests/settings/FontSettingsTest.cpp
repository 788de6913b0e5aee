// The Fonts command's store side: what each element opens on, what OK stores and how a size is written.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/FontSettings.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

using namespace v32;
using v32test::TempDir;

// Checks how font choices travel between the settings store, the dialog and printing.
// ReadFontChoice fills in a default for whatever the store lacks, StoreFontChoice writes a choice
// back as texts under the Printer section, and LoadPrintSettings reads the same keys for a print
// job. The tests share no state: each works on a store in a temporary folder of its own, so a key
// is present only if that test wrote it.
TEST(FontSettings, EmptyStoreOpensOnTheDefaultsOfEachElement) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    const struct {
        int element;
        const char* name;
        double size;
        bool bold, italic;
        const char* nameKey;
        const char* title;
    } cases[] = {
        {FntHeader, "Arial", 10, true, false, "HeaderFnt", "Header Font"},
        {FntFooter, "Arial", 9, true, false, "FooterFnt", "Footer Font"},
        {FntProcedure, "Arial", 9, true, false, "ProcedureFnt", "Procedure Font"},
        {FntCode, "Arial", 8, false, false, "CodeFnt", "Code Font"},
        {FntComments, "Courier New", 8, false, true, "CmntFnt", "Comments Font"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        const FontChoice f = ReadFontChoice(store, c.element);
        EXPECT_EQ(f.name, c.name);
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.bold, c.bold);
        EXPECT_EQ(f.italic, c.italic);
        EXPECT_EQ(FontNameKey(c.element), c.nameKey);
        EXPECT_EQ(FontDialogTitle(c.element), c.title);
    }
    // Numbers that name no element give an empty key; the table above covers the five that do.
    EXPECT_EQ(FontNameKey(5), "");
    EXPECT_EQ(FontNameKey(-1), "");
}

TEST(FontSettings, StoredValuesAreReadWithTheirConversions) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    // Written in lower case on purpose: the lookup of CodeFnt must find it all the same.
    store.WriteSetting(kAppName, "Printer", "codefnt", "Liberation Serif");
    store.WriteSetting(kAppName, "Printer", "CodeSz", "10.5");
    store.WriteSetting(kAppName, "Printer", "CodeBld", "true");
    store.WriteSetting(kAppName, "Printer", "CodeItal", "0");
    const FontChoice f = ReadFontChoice(store, FntCode);
    EXPECT_EQ(f.name, "Liberation Serif");
    EXPECT_EQ(f.size, 10.5);
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.italic);
}

// The dialog cannot open on a size that is no size; it opens on the element's default instead.
TEST(FontSettings, ASizeThatIsNoSizeOpensOnTheDefault) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    // "nan" and "inf" are in the list because a text-to-number conversion may accept them, so a
    // successful conversion alone does not make a usable size.
    for (const char* text : {"abc", "0", "-4", "", "nan", "inf"}) {
        SCOPED_TRACE(text);
        store.WriteSetting(kAppName, "Printer", "HeaderSz", QString::fromLatin1(text));
        EXPECT_EQ(ReadFontChoice(store, FntHeader).size, 10);
    }
    // Blanks around a number do no harm: this reads as 12, not as the default 10.
    store.WriteSetting(kAppName, "Printer", "HeaderSz", " 12 ");
    EXPECT_EQ(ReadFontChoice(store, FntHeader).size, 12);
}

TEST(FontSettings, OkStoresFaceSizeBoldAndItalicInPrinter) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    // OK without changes on the Comments font of an empty store.
    ASSERT_TRUE(StoreFontChoice(store, FntComments, ReadFontChoice(store, FntComments)));
    // A second store on the same path shows that the values reached the file and are not just held
    // by the first one.
    SettingsStore file(dir.file("s.ini"));
    EXPECT_EQ(file.Value("Printer", "CmntFnt"), "Courier New");
    EXPECT_EQ(file.Value("Printer", "CmntSz"), "8");
    EXPECT_EQ(file.Value("Printer", "CmntBld"), "False");
    EXPECT_EQ(file.Value("Printer", "CmntItal"), "True");
    EXPECT_EQ(file.ReadSection(kAppName, "Printer").size(), 4);  // no other element touched
}

// The two readers differ: the dialog's text keeps the fraction, while a print job works with a
// whole number of points.
TEST(FontSettings, AFractionalSizeIsStoredAsTypedAndPrintsRounded) {
    TempDir dir;
    SettingsStore store(dir.file("s.ini"));
    ASSERT_TRUE(StoreFontChoice(store, FntCode, {"Arial", 10.5, false, false}));
    EXPECT_EQ(store.Value("Printer", "CodeSz"), "10.5");
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    EXPECT_EQ(ps.CodeSz, 10);  // halves go to the even neighbour
}

// The shortest text that gives the size back is expected: 10 has no decimal point, and 10.1, which
// binary cannot hold exactly, must not come out with a tail of digits.
TEST(FontSettings, SizeTexts) {
    const struct {
        double points;
        const char* text;
    } cases[] = {{10, "10"}, {10.5, "10.5"}, {8.25, "8.25"}, {10.1, "10.1"}, {512, "512"}, {1, "1"}};
    for (const auto& c : cases) EXPECT_EQ(FontSizeText(c.points), c.text) << c.points;
}

TEST(FontSettings, AStoreThatCannotBeWrittenReportsIt) {
    TempDir dir;
    // Writing the inner file creates s.ini as a folder, so no settings file can be written under
    // that name.
    dir.write("s.ini/inner", "x");  // a folder in place of the file
    SettingsStore store(dir.file("s.ini"));
    EXPECT_FALSE(StoreFontChoice(store, FntHeader, {"Arial", 12, false, false}));
    EXPECT_FALSE(StoreFontChoice(store, 7, {"Arial", 12, false, false}));
}
