/*
 * Shows help pages in a text browser and answers searches from page data read once when the folder
 * is set. Pages take two routes: files of the folder go through showPage(), which gives the
 * browser a source address, while search results and messages go through showHtml(), which
 * replaces the text and leaves that address alone. The madeUp_ flag records which of the two is on
 * show, and both showPage() and currentPage() depend on it. setFolder() has to come before the
 * first page or search, since without a folder each page is reported missing and searches have
 * nothing to look through.
 */
#include "app/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/ui/Icons.h"

namespace v32 {

HelpWindow::HelpWindow(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name) {
    setObjectName(name.isEmpty() ? QStringLiteral("HelpWindow") : name);
    setWindowTitle(QStringLiteral("Varnel 32 Help"));
    setWindowIcon(ProgramIcon());

    toolbar_ = new QToolBar(this);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* contents = toolbar_->addAction(QStringLiteral("&Contents"));
    contents->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    back_ = toolbar_->addAction(QStringLiteral("&Back"));
    back_->setShortcut(QKeySequence::Back);
    // Back and Forward start disabled because the browser announces only changes of availability,
    // and a new window has no history.
    back_->setEnabled(false);
    forward_ = toolbar_->addAction(QStringLiteral("&Forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    toolbar_->addSeparator();
    searchBox_ = new QLineEdit(toolbar_);
    searchBox_->setPlaceholderText(QStringLiteral("Search"));
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setToolTip(QStringLiteral("Type a keyword or a word of the pages and press Enter"));
    toolbar_->addWidget(searchBox_);

    // These two actions have no button; adding them to the window is what makes their shortcuts
    // work.
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    auto* closeWindow = new QAction(this);
    closeWindow->setShortcuts({QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)});
    addAction(closeWindow);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(browser_);

    connect(contents, &QAction::triggered, this, [this] { showPage(QStringLiteral("index.html")); });
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    // Links, Back and Forward change the source without passing through showPage(), so the flag is
    // cleared here as well.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { madeUp_ = false; });
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { search(searchBox_->text()); });
    connect(find, &QAction::triggered, this, &HelpWindow::focusSearch);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
}

// The page on show stays as it is. Files changed on disk later are not found by searches until
// this is called again.
void HelpWindow::setFolder(const QString& folder) {
    folder_ = folder;
    pages_ = folder.isEmpty() ? QList<HelpPage>() : ReadHelpPages(folder);
    browser_->setSearchPaths(folder.isEmpty() ? QStringList() : QStringList{folder});
}

void HelpWindow::showPage(const QString& page) {
    const int hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString path = QDir(folder_).filePath(file);
    if (folder_.isEmpty() || !QFileInfo(path).isFile()) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the file name is
        // not taken for a place to fill.
        showHtml(QStringLiteral("<html><head><title>Topic not found</title></head><body><h1>Topic not found</h1>"
                                "<p>The help page %1 is missing from the help folder %2.</p></body></html>")
                     .arg(HtmlText(file), HtmlText(QDir::toNativeSeparators(folder_))));
        return;
    }
    const QUrl url = HelpPageUrl(folder_, page);
    // Anchors are left out of the comparison: with printing.html under a result list, a call for
    // printing.html#cancel needs the reload too.
    if (madeUp_ && url.matches(browser_->source(), QUrl::RemoveFragment)) {
        // The browser keeps a page it believes is on show; a made-up page has replaced its text.
        madeUp_ = false;
        browser_->reload();
        // The reload uses the address the browser already had, perhaps with another anchor, so the
        // requested one is scrolled to separately.
        if (url.hasFragment()) browser_->scrollToAnchor(url.fragment());
        return;
    }
    madeUp_ = false;
    browser_->setSource(url);
}

void HelpWindow::showHtml(const QString& html) {
    // Links of a made-up page (search results) lead to pages of the folder through the search path.
    browser_->setHtml(html);
    madeUp_ = true;
}

void HelpWindow::search(const QString& key) {
    if (searchBox_->text() != key) searchBox_->setText(key);
    const QList<HelpMatch> matches = SearchHelp(pages_, key);
    const QString k = key.trimmed();
    // A blank key skips the shortcut and gets the list of all keywords. Files are gathered without
    // repeats: " print " with keyword "Print" twice in printing.html opens that page, but "Print"
    // in two files gives the result list, and "printer" never counts as exact.
    if (!k.isEmpty()) {
        // A keyword that is the key itself and leads to one page: go there.
        QStringList exact;
        for (const HelpMatch& m : matches)
            if (m.keyword.compare(k, Qt::CaseInsensitive) == 0 && !exact.contains(m.file)) exact << m.file;
        if (exact.size() == 1) {
            showPage(exact.first());
            return;
        }
    }
    showHtml(SearchResultsHtml(matches, key, SearchHelpText(pages_, key)));
}

void HelpWindow::focusSearch() {
    searchBox_->setFocus(Qt::ShortcutFocusReason);
    searchBox_->selectAll();
}

QString HelpWindow::currentPage() const {
    const QUrl source = browser_->source();
    if (madeUp_ || source.isEmpty()) return {};
    QString page = source.isLocalFile() ? QFileInfo(source.toLocalFile()).fileName() : source.path();
    if (source.hasFragment()) page += QLatin1Char('#') + source.fragment();
    return page;
}

}  // namespace v32
