/*
 * Passes the stored owner and file name to the engine; HelpContents needs a name from HelpInit or
 * SetHelpFile first.
 */
#include "app/HelpModule.h"

#include "app/HelpTopics.h"

namespace v32 {

HelpModule::HelpModule(const QString& programDir, const QString& installedDir)
    : programDir_(programDir), engine_(programDir, installedDir) {}

void HelpModule::HelpInit(QWidget* owner) {
    owner_ = owner;
    helpFile_ = HelpFileName(programDir_);
}

void HelpModule::HelpContents() { engine_.Contents(owner_, helpFile_); }

void HelpModule::HelpQuit() { engine_.Quit(); }

}  // namespace v32
