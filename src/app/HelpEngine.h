#pragma once
// The program's help engine: the help windows that show the pages of the help file. The help module
// (app/HelpModule) makes one call per operation; the engine opens, places and closes its windows and
// reports a help file or topic it cannot find in the window itself.
#include <map>
#include <memory>

#include <QRect>
#include <QString>

class QTextBrowser;
class QWidget;

namespace v32 {

class HelpWindow;

// Where the help window goes: x, y, width and height in 1/1024 of the screen.
struct HelpWinInfo {
    int wStructSize = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int wMax = 0;
    QString rgchMember;
};

class HelpEngine {
public:
    // programDir: the folder of the running program; installedDir: the help folder of the
    // installation the build was made for.
    HelpEngine(QString programDir, QString installedDir);
    ~HelpEngine();

    // Each call names the help file, with ">window" after it for a window of the help file.
    void Contents(QWidget* owner, const QString& helpFile);
    void Context(QWidget* owner, const QString& helpFile, int context);
    void ContextPopup(QWidget* owner, const QString& helpFile, int context);
    // An empty key opens the search: every keyword, the cursor in the search box.
    void PartialKey(QWidget* owner, const QString& helpFile, const QString& key);
    // Runs help macros: Contents(), Search(), Back(), Forward(), Exit(), JumpContext(n),
    // PopupContext(n), JumpKeyword(key). Others are ignored.
    void Command(QWidget* owner, const QString& helpFile, const QString& macros);
    // Places the main help window; it takes the place when it next opens if it is not open.
    void SetWinPos(QWidget* owner, const QString& helpFile, const HelpWinInfo& info);
    // The program needs help no more: every help window closes.
    void Quit();

    // The help window of that name ("" for the main one), once it has been opened.
    HelpWindow* window(const QString& name = {}) const;
    // The pop-up of ContextPopup, once it has been shown.
    QTextBrowser* popup() const { return popup_.get(); }

    // The screen rectangle of a place given in 1/1024 of the screen `available`.
    static QRect ScreenRect(const QRect& available, int x, int y, int dx, int dy);

private:
    HelpWindow* open(QWidget* owner, const QString& helpFile);
    QString folderFor(const QString& file) const;
    // The page that says where the help file was looked for.
    QString notFoundPage(const QString& file) const;
    void showContext(HelpWindow* window, const QString& file, int context);

    QString programDir_;
    QString installedDir_;
    std::map<QString, std::unique_ptr<HelpWindow>> windows_;  // by lower-case window name
    std::unique_ptr<QTextBrowser> popup_;
    bool placed_ = false;
    HelpWinInfo place_;
};

}  // namespace v32
