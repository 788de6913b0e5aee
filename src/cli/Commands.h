#pragma once
// The batch front end's commands: each drives the engine as the main window's commands do.
#include <optional>

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace v32 {

struct Workspace;
class CliIo;

struct CliFailure {
    int exitCode;     // 1: cannot open or the job failed; 2: usage
    QString message;  // one line for standard error
};

// Runs COMMAND with its arguments on a workspace whose main window has loaded and activated.
// Fills out with the command's own fields; returns a failure or nothing.
std::optional<CliFailure> RunCommand(Workspace& ws, CliIo& io, const QString& command, const QStringList& args,
                                     QJsonObject& out);

// File, Open Project on PROJECT (made absolute, as the file dialog hands it over).
std::optional<CliFailure> OpenProjectForCli(Workspace& ws, const QString& project);
// Clicks FILE in its kind's file list: first the kind's tab, then the file, as a user would.
std::optional<CliFailure> ClickFileForCli(Workspace& ws, const QString& file);
// Clicks ENTRY in the current procedure list: it is selected and becomes the current entry.
std::optional<CliFailure> ClickEntryForCli(Workspace& ws, const QString& entry);

}  // namespace v32
