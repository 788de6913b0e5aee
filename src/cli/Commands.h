#pragma once
// The batch front end's commands: each drives the engine as the main window's commands do.
#include <optional>

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace v32 {

struct Workspace;

struct CliFailure {
    int exitCode;     // 1: cannot open or the job failed; 2: usage
    QString message;  // one line for standard error
};

// Runs COMMAND with its arguments on a workspace whose main window has loaded and activated.
// Fills out with the command's own fields; returns a failure or nothing.
std::optional<CliFailure> RunCommand(Workspace& ws, const QString& command, const QStringList& args,
                                     QJsonObject& out);

}  // namespace v32
