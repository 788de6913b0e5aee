/*
 * Brackets the change scan with the command steps ScanStarted and ScanEnded; a scan that finds no
 * compare file leads to UpdateCompareFiles instead.
 */
#include "session/Comparing.h"

#include "compare/ChangeScan.h"
#include "session/Session.h"

namespace v32 {

void Scan(Session& s) {
    ScanStarted(s.commands);
    const ScanResult result = ScanChanges(s.ws, s.io);
    if (!result.compareFile) {
        UpdateCompareFiles(s);
        return;
    }
    ScanEnded(s.commands, result.formOrClass, result.changed);
}

CmpUpdateResult UpdateCompareFiles(Session& s) { return UpdateCmpFile(s.ws, s.io); }

}  // namespace v32
