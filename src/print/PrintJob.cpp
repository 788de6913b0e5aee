/*
 * Opens a print job's input, from its own copies when sources is set and otherwise from disk, and
 * keeps its page count. Cancelling travels through one flag in the workspace's trackers, which the
 * status and event calls here read.
 */
#include "print/PrintJob.h"

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "print/PrintTarget.h"

namespace v32 {

// The date is fixed here once, so a job running past midnight keeps one date.
PrintJob::PrintJob(Workspace& w, UserIo& u, const PrintSettings& p, const JobRequest& r, PrinterSurface& surface)
    : ws(w), io(u), settings(p), kind(r.kind), request(r), s(surface), file(w.SelectedFileEntry()),
      date(r.date.isValid() ? r.date : QDate::currentDate()) {}

const PrintSettings& PrintJob::ps() const { return settings; }

const ProjectFiles& PrintJob::Files() {
    if (!files_) files_ = std::make_unique<ProjectFiles>(ws.project, ws.curDir);
    return *files_;
}

bool PrintJob::OpenInput(const QString& entry, QString& path) {
    // Closed first, so a failed lookup cannot leave the previous entry's file open.
    input.Close();
    if (sources) return sources->OpenEntry(entry, input, path);
    path = Files().Find(entry);
    if (path.isEmpty()) return false;
    // A name that resolves to nothing opens as no file at all, and so says why.
    return input.Open(Files().Resolve(path));
}

bool PrintJob::OpenProjectFileInput() {
    input.Close();
    if (sources) return sources->OpenProjectFile(input);
    return input.Open(ProjectFileOnDisk(ws));
}

bool PrintJob::LetEventsRun() {
    io.ProcessEvents();
    // Read after the events, since a click handled there may have just set the flag.
    return !Cancelled();
}

bool PrintJob::Cancelled() const { return ws.trackers.PrtCancel; }

void PrintJob::ShowStatus(const QString& text) {
    if (!Cancelled()) io.ShowStatus(1, text);
}

void RequestCancelPrint(Workspace& ws, UserIo& io) {
    // A repeated request changes nothing.
    if (ws.trackers.PrtCancel) return;
    ws.trackers.PrtCancel = true;
    io.ShowStatus(1, QStringLiteral("Cancelling Print"));
}

void PrintJob::CountPage() {
    ++PageCount;
    ShowStatus(QStringLiteral("Printing Page ") + QString::number(PageCount));
    LetEventsRun();
}

}  // namespace v32
