#pragma once
// File names on Linux are bytes, not text. A name given on the command line may hold bytes that are
// not UTF-8; Qt would turn each into U+FFFD and write a file of another name. Names are therefore
// decoded so that every byte survives: valid UTF-8 as text, each other byte as the lone surrogate
// U+DC80..U+DCFF, and encoded back to the very same bytes.
#include <QByteArray>
#include <QString>

namespace v32 {

QString DecodeNativeName(const QByteArray& bytes);
QByteArray EncodeNativeName(const QString& name);
// The name for showing and for JSON: each byte that is not UTF-8 as U+FFFD.
QString DisplayName(const QString& name);

}  // namespace v32
