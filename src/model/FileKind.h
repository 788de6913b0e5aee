#pragma once
// The three kinds of source file a project lists, each with a tab of its own.
#include <QString>

namespace v32 {

enum class FileKind { Forms, Modules, Classes };

// The kind's tab caption: "Forms", "Procedure Modules" or "Class Modules".
QString KindCaption(FileKind kind);
// The kind's label on its page: "Frm", "Bas" or "Cls".
QString KindLabel(FileKind kind);

}  // namespace v32
