#include "scan/SelectedFile.h"

#include "model/Workspace.h"
#include "project/PathFunctions.h"
#include "common/SourceReader.h"

namespace v32 {

bool OpenSelFile(const Workspace& ws, SourceFile& file, QString& path) {
    file.Close();
    path = FindProjFile(ws.project, ws.SelectedFileEntry());
    if (path.isEmpty()) return false;
    const QString onDisk = PathResolver(ws.curDir).ResolveFile(path);
    return !onDisk.isEmpty() && file.Open(onDisk);
}

}  // namespace v32
