#pragma once
// What a drop on the main window opens.
#include <QString>

class QMimeData;

namespace v32 {

// The first local file among the dropped ones whose name ends in ".vbp" or ".mak" (in any letter
// case); empty when there is none, and the drop is then refused.
QString DroppedProjectFile(const QMimeData* data);

}  // namespace v32
