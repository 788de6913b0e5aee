#include "session/ChangesPacket.h"

#include "compare/ChangeScan.h"
#include "session/Session.h"

namespace v32 {

ChangesCommandResult PrintChanges(Session& s, const SurfaceOpener& open) {
    ChangesCommandResult result;
    result.files = ScanProjectChanges(s.ws, s.io);
    // Exit while the files were scanned: "Cancelling Print" stays on show as the window closes.
    if (s.ws.trackers.PrtCancel) return result;
    for (const FileChanges& f : std::as_const(result.files))
        if (!f.entries.isEmpty()) result.changed = true;
    if (!result.changed) {
        s.io.ShowStatus(1, QStringLiteral("No procedure has changed."));
        return result;
    }
    s.io.ShowStatus(1, QString());
    result.print = PrintCommand(s, {JobKind::Changes, s.printSettings.PrntContinuous, result.files}, open);
    return result;
}

}  // namespace v32
