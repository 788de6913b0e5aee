// The small path functions the rest of the program uses on project entries and the project path.
#include "project/PathFunctions.h"
#include "project/PathResolver.h"

#include <algorithm>

#include "model/ProjectModel.h"

namespace v32 {

QString EntryTail(const QString& entry) {
    qsizetype cut = entry.indexOf(QLatin1Char(';'));
    if (cut < 0) cut = entry.indexOf(QLatin1Char('='));
    return cut < 0 ? entry : entry.mid(cut + 1);
}

namespace {
// Project entries use "\"; the project's own path and paths from the file dialog use "/".
qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
}
}  // namespace

bool FileExists(const QString& path, const QString& baseDir) {
    return !PathResolver(baseDir).ResolveFile(path).isEmpty();
}

QString DirOf(const QString& path) {
    const qsizetype cut = lastSeparator(path);
    return cut < 0 ? path : path.left(cut);
}

int StripDir(QString& path) {
    const int parts = int(path.count('\\') + path.count('/')) + 1;
    const qsizetype cut = lastSeparator(path);
    if (cut >= 0) path = path.mid(cut + 1);
    return parts;
}

QString FindProjFile(const ProjectModel& model, const QString& name) {
    for (qsizetype i = model.ProjectFileList.size() - 1; i >= 0; --i)
        if (QString::compare(model.ProjectFileList.at(i), name, Qt::CaseInsensitive) == 0)
            return model.ProjectFileList.at(i);
    return {};
}

}  // namespace v32
