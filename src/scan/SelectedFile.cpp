#include "scan/SelectedFile.h"

#include "model/Workspace.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"
#include "common/SourceReader.h"

namespace v32 {

bool OpenSelFile(const Workspace& ws, SourceFile& file, QString& path) {
    return OpenProjectEntry(ws, ws.SelectedFileEntry(), file, path);
}

bool OpenProjectEntry(const Workspace& ws, const QString& entry, SourceFile& file, QString& path) {
    file.Close();
    path = FindProjFile(ws.project, entry);
    if (path.isEmpty()) return false;
    // A name that resolves to nothing opens as no file at all, and so says why.
    return file.Open(PathResolver(ws.curDir).ResolveFile(path));
}

}  // namespace v32
