// Turns the Windows paths of a project file into paths on this machine. Project folders copied from
// Windows keep their names but rarely their letter case, so every component is matched without
// regard to case; drive letters do not exist here, so a drive path is looked up by its trailing
// parts under the current folder.
#include "project/PathResolver.h"

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

namespace v32 {

namespace {

enum class Want { File, Dir };

bool lessNoCase(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

char kindFromMode(mode_t mode) {
    if (S_ISREG(mode)) return 'f';
    if (S_ISDIR(mode)) return 'd';
    return 'o';
}

// Stats path once per resolver; the answer is kept, as a project names the same folders many times.
bool pathIs(QHash<QString, char>& kinds, const QString& path, Want want) {
    auto it = kinds.constFind(path);
    char kind = 0;
    if (it != kinds.constEnd()) {
        kind = *it;
    } else {
        struct stat st;
        kind = ::stat(QFile::encodeName(path).constData(), &st) == 0 ? kindFromMode(st.st_mode) : '-';
        kinds.insert(path, kind);
    }
    return kind == (want == Want::File ? 'f' : 'd');
}

QString join(const QString& dir, const QString& name) {
    return dir.endsWith('/') ? dir + name : dir + '/' + name;
}

QString parentOf(const QString& dir) {
    const qsizetype cut = dir.lastIndexOf('/');
    return cut <= 0 ? QStringLiteral("/") : dir.left(cut);
}

bool isDrivePath(const QString& path) {
    return path.size() >= 2 && path.at(1) == ':' && path.at(0).unicode() < 128 && path.at(0).isLetter();
}


}  // namespace

// How a path is anchored once "\" and "/" are both separators.
enum class Anchor { Relative, LinuxRoot, Windows };

struct SplitPath {
    Anchor anchor = Anchor::Relative;
    int ups = 0;        // leading ".." of a relative path: folders to climb above the start
    QStringList parts;  // plain names, "." and "name\.." already folded away
    bool valid = true;
};

namespace {

// Windows folds "." and ".." by text before it touches the disk; the same is done here.
SplitPath splitPath(const QString& path) {
    SplitPath out;
    QString rest = path;
    if (isDrivePath(path)) {
        out.anchor = Anchor::Windows;
        rest = path.mid(2);
    } else if (path.startsWith('/')) {
        out.anchor = Anchor::LinuxRoot;
    } else if (path.startsWith('\\')) {
        // The root of the current drive, or a network path: neither exists here.
        out.anchor = Anchor::Windows;
    }
    qsizetype from = 0;
    while (from <= rest.size()) {
        qsizetype to = from;
        while (to < rest.size() && rest.at(to) != '\\' && rest.at(to) != '/') ++to;
        const QString raw = rest.mid(from, to - from);
        from = to + 1;
        if (raw.isEmpty()) continue;
        if (raw.contains(QChar(0))) {
            out.valid = false;
            return out;
        }
        if (raw == QLatin1String(".")) continue;
        if (raw == QLatin1String("..")) {
            if (!out.parts.isEmpty()) out.parts.removeLast();
            else if (out.anchor == Anchor::Relative) ++out.ups;
            continue;
        }
        out.parts.append(raw);
    }
    return out;
}

// Windows ignores trailing dots and blanks of a name; "FORM1.FRM " names FORM1.FRM there.
QString windowsTrimmed(const QString& name) {
    qsizetype n = name.size();
    while (n > 0 && (name.at(n - 1) == ' ' || name.at(n - 1) == '.')) --n;
    return name.left(n);
}

}  // namespace

PathResolver::PathResolver(QString baseDir) {
    if (baseDir.isEmpty()) baseDir = QDir::currentPath();
    baseDir_ = QDir::cleanPath(QDir(QDir::currentPath()).absoluteFilePath(baseDir));
}

const QStringList& PathResolver::listing(const QString& dir, const FolderId& id) const {
    auto it = listings_.constFind(id);
    if (it != listings_.constEnd()) return *it;
    QStringList names;
    if (DIR* d = ::opendir(QFile::encodeName(dir).constData())) {
        while (const dirent* e = ::readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            const QString name = QFile::decodeName(e->d_name);
            names.append(name);
            // The listing tells files and folders apart without a stat per name; links and
            // file systems that do not say are stat'ed when asked.
            if (e->d_type == DT_REG) kinds_.insert(join(dir, name), 'f');
            else if (e->d_type == DT_DIR) kinds_.insert(join(dir, name), 'd');
            else if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) kinds_.insert(join(dir, name), 'o');
        }
        ::closedir(d);
    }
    // Sorted without regard to case, so the names equal to a given one form one range.
    std::sort(names.begin(), names.end(), lessNoCase);
    return *listings_.insert(id, names);
}

bool PathResolver::folderId(const QString& dir, FolderId& id) {
    struct stat st;
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

// Resolves parts from `at` on, from the folder start (whose identity is walk.chain's last). While the
// folder has not been listed, the exact name is tried first (one stat), and the folder is listed only
// when that fails; once listed, the listing answers. Several names may differ only in case, so each
// candidate is followed until one leads to the wanted kind of entry; a folder and part that led
// nowhere once are not tried again, and a link back to a folder already on the path is not followed:
// a folder holding links to itself (x and X) would otherwise be walked down every mix of them.
QString PathResolver::resolveComponents(const QString& start, qsizetype at, Walk& walk) const {
    const QStringList& parts = walk.parts;
    if (at >= parts.size()) return pathIs(kinds_, start, Want::Dir) ? start : QString();
    const FolderId here = walk.chain.back();
    const std::pair<FolderId, qsizetype> state{here, at};
    if (walk.failed.count(state)) return {};
    const QString& name = parts.at(at);
    const bool last = at + 1 == parts.size();
    const Want want = (last && walk.lastIsFile) ? Want::File : Want::Dir;

    auto follow = [&](const QString& candidate) -> QString {
        const QString p = join(start, candidate);
        if (!pathIs(kinds_, p, want)) return {};
        if (last) return p;
        FolderId id;
        if (!folderId(p, id)) return {};
        if (std::find(walk.chain.begin(), walk.chain.end(), id) != walk.chain.end()) return {};
        walk.chain.push_back(id);
        const QString found = resolveComponents(p, at + 1, walk);
        walk.chain.pop_back();
        return found;
    };

    QStringList tried;
    if (!listings_.contains(here)) {
        const QString found = follow(name);
        if (!found.isEmpty()) return found;
        tried.append(name);
    }

    // The exact name first, then the other spellings; then the name as Windows trims it.
    QStringList candidates;
    for (const QString& key : {name, windowsTrimmed(name)}) {
        if (key.isEmpty()) continue;
        const QStringList& names = listing(start, here);
        auto range = std::equal_range(names.begin(), names.end(), key, lessNoCase);
        if (std::find(range.first, range.second, key) != range.second) candidates.append(key);
        for (auto i = range.first; i != range.second; ++i)
            if (*i != key) candidates.append(*i);
    }
    for (const QString& c : candidates) {
        if (tried.contains(c)) continue;
        tried.append(c);
        const QString found = follow(c);
        if (!found.isEmpty()) return found;
    }
    walk.failed.insert(state);
    return {};
}

namespace {

// The shared walk of ResolveFile and ResolveDir: resolve(start, at) resolves the parts from `at` on.
template <typename Resolve>
QString resolveSplit(const SplitPath& sp, const QString& baseDir, const QStringList& baseListing, Resolve resolve) {
    if (!sp.valid) return {};
    switch (sp.anchor) {
    case Anchor::LinuxRoot:
        return resolve(QStringLiteral("/"), 0);
    case Anchor::Relative: {
        QString start = baseDir;
        for (int i = 0; i < sp.ups && start != QLatin1String("/"); ++i) start = parentOf(start);
        return resolve(start, 0);
    }
    case Anchor::Windows:
        if (sp.parts.isEmpty()) return resolve(baseDir, 0);
        // Longest tail first: C:\VB\Proj\a.frm tries VB/Proj/a.frm, then Proj/a.frm, then a.frm.
        for (int i = 0; i < sp.parts.size(); ++i) {
            const QString& head = sp.parts.at(i);
            // A tail whose first name is not in the folder cannot resolve; skip it without a stat.
            if (!std::binary_search(baseListing.begin(), baseListing.end(), head, lessNoCase) &&
                !std::binary_search(baseListing.begin(), baseListing.end(), windowsTrimmed(head), lessNoCase))
                continue;
            const QString found = resolve(baseDir, i);
            if (!found.isEmpty()) return found;
        }
        return {};
    }
    return {};
}

}  // namespace

QString PathResolver::resolve(const SplitPath& sp, bool lastIsFile) const {
    FolderId baseId;
    // A copy: the listing cache may grow while resolving.
    const QStringList baseCopy =
        sp.anchor == Anchor::Windows && folderId(baseDir_, baseId) ? listing(baseDir_, baseId) : QStringList();
    Walk walk{sp.parts, lastIsFile, {}, {}};
    return resolveSplit(sp, baseDir_, baseCopy, [&](const QString& start, qsizetype at) -> QString {
        FolderId id;
        if (!folderId(start, id)) return {};
        walk.chain.assign(1, id);
        return resolveComponents(start, at, walk);
    });
}

QString PathResolver::ResolveFile(const QString& path) const {
    const SplitPath sp = splitPath(path);
    if (sp.parts.isEmpty()) return {};
    return resolve(sp, true);
}

QString PathResolver::ResolveDir(const QString& path) const {
    if (path.isEmpty()) return {};
    return resolve(splitPath(path), false);
}

QString PathResolver::ResolveForWrite(const QString& path) const {
    const QString existing = ResolveFile(path);
    if (!existing.isEmpty()) return existing;
    const SplitPath sp = splitPath(path);
    if (!sp.valid || sp.parts.isEmpty()) return {};
    const QString name = sp.parts.last();
    // The folder part of the path, rebuilt with "/" so it resolves the same way.
    QString folder;
    if (sp.anchor == Anchor::LinuxRoot) folder = QStringLiteral("/");
    else if (sp.anchor == Anchor::Windows) folder = QStringLiteral("C:\\");
    else folder = QStringLiteral("../").repeated(sp.ups) + QStringLiteral("./");
    folder += sp.parts.mid(0, sp.parts.size() - 1).join('/');
    const QString dir = ResolveDir(folder);
    if (dir.isEmpty()) return {};
    // A name that exists only as a folder is left as written; the write then fails and says so.
    return join(dir, name);
}

}  // namespace v32
