/*
 * Gives the fuzz entries their files and workspace. The folders live under one temporary directory
 * per process, so an entry calls FreshFolder before each run to keep one input's files from
 * reaching the next.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace v32fuzz {

namespace {
const QTemporaryDir& scratch() {
    static const QTemporaryDir dir;
    return dir;
}
}  // namespace

QString FreshFolder(const QString& name) {
    const QString path = scratch().filePath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // QFile creates the file but not its parent folders, so they are made first; a short write
    // counts as failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened and an empty file both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList FilesUnder(const QString& folder) {
    QStringList out;
    const QDir base(folder);
    // Hidden and System bring in files the iterator would otherwise skip; its order is
    // unspecified, hence the sort.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out.append(base.relativeFilePath(it.next()));
    out.sort();
    return out;
}

// session is built from store and io, so both must stay declared before it in the struct.
FuzzWorkspace::FuzzWorkspace(const QString& folder)
    : store(folder + QStringLiteral("/settings.ini")), session(store, io) {}

void SelectFile(v32::Workspace& ws, int p, const QString& entry) {
    ws.project.ProjectFileList << entry;
    v32::ListState& files = ws.pages[p].lstFrmBasCls;
    // The list gets the entry in lower case, while the project keeps its spelling. The tab number
    // runs two ahead of the list position: p = 1 gives CurTab 3 and CurList 1.
    files.SelectOnly(files.Add(entry.toLower()));
    ws.CurTab = p + 2;
    ws.CurList = p;
}

std::pair<QByteArray, QByteArray> SplitAt(const QByteArray& input, const QByteArray& sep) {
    // Only the first separator cuts: "a|b|c" at "|" gives "a" and "b|c".
    const qsizetype at = input.indexOf(sep);
    if (at < 0) return {input, QByteArray()};
    return {input.left(at), input.mid(at + sep.size())};
}

}  // namespace v32fuzz
