#pragma once
// The project browser's lists: the Project page's lines and one kind page per kind of source file.
#include "model/FileKind.h"

namespace v32 {

struct Workspace;

// Empties the Project list and the file and procedure lists.
void ResetBrowser(Workspace& ws);
// One kind page per kind present, from the model's KindPattern, counts and ProjectFileList.
void BuildKindTabs(Workspace& ws);
// Makes page tab - 2 the page of kind, with count files.
void AddKindTab(Workspace& ws, int tab, FileKind kind, int count);

}  // namespace v32
