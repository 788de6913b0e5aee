#pragma once
// One window of the help engine: the help pages in a QTextBrowser, with Contents, Back, Forward and
// a search box over the pages' keywords and text.
#include <QList>
#include <QWidget>

#include "app/HelpTopics.h"

class QAction;
class QLineEdit;
class QTextBrowser;
class QToolBar;

namespace v32 {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the help file's window name ("" for the main help window).
    explicit HelpWindow(const QString& name, QWidget* parent = nullptr);

    const QString& name() const { return name_; }

    // The folder of the help pages; empty when they were not found.
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }

    // Shows a page of the folder ("printing.html#cancel").
    void showPage(const QString& page);
    // Shows a page made up on the spot (messages of the help engine, search results).
    void showHtml(const QString& html);
    // Search by key: one topic whose keyword is the key shows at once, otherwise the list of
    // keywords beginning with it and of the pages whose text has a word beginning with it.
    void search(const QString& key);
    // Puts the cursor in the search box.
    void focusSearch();

    // The page on show, relative to the folder, with its anchor ("" for a page made up on the spot).
    QString currentPage() const;

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* searchBox() const { return searchBox_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }

private:
    QString name_;
    QString folder_;
    QList<HelpPage> pages_;
    QToolBar* toolbar_;
    QTextBrowser* browser_;
    QLineEdit* searchBox_;
    QAction* back_;
    QAction* forward_;
    bool madeUp_ = false;  // a page made up on the spot is on show
};

}  // namespace v32
