// The changes packet: what changed since the compare files were taken, in one document.
#include "model/Workspace.h"
#include "print/CodeLayout.h"
#include "print/ModePrinters.h"
#include "print/PageFrame.h"
#include "print/PrintStyles.h"
#include "print/PageFlow.h"
#include "settings/PrintSettings.h"

namespace v32 {

namespace {
const QString kIndent = QStringLiteral("    ");

// What the first page says under a file that has no changed entry to list.
QString noteOf(const FileChanges& f) {
    switch (f.scan) {
    case FileScan::Compared: return QStringLiteral("no changes");
    case FileScan::NoCompareFile: return QStringLiteral("no compare file");
    case FileScan::NotText: return QStringLiteral("not a text file");
    case FileScan::NotFound: return QStringLiteral("file could not be found");
    case FileScan::CompareUnreadable: return QStringLiteral("compare file could not be read");
    }
    return {};
}

// The first page (or more): every file of the project with its changed entries, or a note saying why
// it has none.
void printContents(PrintJob& job, const QList<FileChanges>& files) {
    PrinterSurface& s = job.s;
    const PrintSettings& p = job.ps();
    const QString title = QStringLiteral("Changed Procedures");

    job.kind = JobKind::Changes;
    s.AddOutline(0, title);
    s.PrintLine();
    StartListing(job, title, quint32(p.ProcN));
    job.BreakPage = [&job, title] { PageBreak(job, title, QString(), QString(), true); };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileChanges& f = files[i];
        // An empty line parts one file from the next.
        if (i > 0) s.PrintLine();
        SetCodeStyle(job);
        const double lineHeight = s.TextHeight(QString());
        SetProcStyle(job);
        s.CurrentX = p.LMrgn;
        // A file's name never ends a page: its first line below goes with it.
        MakeRoom(job, lineHeight, s.TextHeight(QString()));
        PrtTextLine(job, f.file);
        SetCodeStyle(job);
        if (f.entries.isEmpty()) PrtTextLine(job, kIndent + noteOf(f));
        for (const QString& line : f.entries) PrtTextLine(job, kIndent + line);
        job.BodyTop = s.CurrentY;
        if (!job.LetEventsRun()) break;
    }
    job.BreakPage = nullptr;
    job.BodyTop = s.CurrentY;
    PrtFooter(job);
    s.NewPage();
    job.CountPage();
}
}  // namespace

void PrtChanges(PrintJob& job, const QList<FileChanges>& files) {
    printContents(job, files);
    for (const FileChanges& f : files) {
        if (job.Cancelled()) break;
        if (f.entries.isEmpty()) continue;
        job.file = f.file;
        PrtCode(job, f.entries, f.procList);
        // A continuous file ends with its footer on a page still open; the next file starts a page.
        if (job.request.continuous) job.s.NewPage();
    }
}

}  // namespace v32
