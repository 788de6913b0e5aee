#include "project/ProjectFiles.h"

#include "model/ProjectModel.h"

namespace v32 {

ProjectFiles::ProjectFiles(const ProjectModel& model, const QString& curDir)
    : entries_(model.ProjectFileList), projDir_(model.ProjDir), resolver_(curDir) {
    last_.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) last_.insert(entries_.at(i).toCaseFolded(), i);
}

QString ProjectFiles::Find(const QString& name) const {
    const auto it = last_.constFind(name.toCaseFolded());
    if (it != last_.constEnd() && QString::compare(entries_.at(*it), name, Qt::CaseInsensitive) == 0)
        return entries_.at(*it);
    // A name that folds apart from an entry it still equals: the list itself decides, as it always did.
    for (qsizetype i = entries_.size() - 1; i >= 0; --i)
        if (QString::compare(entries_.at(i), name, Qt::CaseInsensitive) == 0) return entries_.at(i);
    return {};
}

}  // namespace v32
