#include "print/JobKinds.h"

#include <iterator>

#include "print/ModePrinters.h"

namespace v32 {

namespace {
using P = PrintSettings;
// In the order of JobKind.
constexpr JobKindRow kRows[] = {
    {JobKind::Code, "code", HeaderNames::FileAndProcedure, &P::Hdr1, &P::ProcN, &P::Cd, &P::Ftr1, true, true,
     DocumentNames::File, PrtCodeRequest},
    {JobKind::Project, "project", HeaderNames::Project, &P::PrjHdr, &P::PrjF, &P::PrjL, &P::PrjFtr, false, false,
     DocumentNames::ProjectFileWithOutline, PrtProjFile},
    {JobKind::Objects, "objects", HeaderNames::File, &P::ObjHdr, &P::ObjF, &P::Objs, &P::ObjFtr, false, false,
     DocumentNames::FileWithOutline, PrtObjects},
    {JobKind::Index, "index", HeaderNames::Index, &P::IdxHdr, &P::IdxProj, &P::IdxSF, &P::IdxFtr, false, false,
     DocumentNames::Nothing, PrtIndex},
    // The book's own pages are its contents, in the index's colours; its other parts print under
    // their own kinds.
    {JobKind::Book, "book", HeaderNames::Contents, &P::IdxHdr, &P::IdxProj, &P::IdxSF, &P::IdxFtr, true, false,
     DocumentNames::Nothing, PrtBook},
    // A listing of code, in the colours of code, under the project's name.
    {JobKind::Changes, "changes", HeaderNames::Project, &P::Hdr1, &P::ProcN, &P::Cd, &P::Ftr1, true, false,
     DocumentNames::Nothing, [](PrintJob& job) { PrtChanges(job, job.request.changes); }},
};
constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (std::size_t(kRows[i].kind) != i) return false;
    return std::size(kRows) == std::size_t(JobKind::Changes) + 1;
}
static_assert(inKindOrder(), "one row for every kind, in the order of JobKind");
}  // namespace

const JobKindRow& KindRow(JobKind kind) { return kRows[int(kind)]; }

QString JobKindName(JobKind kind) { return QString::fromLatin1(KindRow(kind).name); }

std::optional<JobKind> JobKindByName(const QString& name) {
    for (const JobKindRow& row : kRows)
        if (QLatin1String(row.name) == name) return row.kind;
    return std::nullopt;
}

}  // namespace v32
