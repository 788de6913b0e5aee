#include "scan/SelectedFile.h"

#include "common/Workspace.h"
#include "project/PathFunctions.h"
#include "scan/SourceReader.h"

namespace v32 {

bool OpenSelFile(Workspace& ws, SourceFile& file, QString& path) {
    file.Close();
    path = FindProjFile(ws.project, ws.SelectedFileEntry());
    if (path.isEmpty()) return false;
    const QString onDisk = PathResolver(ws.curDir).ResolveFile(path);
    return !onDisk.isEmpty() && file.Open(onDisk);
}

}  // namespace v32
