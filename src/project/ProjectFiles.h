#pragma once
// The project's files as one command or job looks them up, many times over: an entry by its name
// without regard to case in a table made once, and paths resolved with one listing per folder. Made
// anew for each command or job, since files come and go between them; a job over thousands of files
// then takes time in step with its files, not with their square.
#include <QHash>
#include <QString>
#include <QStringList>

#include "project/PathResolver.h"

namespace v32 {

struct ProjectModel;

class ProjectFiles {
public:
    ProjectFiles(const ProjectModel& model, const QString& curDir);

    // As FindProjFile: the last entry equal to name without regard to case; "" when none is.
    QString Find(const QString& name) const;
    // The path on this machine of an existing file named by a project path; "" when there is none.
    QString Resolve(const QString& path) const { return resolver_.ResolveFile(path); }
    const PathResolver& Resolver() const { return resolver_; }
    const QStringList& Entries() const { return entries_; }
    const QString& ProjDir() const { return projDir_; }

private:
    QStringList entries_;
    QString projDir_;
    PathResolver resolver_;
    QHash<QString, qsizetype> last_;  // an entry's case-folded text: its last place in the list
};

}  // namespace v32
