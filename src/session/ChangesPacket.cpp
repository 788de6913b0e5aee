#include "session/ChangesPacket.h"

#include <algorithm>

#include "compare/ChangeScan.h"
#include "session/Session.h"

namespace v32 {

const QString kNoCompareFilesText =
    QStringLiteral("No file of the project has compare files: Update Compare Files makes them.");

ChangesCommandResult PrintChanges(Session& s, const SurfaceOpener& open) {
    ChangesCommandResult result;
    result.files = ScanProjectChanges(s.ws, s.io);
    // Exit while the files were scanned: "Cancelling Print" stays on show as the window closes.
    if (s.ws.trackers.PrtCancel) return result;
    for (const FileChanges& f : std::as_const(result.files))
        if (!f.entries.isEmpty()) result.changed = true;
    if (!result.changed) {
        // "No procedure has changed" would claim a comparison that never took place.
        result.noCompareFiles = std::all_of(result.files.cbegin(), result.files.cend(), [](const FileChanges& f) {
            return f.scan == FileScan::NoCompareFile;
        });
        s.io.ShowStatus(1, result.noCompareFiles ? kNoCompareFilesText : QStringLiteral("No procedure has changed."));
        return result;
    }
    s.io.ShowStatus(1, QString());
    result.print = PrintCommand(s, {JobKind::Changes, s.printSettings.PrntContinuous, result.files}, open);
    return result;
}

}  // namespace v32
