#pragma once
// The line tests that decide what a procedure is: a header's prefix and the three end lines.
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace v32 {

enum class ProcKind { None, Sub, Function, Property };

// A header begins, after its leading blanks, with an optional "Public ", "Private " or "Friend ",
// then an optional "Static ", then "Sub ", "Function " or "Property " (letter case counts, one blank
// after each word). Declare lines are no headers.
bool IsProcHeader(const QString& line);
ProcKind ProcKindOf(QStringView text);
// The same test on a line of source bytes (the prefixes are ASCII, as in every code page read).
ProcKind ProcKindOf(QLatin1StringView text);
QString ProcEndLine(const QString& text);  // "End Sub", "End Function", "End Property"; "" for no kind
// Whether a header's prefix is one of those that came with Friend and Static procedures ("Friend ",
// or an access word before "Static "): the index lists them after the others of their group.
bool HasLaterPrefix(QStringView header);
// Whether line is the header of the procedure whose procedure-list entry is entry: a header whose
// text without its leading and trailing blanks is the entry. A comment or a string that quotes the
// header is not.
bool IsHeaderOf(QStringView line, QStringView entry);
bool IsProcEnd(const QString& line);
int IndentCount(const QString& text);
// Whether the text begins with "End" in any letter case (the line that closes a block).
bool StartsWithEnd(QStringView text);

}  // namespace v32
