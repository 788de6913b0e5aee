#include "scan/SelectedFile.h"

#include "common/Workspace.h"
#include "project/PathFunctions.h"
#include "scan/SourceReader.h"

namespace v32 {

bool OpenSelFile(Workspace& ws, SourceFile& file, QString& path) {
    file.Close();
    path = FindProjFile(ws.project, ws.SelectedFileEntry());
    if (path.isEmpty()) return false;
    // A name that resolves to nothing opens as no file at all, and so says why.
    return file.Open(PathResolver(ws.curDir).ResolveFile(path));
}

}  // namespace v32
