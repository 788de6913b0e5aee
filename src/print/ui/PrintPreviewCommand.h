#pragma once
// "Print Preview": the job the Print command would start now, without its confirmation, laid out in
// the preview dialog; Print... there prints it like the Print command does.
class QWidget;

namespace v32 {

struct Workspace;

void RunPrintPreview(Workspace& ws, QWidget* mainWindow);

}  // namespace v32
