#include "print/PrintJob.h"

#include "common/Workspace.h"

namespace v32 {

PrintJob::PrintJob(Workspace& w, PrinterSurface& surface)
    : ws(w), s(surface), date(w.printDate.isValid() ? w.printDate : QDate::currentDate()) {}

const PrintSettings& PrintJob::ps() const { return ws.printSettings; }

bool PrintJob::LetEventsRun() {
    ws.io.ProcessEvents();
    return !Cancelled();
}

bool PrintJob::Cancelled() const { return ws.trackers.PrtCancel; }

void PrintJob::ShowStatus(const QString& text) {
    if (!Cancelled()) ws.io.ShowStatus(1, text);
}

void RequestCancelPrint(Workspace& ws) {
    if (ws.trackers.PrtCancel) return;
    ws.trackers.PrtCancel = true;
    ws.io.ShowStatus(1, QStringLiteral("Cancelling Print"));
}

void PrintJob::CountPage() {
    ++PageCount;
    ShowStatus(QStringLiteral("Printing Page ") + QString::number(PageCount));
    LetEventsRun();
}

PrintMode CurrentPrintMode(const Workspace& ws) {
    if (ws.toolbar.pressed[BtnProject]) return PrintMode::Project;
    if (ws.toolbar.pressed[BtnObjects]) return PrintMode::Objects;
    if (ws.toolbar.pressed[BtnIndex]) return PrintMode::Index;
    return PrintMode::Code;
}

}  // namespace v32
