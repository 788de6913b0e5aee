#pragma once

namespace v32 {

struct Workspace;

// Click in the file list at position p (the clicked item is already selected in the list state).
void ListProcs(Workspace& ws, int p);
// Click in a procedure list (the toggled selection is already in the list state).
void ProcListClick(Workspace& ws);

}  // namespace v32
