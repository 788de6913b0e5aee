// What help works from without a window: the help file's name and where its pages are found, the
// topics by context number, keyword search and macros; and the pages that ship with the program.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/HelpTopics.h"

using namespace v32;
using v32test::TempDir;

namespace {

// A separator goes between folder and name only where the folder does not already end in one.
// "/usr/bin" gets a slash, while "/", "/opt/varnel32/" and "C:\" take the name directly. The last
// row makes a trailing backslash count as a separator too.
TEST(HelpTopics, HelpFileNameAddsOneSeparator) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"/usr/bin", "/usr/bin/VARNEL32.HLP"},
        {"/", "/VARNEL32.HLP"},
        {"/opt/varnel32/", "/opt/varnel32/VARNEL32.HLP"},
        {"C:\\", "C:\\VARNEL32.HLP"},
    };
    for (const auto& c : cases) EXPECT_EQ(HelpFileName(QLatin1String(c.folder)), QLatin1String(c.name)) << c.folder;
}

// A target has the form file>window: the part before ">" is the file, the part after it the
// window, and without a ">" the window is empty. Whether a file is the program's own is decided by
// its last path component alone, ignoring case and outer spaces and taking both slash and
// backslash as separators.
TEST(HelpTopics, HelpFileNamesAndWindows) {
    EXPECT_EQ(SplitHelpTarget("Varnel32.HLP>HlpWnd02").file, "Varnel32.HLP");
    EXPECT_EQ(SplitHelpTarget("Varnel32.HLP>HlpWnd02").window, "HlpWnd02");
    EXPECT_EQ(SplitHelpTarget("Varnel32.HLP").window, "");
    for (const char* ours : {"Varnel32.HLP", "/usr/bin/VARNEL32.HLP", "C:\\VB\\varnel32.hlp", " Varnel32.hlp "})
        EXPECT_TRUE(IsProgramHelpFile(QLatin1String(ours))) << ours;
    // The whole name has to match, so "Varnel32.HLP.bak" fails although it begins correctly. A
    // path that ends in a slash has an empty file name and fails like the empty string.
    for (const char* other : {"Other.HLP", "Varnel32.HLP.bak", "", "/usr/bin/"})
        EXPECT_FALSE(IsProgramHelpFile(QLatin1String(other))) << other;
}

// A program folder with help pages in some of the places searched.
struct Layout {
    TempDir dir;
    // This only composes the path. A test that needs the folder to exist creates it with mkpath or
    // writes a page below it.
    QString bin() const { return dir.file("prefix/bin"); }
    // An index.html is enough to make a folder count as a help folder in these tests; its content
    // plays no part in the search.
    void pages(const QString& rel) const { dir.write(rel + "/index.html", "<html></html>"); }
};

// Each row lays out its own temporary folder and asks for the one folder the search should settle
// on. The row with two places shows the order: pages near the program win over the installed ones.
// The row with Other.HLP shows that a foreign help file finds nothing, even where pages exist.
TEST(HelpTopics, HelpPagesAreFoundNextToTheProgramFirst) {
    const struct {
        const char* where;        // folders under the temporary folder holding index.html
        const char* helpFile;
        const char* found;        // "" for none
    } cases[] = {
        {"prefix/share/varnel32/help", "Varnel32.HLP", "prefix/share/varnel32/help"},
        {"prefix/bin/help", "Varnel32.HLP", "prefix/bin/help"},
        {"prefix/help", "Varnel32.HLP", "prefix/help"},  // running from a build tree
        {"installed", "Varnel32.HLP", "installed"},
        {"prefix/help,installed", "Varnel32.HLP", "prefix/help"},
        {"prefix/share/varnel32/help", "Other.HLP", ""},
        {"", "Varnel32.HLP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Layout l;
        // The program folder exists in every row, also where no pages lie in it, so the rows
        // differ only in where index.html is and which help file is asked for.
        QDir().mkpath(l.bin());
        // Skipping empty parts lets the row with "" create no pages at all. Without it the split
        // would yield one empty name and an index.html would be written at the top of the
        // temporary folder.
        for (const QString& rel : QString::fromLatin1(c.where).split(',', Qt::SkipEmptyParts)) l.pages(rel);
        const QString found = FindHelpFolder(QLatin1String(c.helpFile), l.bin(), l.dir.file("installed"));
        // An empty expectation becomes a null QString, which compares equal to any empty one, so
        // the check does not depend on which of the two the search returns.
        EXPECT_EQ(found, *c.found ? QDir::cleanPath(l.dir.file(QLatin1String(c.found))) : QString());
    }
}

// Both folders hold pages, so the result shows precedence and not mere availability: the help
// folder beside the named file comes before the one beside the program. The candidate list ends
// with the installed folder, which makes it the last resort.
TEST(HelpTopics, AHelpFileWithAFolderLooksInThatFoldersHelpFirst) {
    Layout l;
    l.pages("elsewhere/help");
    l.pages("prefix/bin/help");
    const QString file = l.dir.file("elsewhere/VARNEL32.HLP");
    EXPECT_EQ(FindHelpFolder(file, l.bin(), {}), QDir::cleanPath(l.dir.file("elsewhere/help")));
    EXPECT_EQ(HelpFolderCandidates(file, l.bin(), "/usr/share/varnel32/help").last(), "/usr/share/varnel32/help");
}

// A program run from the folder it was built in finds the help pages of its source tree, wherever
// that folder is; any other program does not look there.
TEST(HelpTopics, ABuildRunFromItsBuildFolderFindsItsSourcePages) {
    // Source and installed pages both exist here. The outcome therefore depends only on whether
    // the program's folder is the build folder recorded in the tree.
    Layout l;
    l.pages("source/help");
    l.pages("installed");
    QDir().mkpath(l.dir.file("out/build"));
    QDir().mkpath(l.bin());
    const v32::BuildTree tree{l.dir.file("out/build"), l.dir.file("source/help")};
    EXPECT_EQ(FindHelpFolder("Varnel32.HLP", l.dir.file("out/build"), l.dir.file("installed"), tree),
              QDir::cleanPath(l.dir.file("source/help")));
    // The same folder is spelled with a ".." step and a trailing slash. A plain string comparison
    // with the recorded build folder would miss it and fall through to the installed pages.
    EXPECT_EQ(FindHelpFolder("Varnel32.HLP", l.dir.file("out/../out/build/"), l.dir.file("installed"), tree),
              QDir::cleanPath(l.dir.file("source/help")));
    // The program now runs from another folder, so the tree is passed over although its pages
    // exist, and the installed ones are found.
    EXPECT_EQ(FindHelpFolder("Varnel32.HLP", l.bin(), l.dir.file("installed"), tree),
              QDir::cleanPath(l.dir.file("installed")));
    // This build's own record names this source tree's pages.
    EXPECT_EQ(QDir::cleanPath(v32::ProgramBuildTree().helpDir), QDir::cleanPath(QStringLiteral(VARNEL32_SOURCE_HELP_DIR)));
}

// Search goes beyond the keywords: a word of a page's text, or the beginning of one, finds the page.
TEST(HelpTopics, SearchFindsWordsOfThePagesText) {
    // The pages go through the parser because the search depends on the text it extracts: tags
    // vanish, a non-breaking space counts as a space, and runs of spaces shrink to one. That is
    // how "Print   Setup" is found as "Print Setup".
    const QList<HelpPage> pages = {
        ParseHelpPage("fonts.html", "<html><head><title>Fonts</title><meta name=\"keywords\" content=\"fonts\">"
                                    "</head><body><p>Arial prints as <b>Liberation</b>&nbsp;Sans.</p></body></html>"),
        ParseHelpPage("margins.html", "<html><head><title>Margins</title></head><body><p>Each margin in "
                                      "inches; the head of a page.</p></body></html>"),
        ParseHelpPage("printing.html", "<html><head><title>Printing</title></head><body><h1>Printing</h1>"
                                       "<p>Print   Setup chooses the printer.</p></body></html>"),
    };
    const struct {
        const char* key;
        QStringList files;
        QStringList found;  // the words as found
    } cases[] = {
        {"Liberation", {"fonts.html"}, {"Liberation"}},
        {" liber ", {"fonts.html"}, {"Liberation"}},
        {"liberation sans", {"fonts.html"}, {"Liberation Sans"}},
        {"print setup", {"printing.html"}, {"Print Setup"}},
        {"head", {"margins.html"}, {"head"}},  // in the text, not in the page's own head
        {"MARGIN", {"margins.html"}, {"margin"}},
        {"erati", {}, {}},                     // a word's beginning, not any part of it
        {"inches;", {"margins.html"}, {"inches;"}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QStringList files, found;
        // The keyword of a text match holds the words as the page spells them, with the last one
        // completed. The key " liber " is trimmed, matches the start of a word without regard to
        // case, and comes back as "Liberation".
        for (const HelpMatch& m : SearchHelpText(pages, QLatin1String(c.key))) {
            files << m.file;
            found << m.keyword;
        }
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(found, c.found);
    }
    // Keyword matches are the first argument and text matches the third. A text match is linked
    // under its page's title, so the link reads "Fonts" and not "Liberation".
    const QString html = SearchResultsHtml({}, "Liberation", SearchHelpText(pages, "Liberation"));
    EXPECT_TRUE(html.contains("<a href=\"fonts.html\">Fonts</a>")) << html.toStdString();
    EXPECT_TRUE(SearchResultsHtml({}, "zzz", {}).contains("Nothing in the help matches \"zzz\""));
}

TEST(HelpTopics, ContextNumbers) {
    ASSERT_NE(FindHelpTopic(kContentsTopic), nullptr);
    EXPECT_STREQ(FindHelpTopic(kContentsTopic)->page, "index.html");
    ASSERT_NE(FindHelpTopic(kFixedTopic), nullptr);
    EXPECT_EQ(FindHelpTopic(0), nullptr);
    EXPECT_EQ(FindHelpTopic(-1), nullptr);
    // Context numbers must be unique, since a lookup by number returns a single topic and a second
    // one with the same number could not be reached that way.
    QList<int> seen;
    for (const HelpTopic& t : HelpTopics()) {
        EXPECT_FALSE(seen.contains(t.context)) << t.context;
        seen << t.context;
    }
}

TEST(HelpTopics, PagesTitlesAndKeywords) {
    const HelpPage p = ParseHelpPage(
        "a.html", "<HTML><head>\n<TITLE>Fonts &amp; sizes</TITLE>\n"
                  "<meta name=\"keywords\" content=\"fonts; font size ;;bold &amp; italic; Fonts\"></head></html>");
    EXPECT_EQ(p.file, "a.html");
    EXPECT_EQ(p.title, "Fonts & sizes");
    // Splitting at ";" has to leave entities whole: "bold &amp; italic" contains a semicolon of
    // its own, yet stays one keyword. Blank entries are dropped, and the later "Fonts" is a
    // duplicate of "fonts" because case is ignored; the first spelling stays.
    EXPECT_EQ(p.keywords, (QStringList{"fonts", "font size", "bold & italic"}));
    const HelpPage bare = ParseHelpPage("b.html", "<p>no head</p>");
    EXPECT_TRUE(bare.title.isEmpty());
    EXPECT_TRUE(bare.keywords.isEmpty());
}

TEST(HelpTopics, SearchByTheBeginningOfAKeyword) {
    // Only the keywords matter to this search, so the last field, the page text, stays empty.
    const QList<HelpPage> pages = {
        {"fonts.html", "Fonts", {"fonts", "font size"}, {}},
        {"printing.html", "Printing", {"printing", "Print", "footer"}, {}},
        {"headerfooter.html", "Header/Footer", {"footer lines", "header lines"}, {}},
    };
    const struct {
        const char* key;
        QStringList keywords;
    } cases[] = {
        {"font", {"font size", "fonts"}},
        {"  PRINT ", {"Print", "printing"}},
        {"foot", {"footer", "footer lines"}},
        {"xyz", {}},
        {"", {"font size", "fonts", "footer", "footer lines", "header lines", "Print", "printing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QStringList got;
        // Matches come sorted by keyword without regard to case, not in page order. "font size"
        // precedes "fonts" because a space sorts before a letter, and "Print" stands between
        // "header lines" and "printing". An empty key is the beginning of every keyword and lists
        // all seven.
        for (const HelpMatch& m : SearchHelp(pages, QLatin1String(c.key))) got << m.keyword;
        EXPECT_EQ(got, c.keywords);
    }
    const QString html = SearchResultsHtml(SearchHelp(pages, "foot"), "foot");
    EXPECT_TRUE(html.contains("<a href=\"headerfooter.html\">footer lines</a>"));
    // The key is echoed into HTML, so it must be escaped; otherwise "<b>" would act as a tag and
    // not be shown.
    EXPECT_TRUE(SearchResultsHtml({}, "<b>").contains("\"&lt;b&gt;\""));
}

TEST(HelpTopics, Macros) {
    // Arguments may be quoted with a backquote and an apostrophe or with double quotes. Inside
    // quotes neither ";" nor "," separates anything, so "a;b, c" stays one argument and the line
    // yields four macros, not five. Parentheses are optional, and empty ones give no argument.
    const QList<HelpMacro> m = ParseHelpMacros("JumpContext(`Varnel32.HLP', 20); Contents() ;Back;"
                                               " JumpKeyword(\"a;b, c\")");
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0].name, "JumpContext");
    EXPECT_EQ(m[0].args, (QStringList{"Varnel32.HLP", "20"}));
    EXPECT_EQ(m[1].name, "Contents");
    EXPECT_TRUE(m[1].args.isEmpty());
    EXPECT_EQ(m[2].name, "Back");
    EXPECT_EQ(m[3].args, (QStringList{"a;b, c"}));
    EXPECT_TRUE(ParseHelpMacros(" ; ").isEmpty());
}

// The pages that ship: every topic's page and anchor exists, every link between pages leads somewhere,
// and every page can be found by search.
TEST(HelpTopics, ShippedPagesHoldEveryTopicAndTheirLinksResolve) {
    const QDir dir(QStringLiteral(VARNEL32_SOURCE_HELP_DIR));
    ASSERT_TRUE(dir.exists("index.html"));
    QMap<QString, QString> html;
    for (const QString& name : dir.entryList({"*.html"}, QDir::Files)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        html[name] = QString::fromUtf8(f.readAll());
    }
    // A target without an anchor needs only its page. An anchor is looked up as plain text, as a
    // name or an id in double quotes, so shipped pages have to write it in that form.
    auto hasTarget = [&html](const QString& page, const QString& anchor) {
        if (!html.contains(page)) return false;
        if (anchor.isEmpty()) return true;
        return html[page].contains("name=\"" + anchor + "\"") || html[page].contains("id=\"" + anchor + "\"");
    };
    for (const HelpTopic& t : HelpTopics()) {
        const QString page = QLatin1String(t.page);
        // The part before "#" is the page and the rest is the anchor, which is empty when the
        // topic names a whole page.
        EXPECT_TRUE(hasTarget(page.section('#', 0, 0), page.section('#', 1))) << t.context << " " << t.page;
    }
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (auto it = html.cbegin(); it != html.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const HelpPage page = ParseHelpPage(it.key(), it.value());
        EXPECT_FALSE(page.title.isEmpty());
        EXPECT_FALSE(page.keywords.isEmpty());
        for (auto m = href.globalMatch(it.value()); m.hasNext();) {
            const QString link = m.next().captured(1);
            // Web addresses are skipped: the check covers only targets within the help folder and
            // needs no network.
            if (link.startsWith("http:") || link.startsWith("https:")) continue;
            const QString file = link.section('#', 0, 0);
            // A link such as "#top" has no file part and refers to the page it stands on, so that
            // page's own name is used.
            EXPECT_TRUE(hasTarget(file.isEmpty() ? it.key() : file, link.section('#', 1))) << link.toStdString();
        }
    }
    // The contents page says where a file's procedures are listed; a word of the fonts page finds it.
    EXPECT_TRUE(html["index.html"].contains("listed below the file list"));
    EXPECT_FALSE(html["index.html"].contains("on the right"));
    QList<HelpPage> pages;
    for (auto it = html.cbegin(); it != html.cend(); ++it) pages << ParseHelpPage(it.key(), it.value());
    QStringList found;
    for (const HelpMatch& m : SearchHelpText(pages, "Liberation")) found << m.file;
    // Other pages may mention the word as well, so the test asks only that the fonts page is among
    // the results.
    EXPECT_TRUE(found.contains("fonts.html")) << found.join(", ").toStdString();
    // Everything the program does has a page.
    for (const char* page : {"opening.html", "tabs.html", "compare.html", "printing.html", "fonts.html",
                             "headerfooter.html", "margins.html", "colors.html", "settings.html", "cli.html"})
        EXPECT_TRUE(html.contains(QLatin1String(page))) << page;
}

}  // namespace
