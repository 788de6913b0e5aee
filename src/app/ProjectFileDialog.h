#pragma once
// The Open Project dialog: project files (.vbp, .mak), a typed name that need not exist yet, in a
// folder that must.
#include <memory>

#include <QString>

class QFileDialog;
class QWidget;

namespace v32 {

// The dialog over parent, in the folder of lastFile with it chosen, else in folder.
std::unique_ptr<QFileDialog> MakeOpenProjectDialog(QWidget* parent, const QString& lastFile, const QString& folder);

}  // namespace v32
