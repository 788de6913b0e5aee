#pragma once
// The program's start: the names Qt knows it by, and the project named on the command line.
#include <QString>
#include <QStringList>

namespace v32 {

// Names the program for Qt (settings, desktop entry, icon). It sets no display name: Qt would
// append one to the title of every window.
void SetUpApplication();

// "varnel32 [PROJECT]": the project to open at start, empty when none is named. --help prints the
// usage and an unknown option a usage error; both end the program, as QCommandLineParser does.
QString ProjectFromCommandLine(const QStringList& arguments);

}  // namespace v32
