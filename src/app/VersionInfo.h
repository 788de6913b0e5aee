#pragma once
// The program's version information, as the About box shows it. The version numbers come from the
// build (the project's VERSION in CMakeLists.txt), so they are written in one place only.
#include <QString>

namespace v32 {

struct VersionInfo {
    QString ProductName;
    QString FileDescription;
    QString LegalTrademarks;
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

const VersionInfo& ProgramVersion();

// "Version " followed by major, minor and revision joined by ".": "Version 1.22.1".
QString VersionLine(const VersionInfo& info);

}  // namespace v32
