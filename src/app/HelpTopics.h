#pragma once
// What the help window works from, without any window: the help file's name and where its pages
// are found, the context numbers of the topics, the keywords of the search, and help macros.
// The help "file" of this program is a folder of HTML pages shipped with it; the help file name
// the program passes (Varnel32.HLP) stands for that folder.
#include <optional>
#include <span>

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace v32 {

// The bare help file name every help call passes once the main window has loaded.
inline const QString kHelpFileName = QStringLiteral("Varnel32.HLP");

// HelpInit's name: the program's folder, a separator unless the folder (its outer blanks removed)
// already ends with one, and VARNEL32.HLP.
QString HelpFileName(const QString& programDir);

// A help file argument may name a window after ">": "Varnel32.HLP>HlpWnd02".
struct HelpTarget {
    QString file;
    QString window;  // empty: the main help window
};
HelpTarget SplitHelpTarget(const QString& text);

// Whether a help file name (with or without a folder) is this program's help file.
bool IsProgramHelpFile(const QString& helpFile);

// The file URL of a help page in folder; "page#anchor" gives the anchor as the URL's fragment.
QUrl HelpPageUrl(const QString& folder, const QString& page);

// The build tree a program was built in: its build folder and the help folder of its source tree.
struct BuildTree {
    QString buildDir;
    QString helpDir;
};
// This program's build tree, as its build recorded it.
BuildTree ProgramBuildTree();

// The folders searched for the help pages, in order: a folder named with the help file, then next
// to the program (help/, then ../help for a build tree, then ../share/varnel32/help for a moved
// installation), then, for a program run from the folder it was built in, the help folder of its
// source tree, then the installed folder given by the build.
QStringList HelpFolderCandidates(const QString& helpFile, const QString& programDir, const QString& installedDir,
                                 const BuildTree& build = {});
// The first candidate that holds index.html; empty when none does or the file is not ours.
QString FindHelpFolder(const QString& helpFile, const QString& programDir, const QString& installedDir,
                       const BuildTree& build = {});

// Topics by context number.
struct HelpTopic {
    int context;
    const char* page;  // file, with an anchor where the topic is a part of a page
    const char* title;
};
inline constexpr int kContentsTopic = 1;
inline constexpr int kFixedTopic = 64000;  // Using help, under the number help files give their fixed topic
std::span<const HelpTopic> HelpTopics();
const HelpTopic* FindHelpTopic(int context);

// A page of the help folder with its title, search keywords (<meta name="keywords">, separated
// by ";") and the words of its body.
struct HelpPage {
    QString file;
    QString title;
    QStringList keywords;
    QString text;  // the body as plain text, blanks collapsed
};
// Title, keywords and text of one page's HTML text.
HelpPage ParseHelpPage(const QString& file, const QString& html);
// Every .html page of a folder, sorted by file name.
QList<HelpPage> ReadHelpPages(const QString& folder);

// Search by key: the keywords that begin with the key, ignoring case and outer blanks (an empty key
// lists every keyword), sorted by keyword, then title.
struct HelpMatch {
    QString keyword;
    QString file;
    QString title;
};
QList<HelpMatch> SearchHelp(const QList<HelpPage>& pages, const QString& key);
// Search in the pages' text: the pages with a word that begins with the key (the key's words in
// a row when it has several), ignoring case, by title; `keyword` holds the words as found. An empty
// key finds nothing.
QList<HelpMatch> SearchHelpText(const QList<HelpPage>& pages, const QString& key);
// The page of one search: the keyword matches and the pages that mention the key as links, or a
// line saying there are none.
QString SearchResultsHtml(const QList<HelpMatch>& matches, const QString& key, const QList<HelpMatch>& mentions = {});

// A help macro such as JumpContext(20) or Contents(); several may be joined by ";".
struct HelpMacro {
    QString name;  // as written
    QStringList args;  // quotes removed
};
QList<HelpMacro> ParseHelpMacros(const QString& text);

// Escapes a text for an HTML page.
QString HtmlText(const QString& text);

}  // namespace v32
