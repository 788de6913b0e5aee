#pragma once
// The kinds of source file a project lists, each with a tab of its own.
#include <QString>

namespace v32 {

// Controls gathers the form-like sources of VB5 and VB6: user controls (.ctl), property pages
// (.pag), user documents (.dob) and designers (.dsr). Each holds a description block before its code.
enum class FileKind { Forms, Modules, Classes, Controls };
constexpr int kKindCount = 4;

// The kind's tab caption: "Forms", "Procedure Modules", "Class Modules" or "Controls".
QString KindCaption(FileKind kind);
// The kind's label on its page: "Frm", "Bas", "Cls" or "Ctl".
QString KindLabel(FileKind kind);

// The path a UserControl=, PropertyPage=, UserDocument= or Designer= line names (cut after the first
// ";", else the first "=", blanks trimmed), whatever its ending; "" for any other line.
QString ControlLineTarget(const QString& line);
// The same when that path names a control source (IsControlPath); "" otherwise.
QString ControlLinePath(const QString& line);
// Whether path ends in ".ctl", ".pag", ".dob" or ".dsr" (any letter case). Their binary companions
// (.ctx, .pgx, .dox, .dsx, .dca) do not.
bool IsControlPath(const QString& path);

}  // namespace v32
