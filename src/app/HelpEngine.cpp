/*
 * Opens the help windows and decides what each one shows: a page, a search, or a message that the
 * file or topic was not found. Contents, Context and PartialKey all go through open, which picks
 * or creates the window and sets its page folder; only then is the content chosen, because that
 * choice depends on the folder. Command translates macros into calls of these same methods.
 * Windows are kept in a map and reused until Quit destroys them, while the pop-up is a separate
 * browser with its own path.
 */
#include "app/HelpEngine.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "app/HelpTopics.h"
#include "app/HelpWindow.h"

namespace v32 {

namespace {

// Tries the owner's screen, then the primary one. With no screen at all a fixed rectangle keeps
// the later arithmetic meaningful.
QRect availableOf(const QWidget* owner) {
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The help file's own windows: the main one and two secondary ones beside it. Another name means the
// main window.
QString windowKey(const QString& name) {
    // " HLPWND02 " gives "hlpwnd02", while an unknown name gives the empty key of the main window.
    // The window map can therefore hold three entries at most.
    const QString key = name.trimmed().toLower();
    return key == QLatin1String("hlpwnd02") || key == QLatin1String("hlpwnd03") ? key : QString();
}

QString notFoundHtml(const QString& file, const QStringList& folders) {
    QString html = QStringLiteral("<html><head><title>Help file not found</title></head><body>"
                                  "<h1>Help file not found</h1>");
    if (!IsProgramHelpFile(file)) {
        html += QStringLiteral("<p>%1 is not a help file of Varnel 32.</p>").arg(HtmlText(file));
    } else {
        html += QStringLiteral("<p>The help pages of %1 could not be found. Varnel 32 looks for them in "
                               "these folders:</p><ul>")
                    .arg(HtmlText(file));
        // Folder names are escaped because they are put into markup; a '<' or '&' in a path would
        // otherwise be read as HTML.
        for (const QString& f : folders) html += QStringLiteral("<li>%1</li>").arg(HtmlText(QDir::toNativeSeparators(f)));
        html += QStringLiteral("</ul>");
    }
    return html + QStringLiteral("</body></html>");
}

QString noTopicHtml(int context) {
    return QStringLiteral("<html><head><title>Topic not found</title></head><body><h1>Topic not found</h1>"
                          "<p>The help file has no topic with the context number %1.</p>"
                          "<p><a href=\"index.html\">Contents</a></p></body></html>")
        .arg(context);
}

// The window's outer corner goes to the place's corner; its inside takes the place's size.
void place(QWidget* window, const QRect& where) {
    window->resize(where.size());
    window->move(where.topLeft());
}

bool toContext(const QString& text, int& context) {
    bool ok = false;
    // Base 0 follows the C prefixes: "20" is 20, "0x14" is also 20, and "024" is octal for 20.
    // Text that is no number returns false.
    context = text.trimmed().toInt(&ok, 0);
    return ok;
}

}  // namespace

HelpEngine::HelpEngine(QString programDir, QString installedDir)
    : programDir_(std::move(programDir)), installedDir_(std::move(installedDir)) {}

// Defined here, where HelpWindow and QTextBrowser are complete types, as the unique_ptr members
// need that to delete them.
HelpEngine::~HelpEngine() = default;

QRect HelpEngine::ScreenRect(const QRect& available, int x, int y, int dx, int dy) {
    // The product is formed in 64 bits so that large units cannot overflow. On an available area
    // of 1920 by 1080, the place 256, 256, 512, 512 becomes x 480, y 270, width 960, height 540.
    auto scale = [](int units, int pixels) { return int(qint64(units) * pixels / 1024); };
    // The area's own origin is added, so the place also holds on a second screen. The size never
    // falls below 160 by 120, even when zero is asked for.
    return QRect(available.x() + scale(x, available.width()), available.y() + scale(y, available.height()),
                 qMax(scale(dx, available.width()), 160), qMax(scale(dy, available.height()), 120));
}

QString HelpEngine::folderFor(const QString& file) const {
    return FindHelpFolder(file, programDir_, installedDir_, ProgramBuildTree());
}

HelpWindow* HelpEngine::open(QWidget* owner, const QString& helpFile) {
    const HelpTarget target = SplitHelpTarget(helpFile);
    const QString key = windowKey(target.window);
    // Looking up with [] creates an empty slot on first use, and the reference lets the new window
    // be stored straight into the map.
    std::unique_ptr<HelpWindow>& slot = windows_[key];
    if (!slot) {
        // Only a new window is placed. One that exists keeps the position and size the user gave
        // it.
        slot = std::make_unique<HelpWindow>(key.isEmpty() ? QString() : target.window.trimmed());
        const QRect available = availableOf(owner);
        if (key.isEmpty())
            place(slot.get(), placed_ ? ScreenRect(available, place_.x, place_.y, place_.dx, place_.dy)
                                      : ScreenRect(available, 256, 256, 512, 512));
        else if (key == QLatin1String("hlpwnd02"))
            place(slot.get(), ScreenRect(available, 660, 64, 340, 640));
        else
            place(slot.get(), ScreenRect(available, 24, 64, 340, 640));
    }
    // Set on every call, since each call may name another help file. An empty folder is how the
    // callers learn that the pages were not found.
    slot->setFolder(folderFor(target.file));
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot.get();
}

QString HelpEngine::notFoundPage(const QString& file) const {
    // Passes the same arguments as folderFor, so the page lists the very folders that were
    // searched.
    return notFoundHtml(file, HelpFolderCandidates(file, programDir_, installedDir_, ProgramBuildTree()));
}

void HelpEngine::showContext(HelpWindow* window, const QString& file, int context) {
    // A missing folder is checked before the topic, because without it even a known topic has no
    // page to show.
    if (window->folder().isEmpty()) {
        window->showHtml(notFoundPage(file));
        return;
    }
    if (const HelpTopic* topic = FindHelpTopic(context))
        window->showPage(QString::fromLatin1(topic->page));
    else
        window->showHtml(noTopicHtml(context));
}

void HelpEngine::Contents(QWidget* owner, const QString& helpFile) {
    HelpWindow* w = open(owner, helpFile);
    showContext(w, SplitHelpTarget(helpFile).file, kContentsTopic);
}

void HelpEngine::Context(QWidget* owner, const QString& helpFile, int context) {
    HelpWindow* w = open(owner, helpFile);
    showContext(w, SplitHelpTarget(helpFile).file, context);
}

void HelpEngine::ContextPopup(QWidget* owner, const QString& helpFile, int context) {
    // Any window name after '>' is dropped, as the pop-up is not one of the named windows.
    const QString file = SplitHelpTarget(helpFile).file;
    const QString folder = folderFor(file);
    if (!popup_) {
        popup_ = std::make_unique<QTextBrowser>();
        popup_->setWindowFlags(Qt::Popup);
        popup_->setObjectName(QStringLiteral("HelpPopup"));
        popup_->setOpenExternalLinks(true);
    }
    // Replaced on each call, so that links do not resolve in the folder of an earlier help file.
    popup_->setSearchPaths(folder.isEmpty() ? QStringList() : QStringList{folder});
    const HelpTopic* topic = FindHelpTopic(context);
    if (folder.isEmpty()) {
        popup_->setHtml(notFoundPage(file));
    } else if (!topic) {
        popup_->setHtml(noTopicHtml(context));
    } else {
        popup_->setSource(HelpPageUrl(folder, QString::fromLatin1(topic->page)));
    }
    const QRect available = availableOf(owner);
    const QSize size(qMin(420, available.width()), qMin(280, available.height()));
    QPoint at = QCursor::pos();
    // Moves the pop-up back onto the screen. With an area from 0 to 1919 and a width of 420, a
    // cursor at 1800 gives x 1499.
    at.setX(qBound(available.left(), at.x(), available.right() - size.width()));
    at.setY(qBound(available.top(), at.y(), available.bottom() - size.height()));
    popup_->setGeometry(QRect(at, size));
    popup_->show();
}

void HelpEngine::PartialKey(QWidget* owner, const QString& helpFile, const QString& key) {
    HelpWindow* w = open(owner, helpFile);
    const QString file = SplitHelpTarget(helpFile).file;
    if (w->folder().isEmpty()) {
        w->showHtml(notFoundPage(file));
        return;
    }
    w->search(key);
    if (key.trimmed().isEmpty()) w->focusSearch();
}

void HelpEngine::Command(QWidget* owner, const QString& helpFile, const QString& macros) {
    for (const HelpMacro& macro : ParseHelpMacros(macros)) {
        const QString name = macro.name.toLower();
        // The last argument is the one used, so a file name before the number or keyword is
        // accepted and ignored.
        const QString last = macro.args.isEmpty() ? QString() : macro.args.last();
        int context = 0;
        if (name == QLatin1String("contents")) {
            Contents(owner, helpFile);
        } else if (name == QLatin1String("search")) {
            PartialKey(owner, helpFile, QString());
        } else if (name == QLatin1String("back") || name == QLatin1String("forward")) {
            // Acts on the main window only, and does nothing when it is not open.
            if (HelpWindow* w = window()) {
                if (name == QLatin1String("back"))
                    w->browser()->backward();
                else
                    w->browser()->forward();
            }
        } else if (name == QLatin1String("exit")) {
            // The loop goes on after this, so "Exit();Contents()" closes the help and opens it
            // again.
            Quit();
        } else if ((name == QLatin1String("jumpcontext") || name == QLatin1String("jc")) && toContext(last, context)) {
            Context(owner, helpFile, context);
        } else if ((name == QLatin1String("popupcontext") || name == QLatin1String("pc")) && toContext(last, context)) {
            ContextPopup(owner, helpFile, context);
        } else if ((name == QLatin1String("jumpkeyword") || name == QLatin1String("jk")) && !last.isEmpty()) {
            PartialKey(owner, helpFile, last);
        }
    }
}

void HelpEngine::SetWinPos(QWidget* owner, const QString& helpFile, const HelpWinInfo& info) {
    Q_UNUSED(helpFile);
    place_ = info;
    // Remembered even when no window is open; open uses it for the next main window, also after
    // Quit.
    placed_ = true;
    if (HelpWindow* w = window()) {
        place(w, ScreenRect(availableOf(owner), info.x, info.y, info.dx, info.dy));
        w->show();
        w->raise();
    }
}

void HelpEngine::Quit() {
    for (auto& [name, w] : windows_)
        if (w) w->close();
    // Destroys the windows, so pointers obtained from window() or popup() must not be kept across
    // this call.
    windows_.clear();
    if (popup_) popup_->close();
    popup_.reset();
}

HelpWindow* HelpEngine::window(const QString& name) const {
    // Uses find rather than [], so that asking for a window does not add an empty slot.
    const auto it = windows_.find(windowKey(name));
    return it == windows_.end() ? nullptr : it->second.get();
}

}  // namespace v32
