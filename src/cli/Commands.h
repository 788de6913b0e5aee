#pragma once
// The batch front end's commands: each runs the session's workflows as the main window's commands
// do.
#include <optional>

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace v32 {

struct Session;
class CliIo;

struct CliFailure {
    int exitCode;     // 1: cannot open or the job failed; 2: usage; 0: a notice, the command succeeded
    QString message;  // one line for standard error
    bool withRecord = false;  // the JSON record (messages, status) is printed all the same
};

// Runs COMMAND with its arguments on a session whose main window has loaded and activated. Fills
// out with the command's own fields; returns a failure or nothing.
std::optional<CliFailure> RunCommand(Session& s, CliIo& io, const QString& command, const QStringList& args,
                                     QJsonObject& out);

// Opens PROJECT (made absolute, as the file dialog hands it over).
std::optional<CliFailure> OpenProjectForCli(Session& s, const QString& project);
// Chooses FILE (a file-list item) in its kind's file list.
std::optional<CliFailure> ChooseFileForCli(Session& s, const QString& file);
// Chooses ENTRY in the current procedure list: it is selected and becomes the current entry.
std::optional<CliFailure> ChooseEntryForCli(Session& s, const QString& entry);

}  // namespace v32
