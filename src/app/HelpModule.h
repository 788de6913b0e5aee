#pragma once
// The help module: keeps the owner window, the help file name and the help window record, and wraps
// every call of the help engine, one engine call per operation.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/HelpEngine.h"

namespace v32 {

class HelpModule {
public:
    // The help engine looks for the pages next to programDir and in installedDir.
    HelpModule(const QString& programDir, const QString& installedDir);

    // Keeps the owner, names the help file after the program's folder and fills the window record.
    void HelpInit(QWidget* owner);
    // The name every later call passes.
    void SetHelpFile(const QString& name) { helpFile_ = name; }
    const QString& helpFile() const { return helpFile_; }
    const HelpWinInfo& winInfo() const { return winInfo_; }
    QWidget* owner() const { return owner_; }

    void HelpContents();
    void HelpQuit();
    void HelpContext(int context);
    void HelpContextPopup(int context);
    void HelpFixedTopic();
    void HelpContextWnd02(int context);
    void HelpContextWnd03(int context);
    void HelpSearch();
    void HelpSearchKey(const QString& key);
    void HelpMacro(const QString& macro);
    void HelpPlaceWindow(int x, int y, int width, int height);

    HelpEngine& engine() { return engine_; }

private:
    QString programDir_;
    HelpEngine engine_;
    QPointer<QWidget> owner_;
    QString helpFile_;
    HelpWinInfo winInfo_;
};

}  // namespace v32
