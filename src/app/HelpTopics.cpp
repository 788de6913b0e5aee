/*
 * Finds the folder of help pages, maps topic numbers to pages, searches the pages and parses help
 * macros, all in free functions that keep no state between calls. FindHelpFolder comes first,
 * since its result is what HelpPageUrl and ReadHelpPages work on. For a search, the pages read go
 * to SearchHelp for keywords and SearchHelpText for body text, and SearchResultsHtml turns both
 * lists into one page. Failures come back as an empty value or null, not as errors.
 */
#include "app/HelpTopics.h"

#include <algorithm>
#include <array>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace v32 {

namespace {

// Maps a context number to a page, with an optional "#anchor" inside it. Several numbers may share
// a page, but each number must be unique, because the lookup stops at the first match.
constexpr auto kTopics = std::to_array<HelpTopic>({
    {kContentsTopic, "index.html", "Contents"},
    {10, "opening.html", "Opening a project"},
    {20, "tabs.html", "The tabs and their lists"},
    {21, "tabs.html#viewer", "The Code Viewer"},
    {30, "compare.html", "Compare files and Scan"},
    {31, "compare.html#notice", "Automatic Update Notice"},
    {40, "printing.html", "Printing"},
    {41, "printing.html#confirm", "The Print question"},
    {42, "printing.html#code", "Printing code"},
    {43, "printing.html#continuous", "Continuous printing"},
    {44, "printing.html#project", "Printing the project file"},
    {45, "printing.html#objects", "Printing objects (form descriptions)"},
    {46, "printing.html#index", "Printing the index"},
    {47, "printing.html#cancel", "The Cancel Print window"},
    {48, "printing.html#output", "Where the output goes"},
    {50, "fonts.html", "Fonts"},
    {51, "headerfooter.html", "The Header/Footer dialog"},
    {52, "margins.html", "The Margins dialog"},
    {53, "colors.html", "The Print Colors dialog"},
    {60, "settings.html", "The settings file"},
    {70, "cli.html", "varnel32-cli"},
    {80, "commands.html", "Toolbar and menus"},
    {90, "usinghelp.html", "Using help"},
    {91, "usinghelp.html#about", "The About box"},
    {kFixedTopic, "usinghelp.html", "Using help"},
});

bool endsWithSeparator(const QString& text) {
    return text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\'));
}

int lastSeparator(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so the result is -1 when there is none.
    // Callers add 1 and then get the whole text as the file name.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString unescape(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // "&amp;" must come last. Done first, "&amp;lt;" would become "&lt;" and then "<", though the
    // page means the literal text "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

// Splits at `separator` where it stands outside quotes and parentheses.
QStringList splitOutside(const QString& text, QChar separator) {
    QStringList parts;
    QString current;
    int depth = 0;
    // Holds the character that will close the current quote; null means outside quotes. A backtick
    // is closed by an apostrophe, as in `text'.
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('`')) {
            quote = QLatin1Char('\'');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Never goes below 0, so a stray ')' does not stop later separators from being seen:
            // "a);b" still splits in two.
            depth = std::max(0, depth - 1);
        } else if (c == separator && depth == 0) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // The last part is added even when empty, so the result has one part more than the separators
    // that split it. Callers deal with the empty ones.
    parts << current;
    return parts;
}

QString unquote(QString arg) {
    arg = arg.trimmed();
    // The size check keeps a lone quote character from counting as both ends. Quotes are removed
    // only as a matching pair, and blanks inside them stay.
    if (arg.size() >= 2 && ((arg.front() == QLatin1Char('"') && arg.back() == QLatin1Char('"')) ||
                            (arg.front() == QLatin1Char('`') && arg.back() == QLatin1Char('\''))))
        arg = arg.mid(1, arg.size() - 2);
    return arg;
}

}  // namespace

QString HelpFileName(const QString& programDir) {
    const QString name = QStringLiteral("VARNEL32.HLP");
    // Only the test ignores surrounding blanks. "/opt/v" gives "/opt/v/VARNEL32.HLP", and a folder
    // that already ends in '/' or '\' gets no second separator.
    return endsWithSeparator(programDir.trimmed()) ? programDir + name : programDir + QLatin1Char('/') + name;
}

HelpTarget SplitHelpTarget(const QString& text) {
    // "VARNEL32.HLP>hlpwnd02" gives the file "VARNEL32.HLP" and the window "hlpwnd02". Without '>'
    // the window is empty, which stands for the main one.
    const int gt = text.lastIndexOf(QLatin1Char('>'));
    if (gt < 0) return {text, {}};
    return {text.left(gt), text.mid(gt + 1).trimmed()};
}

bool IsProgramHelpFile(const QString& helpFile) {
    // Only the last part of the path is compared, so the same name in any folder is accepted.
    const QString name = helpFile.trimmed().mid(lastSeparator(helpFile.trimmed()) + 1);
    return name.compare(QLatin1String("varnel32.hlp"), Qt::CaseInsensitive) == 0;
}

QUrl HelpPageUrl(const QString& folder, const QString& page) {
    // The anchor is split off before the URL is made, since fromLocalFile would take '#' as part
    // of the file name. "tabs.html#viewer" becomes the file tabs.html with the fragment "viewer".
    const int hash = int(page.indexOf(QLatin1Char('#')));
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(hash < 0 ? page : page.left(hash)));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    return url;
}

BuildTree ProgramBuildTree() {
#if defined(VARNEL32_BUILD_DIR) && defined(VARNEL32_BUILD_HELP_DIR)
    return {QStringLiteral(VARNEL32_BUILD_DIR), QStringLiteral(VARNEL32_BUILD_HELP_DIR)};
#else
    // With an empty build folder, HelpFolderCandidates leaves out the source tree's pages.
    return {};
#endif
}

QStringList HelpFolderCandidates(const QString& helpFile, const QString& programDir, const QString& installedDir,
                                 const BuildTree& build) {
    QStringList out;
    // Cleaning comes before the duplicate test, so that two spellings of one folder count once.
    // For the file "/opt/v/VARNEL32.HLP" and the program folder "/opt/v", the first two candidates
    // are both "/opt/v/help" and only one is kept.
    auto add = [&out](const QString& folder) {
        if (folder.isEmpty()) return;
        const QString clean = QDir::cleanPath(folder);
        if (!out.contains(clean)) out << clean;
    };
    const QString file = helpFile.trimmed();
    const int sep = lastSeparator(file);
    if (sep >= 0) {
        QString folder = file.left(sep + 1);
        // Outside Windows a backslash is an ordinary character to QDir, so a path written in that
        // style must be converted first.
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        add(folder + QStringLiteral("help"));
    }
    // The order is the priority: beside the help file, then around the program, then the build
    // tree, and last the installed folder. The build folder is compared by canonical path, so
    // reaching it through a symbolic link still counts.
    if (!programDir.isEmpty()) {
        add(programDir + QStringLiteral("/help"));
        add(programDir + QStringLiteral("/../help"));
        add(programDir + QStringLiteral("/../share/varnel32/help"));
        // A build folder outside its source tree: the pages are those of the sources it was built from.
        if (!build.buildDir.isEmpty() && QDir(programDir).canonicalPath() == QDir(build.buildDir).canonicalPath())
            add(build.helpDir);
    }
    add(installedDir);
    return out;
}

QString FindHelpFolder(const QString& helpFile, const QString& programDir, const QString& installedDir,
                       const BuildTree& build) {
    if (!IsProgramHelpFile(helpFile)) return {};
    // The first folder that has an index.html wins. The .hlp file itself is never looked for; its
    // name only selects the pages.
    for (const QString& folder : HelpFolderCandidates(helpFile, programDir, installedDir, build))
        if (QFileInfo(folder + QStringLiteral("/index.html")).isFile()) return folder;
    return {};
}

std::span<const HelpTopic> HelpTopics() { return kTopics; }

const HelpTopic* FindHelpTopic(int context) {
    // The pointer leads into the constant table and stays valid for the whole run. An unknown
    // number gives null, which callers must check.
    for (const HelpTopic& t : kTopics)
        if (t.context == context) return &t;
    return nullptr;
}

HelpPage ParseHelpPage(const QString& file, const QString& html) {
    // The expressions are static so that they are compiled once, not for each page. The lazy match
    // stops at the first closing tag, and a title may span lines.
    static const QRegularExpression titleRx(QStringLiteral("<title>(.*?)</title>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    // Matches only a tag with name before content and both in double quotes, so the pages must
    // write their keywords that way.
    static const QRegularExpression metaRx(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    HelpPage page;
    page.file = file;
    if (const auto m = titleRx.match(html); m.hasMatch()) page.title = unescape(m.captured(1));
    // The text is what the page shows: its body without tags (the whole text when it has no body).
    static const QRegularExpression headRx(QStringLiteral("<head\\b.*?</head>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tagRx(QStringLiteral("<[^>]*>"));
    QString body = html;
    // The head goes before the tags do; otherwise the title's words would remain and count as page
    // text.
    body.remove(headRx);
    // A space takes the place of each tag, so "one</p><p>two" does not run together into one word.
    // unescape later folds the extra blanks.
    body.replace(tagRx, QStringLiteral(" "));
    body.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    body.replace(QLatin1String("&mdash;"), QString(QChar(0x2014)));
    page.text = unescape(body);
    if (const auto m = metaRx.match(html); m.hasMatch()) {
        // Entities first: "&amp;" holds a ";" that does not separate keywords.
        for (const QString& k : unescape(m.captured(1)).split(QLatin1Char(';'))) {
            const QString keyword = k.trimmed();
            // A keyword repeated in other case is dropped and the first spelling stays, so a page
            // is listed once for each keyword.
            if (!keyword.isEmpty() && !page.keywords.contains(keyword, Qt::CaseInsensitive)) page.keywords << keyword;
        }
    }
    return page;
}

QList<HelpPage> ReadHelpPages(const QString& folder) {
    QList<HelpPage> pages;
    const QDir dir(folder);
    // Sorting by name gives the same page order on every system, and the stable sorts of the
    // searches fall back on it for ties.
    const QStringList files = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        // A file that cannot be opened is skipped, and the rest of the help stays searchable.
        if (!f.open(QIODevice::ReadOnly)) continue;
        pages << ParseHelpPage(name, QString::fromUtf8(f.readAll()));
    }
    return pages;
}

QList<HelpMatch> SearchHelp(const QList<HelpPage>& pages, const QString& key) {
    const QString k = key.trimmed();
    QList<HelpMatch> out;
    // A blank key accepts every keyword, which produces the full keyword list.
    for (const HelpPage& page : pages)
        for (const QString& keyword : page.keywords)
            if (k.isEmpty() || keyword.startsWith(k, Qt::CaseInsensitive)) out << HelpMatch{keyword, page.file, page.title};
    // Sorts by keyword and then by title, both without regard to case.
    std::stable_sort(out.begin(), out.end(), [](const HelpMatch& a, const HelpMatch& b) {
        const int byKeyword = a.keyword.compare(b.keyword, Qt::CaseInsensitive);
        return byKeyword != 0 ? byKeyword < 0 : a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QList<HelpMatch> SearchHelpText(const QList<HelpPage>& pages, const QString& key) {
    QList<HelpMatch> out;
    const QStringList words = key.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Without this, an empty key would leave a pattern that matches the empty text and so finds
    // every page.
    if (words.isEmpty()) return out;
    QStringList parts;
    // Escaping makes signs such as '+' or '.' count as themselves. Words before the last must be
    // whole: "print cod" finds "print code" but not "printing code".
    for (const QString& w : words) parts << QRegularExpression::escape(w);
    // Each word of the key begins a word of the text; the last may go on ("Liber" finds "Liberation").
    const QRegularExpression rx(QStringLiteral("(?<!\\w)") + parts.join(QStringLiteral("\\s+")) + QStringLiteral("\\w*"),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Only the first match of a page is taken. The words found go into the keyword field, so the
    // results can show them as the page spells them.
    for (const HelpPage& page : pages)
        if (const auto m = rx.match(page.text); m.hasMatch()) out << HelpMatch{m.captured(0), page.file, page.title};
    std::stable_sort(out.begin(), out.end(), [](const HelpMatch& a, const HelpMatch& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QString HtmlText(const QString& text) { return text.toHtmlEscaped(); }

QString SearchResultsHtml(const QList<HelpMatch>& matches, const QString& key, const QList<HelpMatch>& mentions) {
    const QString k = key.trimmed();
    QString html = QStringLiteral("<html><head><title>Search</title></head><body><h1>Search</h1>");
    // Three openings are possible: nothing found, text mentions only, or a keyword list. In the
    // second case the mentions follow further down.
    if (matches.isEmpty() && mentions.isEmpty()) {
        html += QStringLiteral("<p>Nothing in the help matches \"%1\".</p>").arg(HtmlText(k));
    } else if (matches.isEmpty()) {
        html += QStringLiteral("<p>No topic has a keyword beginning with \"%1\".</p>").arg(HtmlText(k));
    } else {
        html += k.isEmpty() ? QStringLiteral("<p>Every keyword of the help:</p>")
                            : QStringLiteral("<p>Keywords beginning with \"%1\":</p>").arg(HtmlText(k));
        html += QStringLiteral("<ul>");
        // The three values are filled in by one arg call, so a "%2" inside a file name or keyword
        // is not taken for a placeholder.
        for (const HelpMatch& m : matches)
            html += QStringLiteral("<li><a href=\"%1\">%2</a> &mdash; %3</li>")
                        .arg(HtmlText(m.file), HtmlText(m.keyword), HtmlText(m.title));
        html += QStringLiteral("</ul>");
    }
    if (!mentions.isEmpty()) {
        html += QStringLiteral("<p>Pages that mention \"%1\":</p><ul>").arg(HtmlText(k));
        // Here the link shows the title and the matched words follow it, the reverse of the
        // keyword list.
        for (const HelpMatch& m : mentions)
            html += QStringLiteral("<li><a href=\"%1\">%2</a> &mdash; %3</li>")
                        .arg(HtmlText(m.file), HtmlText(m.title), HtmlText(m.keyword));
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("<p><a href=\"index.html\">Contents</a></p></body></html>");
    return html;
}

QList<HelpMacro> ParseHelpMacros(const QString& text) {
    QList<HelpMacro> out;
    // "JumpContext(20);Back()" gives two macros: JumpContext with the argument "20", and Back with
    // none. Semicolons in quotes or parentheses do not split.
    for (const QString& part : splitOutside(text, QLatin1Char(';'))) {
        const QString call = part.trimmed();
        if (call.isEmpty()) continue;
        HelpMacro macro;
        const int open = call.indexOf(QLatin1Char('('));
        if (open < 0) {
            macro.name = call;
        } else {
            macro.name = call.left(open).trimmed();
            QString inner = call.mid(open + 1);
            // Only one closing parenthesis is removed, and a missing one is tolerated.
            if (inner.endsWith(QLatin1Char(')'))) inner.chop(1);
            // Keeps "Contents()" from getting a single empty argument, as splitting an empty text
            // still yields one part.
            if (!inner.trimmed().isEmpty())
                for (const QString& arg : splitOutside(inner, QLatin1Char(','))) macro.args << unquote(arg);
        }
        // A call without a name, such as "(5)", is dropped.
        if (!macro.name.isEmpty()) out << macro;
    }
    return out;
}

}  // namespace v32
