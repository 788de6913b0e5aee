/*
 * Gives each kind its fixed texts and picks the paths of control sources out of project file
 * lines. ControlLinePath passes on what ControlLineTarget cuts from a line only when IsControlPath
 * accepts its ending, so the cutting is done in one place.
 */
#include "model/FileKind.h"

namespace v32 {

QString KindCaption(FileKind kind) {
    switch (kind) {
    case FileKind::Forms: return QStringLiteral("Forms");
    case FileKind::Modules: return QStringLiteral("Procedure Modules");
    case FileKind::Classes: return QStringLiteral("Class Modules");
    case FileKind::Controls: return QStringLiteral("Controls");
    }
    return {};
}

QString KindLabel(FileKind kind) {
    switch (kind) {
    case FileKind::Forms: return QStringLiteral("Frm");
    case FileKind::Modules: return QStringLiteral("Bas");
    case FileKind::Classes: return QStringLiteral("Cls");
    case FileKind::Controls: return QStringLiteral("Ctl");
    }
    return {};
}

bool IsControlPath(const QString& path) {
    // The dot is among the four characters, so a name ending in "xctl" does not pass, and a path
    // shorter than four cannot match.
    const QString ending = path.right(4).toUpper();
    return ending == QLatin1String(".CTL") || ending == QLatin1String(".PAG") || ending == QLatin1String(".DOB") ||
           ending == QLatin1String(".DSR");
}

QString ControlLineTarget(const QString& line) {
    // VB writes these keys at the start of the line, in this letter case.
    static const QLatin1String keys[] = {QLatin1String("UserControl="), QLatin1String("PropertyPage="),
                                         QLatin1String("UserDocument="), QLatin1String("Designer=")};
    bool keyed = false;
    for (const QLatin1String& key : keys) keyed = keyed || line.startsWith(key);
    if (!keyed) return {};
    // "UserControl=Grid; Grid.ctl" is cut after the ";" and gives "Grid.ctl";
    // "UserDocument=Doc.dob" has none and is cut after the "=", which must be there because each
    // key ends in it.
    qsizetype at = line.indexOf(QLatin1Char(';'));
    if (at < 0) at = line.indexOf(QLatin1Char('='));
    QString path = line.mid(at + 1);
    while (path.startsWith(QLatin1Char(' '))) path.remove(0, 1);
    while (path.endsWith(QLatin1Char(' '))) path.chop(1);
    return path;
}

QString ControlLinePath(const QString& line) {
    const QString path = ControlLineTarget(line);
    return IsControlPath(path) ? path : QString();
}

}  // namespace v32
