#include "app/HelpModule.h"

#include "app/HelpTopics.h"

namespace v32 {

HelpModule::HelpModule(const QString& programDir, const QString& installedDir)
    : programDir_(programDir), engine_(programDir, installedDir) {}

void HelpModule::HelpInit(QWidget* owner) {
    owner_ = owner;
    helpFile_ = HelpFileName(programDir_);
    winInfo_.wStructSize = 26;
    winInfo_.x = 256;
    winInfo_.y = 256;
    winInfo_.dx = 512;
    winInfo_.dy = 512;
    winInfo_.rgchMember = QString(2, QChar(0));
}

void HelpModule::HelpContents() { engine_.Contents(owner_, helpFile_); }

void HelpModule::HelpQuit() { engine_.Quit(); }

void HelpModule::HelpContext(int context) { engine_.Context(owner_, helpFile_, context); }

void HelpModule::HelpContextPopup(int context) { engine_.ContextPopup(owner_, helpFile_, context); }

void HelpModule::HelpFixedTopic() { engine_.Context(owner_, helpFile_, kFixedTopic); }

void HelpModule::HelpContextWnd02(int context) {
    engine_.Context(owner_, helpFile_ + QStringLiteral(">HlpWnd02"), context);
}

void HelpModule::HelpContextWnd03(int context) {
    engine_.Context(owner_, helpFile_ + QStringLiteral(">HlpWnd03"), context);
}

void HelpModule::HelpSearch() { engine_.PartialKey(owner_, helpFile_, QString()); }

void HelpModule::HelpSearchKey(const QString& key) { engine_.PartialKey(owner_, helpFile_, key.trimmed()); }

void HelpModule::HelpMacro(const QString& macro) { engine_.Command(owner_, helpFile_, macro); }

void HelpModule::HelpPlaceWindow(int x, int y, int width, int height) {
    winInfo_.x = x;
    winInfo_.y = y;
    winInfo_.dx = width;
    winInfo_.dy = height;
    engine_.SetWinPos(owner_, helpFile_, winInfo_);
}

}  // namespace v32
