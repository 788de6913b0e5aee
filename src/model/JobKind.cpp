/*
 * Turns job kinds into names and back; the way back tries the kinds in kKinds against JobKindName,
 * so each name is spelled in one place.
 */
#include "model/JobKind.h"

namespace v32 {

namespace {
// A kind left out here would still have a name, but JobKindByName would not find it.
constexpr JobKind kKinds[] = {JobKind::Code,  JobKind::Project, JobKind::Objects,
                             JobKind::Index, JobKind::Book,    JobKind::Changes};
}  // namespace

QString JobKindName(JobKind kind) {
    switch (kind) {
    case JobKind::Code: return QStringLiteral("code");
    case JobKind::Project: return QStringLiteral("project");
    case JobKind::Objects: return QStringLiteral("objects");
    case JobKind::Index: return QStringLiteral("index");
    case JobKind::Book: return QStringLiteral("book");
    case JobKind::Changes: return QStringLiteral("changes");
    }
    return {};
}

std::optional<JobKind> JobKindByName(const QString& name) {
    for (JobKind kind : kKinds)
        if (JobKindName(kind) == name) return kind;
    return std::nullopt;
}

}  // namespace v32
