#include "settings/PrintFaces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace v32 {

namespace {
// Monospaced faces that come with Windows or its programs.
const QStringList kMonospacedFaces = {
    QStringLiteral("Andale Mono"),   QStringLiteral("Cascadia Code"),          QStringLiteral("Cascadia Mono"),
    QStringLiteral("Consolas"),      QStringLiteral("Courier"),                QStringLiteral("Courier New"),
    QStringLiteral("Fixedsys"),      QStringLiteral("Letter Gothic"),          QStringLiteral("Lucida Console"),
    QStringLiteral("Lucida Sans Typewriter"), QStringLiteral("OCR A Extended"), QStringLiteral("Terminal"),
};
}  // namespace

QString PrintFace(const QString& name) {
    if (!kMonospacedFaces.contains(name.trimmed(), Qt::CaseInsensitive)) return name;
    // The system has the face, or a monospaced stand-in for it (Courier New is Liberation Mono).
    if (QFontInfo(QFont(name)).fixedPitch()) return name;
    const QString liberation = QStringLiteral("Liberation Mono");
    if (QFontDatabase::hasFamily(liberation)) return liberation;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

}  // namespace v32
