#pragma once
// The File menu's Print Setup and Print Preview: the system's printer dialog and the preview over the
// job the Print command would start now.
class QWidget;

namespace v32 {

struct Session;

// "Print Setup": OK stores the choice for every later job; Cancel stores nothing. True when a choice
// was stored.
bool RunPrintSetup(Session& s, QWidget* mainWindow);
// "Print Preview": the job, without its confirmation, laid out in the preview dialog; Print... there
// prints it like the Print command does.
void RunPrintPreview(Session& s, QWidget* mainWindow);

}  // namespace v32
