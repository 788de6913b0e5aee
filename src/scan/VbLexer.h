#pragma once
// Reading a line of Visual Basic as the language does: where its comment begins and where its
// keywords stand. The printer's comment and keyword styles and every feature that reads sources go
// through these.
#include <QList>
#include <QPair>
#include <QString>

namespace v32 {

// Where the language's keywords lie in the code part of a line (no comment): [from, to) pairs, left
// out inside string literals and after a "." (a member's name).
QList<QPair<qsizetype, qsizetype>> KeywordSpans(const QString& code);

// The 1-based position where the line's comment part begins, or 0: the first apostrophe outside a
// string literal (with the blank before it, when there is one), or Rem where a statement begins.
int CmntStart(const QString& line);

}  // namespace v32
