#pragma once
// The help module: keeps the owner window and the help file name, and wraps the calls of the help
// engine that the program makes, one engine call per operation.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/HelpEngine.h"

namespace v32 {

class HelpModule {
public:
    // The help engine looks for the pages next to programDir and in installedDir.
    HelpModule(const QString& programDir, const QString& installedDir);

    // Keeps the owner and names the help file after the program's folder.
    void HelpInit(QWidget* owner);
    // The name every later call passes.
    void SetHelpFile(const QString& name) { helpFile_ = name; }
    const QString& helpFile() const { return helpFile_; }
    QWidget* owner() const { return owner_; }

    void HelpContents();
    void HelpQuit();

    HelpEngine& engine() { return engine_; }

private:
    QString programDir_;
    HelpEngine engine_;
    QPointer<QWidget> owner_;
    QString helpFile_;
};

}  // namespace v32
