#pragma once
// The line tests that decide what a procedure is: twelve header prefixes and three end lines.
#include <QString>

namespace v32 {

enum class ProcKind { None, Sub, Function, Property };

bool IsProcHeader(const QString& line);
ProcKind ProcKindOf(const QString& text);
QString ProcEndLine(const QString& text);  // "End Sub", "End Function", "End Property"; "" for no kind
bool IsProcEnd(const QString& line);
int IndentCount(const QString& text);
// Whether the text begins with "End" in any letter case (the line that closes a block).
bool StartsWithEnd(QStringView text);

}  // namespace v32
