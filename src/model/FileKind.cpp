#include "model/FileKind.h"

namespace v32 {

QString KindCaption(FileKind kind) {
    switch (kind) {
    case FileKind::Forms: return QStringLiteral("Forms");
    case FileKind::Modules: return QStringLiteral("Procedure Modules");
    case FileKind::Classes: return QStringLiteral("Class Modules");
    }
    return {};
}

QString KindLabel(FileKind kind) {
    switch (kind) {
    case FileKind::Forms: return QStringLiteral("Frm");
    case FileKind::Modules: return QStringLiteral("Bas");
    case FileKind::Classes: return QStringLiteral("Cls");
    }
    return {};
}

}  // namespace v32
