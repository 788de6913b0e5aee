/*
 * Holds the program's one version record, with numbers fixed at compile time, and formats such a
 * record as text.
 */
#include "app/VersionInfo.h"

#ifndef VARNEL32_VERSION_MAJOR
#error "VARNEL32_VERSION_MAJOR comes from the build: project(VERSION ...) in CMakeLists.txt"
#endif

namespace v32 {

const VersionInfo& ProgramVersion() {
    // Built on the first call and valid until exit; the values must follow the order of the
    // struct's fields.
    static const VersionInfo info{
        QStringLiteral("Varnel 32"),
        QStringLiteral("Visual Basic code printer for Linux"),
        QStringLiteral("Visual Basic is a trademark of Microsoft Corporation."),
        VARNEL32_VERSION_MAJOR,
        VARNEL32_VERSION_MINOR,
        VARNEL32_VERSION_PATCH,
    };
    return info;
}

QString VersionLine(const VersionInfo& info) {
    return QStringLiteral("Version %1.%2.%3").arg(info.Major).arg(info.Minor).arg(info.Revision);
}

}  // namespace v32
