#include "compare/ChangeScan.h"

#include "common/Workspace.h"

namespace v32 {

void ScanChanges(Workspace& ws) {
    (void)ws;
}

}  // namespace v32
