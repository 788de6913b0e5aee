#pragma once
// The tab strip with its Project page and one page per kind of source file.
#include <QString>
#include <QStringList>

namespace v32 {

struct Workspace;

enum class FileKind { Forms, Modules, Classes };

void ResetBrowser(Workspace& ws);
void BuildKindTabs(Workspace& ws);  // from the model's KindPattern, counts and ProjectFileList
void AddKindTab(Workspace& ws, int tab, FileKind kind, int count);
// Click on tab index (1..4).
void TabClick(Workspace& ws, int index);

}  // namespace v32
