#pragma once
// Printing one block of a source file, a procedure or the declarations section, and the page break
// that the block printers share: the footer, a new page, the header and a continuation mark.
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// The driver passes every line it reads with its line number in the job until BlockDone is set.
// Lines before the procedure's first line (the first to contain FindText) are passed over.
void PrtProcedure(PrintJob& job, const QString& line, int lineNo);
// Called with the file's first line; prints the whole declarations section and sets BlockDone.
void PrtDeclarations(PrintJob& job, const QString& line, int lineNo);

// One footer line's height in the footer font set, for the page-full test (the font in force stays).
double FooterLineHeight(PrintJob& job);
// The body has reached the line kept free above the footer.
bool PageFull(const PrintJob& job);
// Ends the page and starts the next with its header and, unless line ends a procedure, the mark
// "[ name (continued) ]". In Index mode the file heading follows with " (continued)".
void PageBreak(PrintJob& job, const QString& name, const QString& idxLabel, const QString& idxEntry,
               const QString& line);

// The name under which a continued declarations section is marked.
inline const QString kDeclarationsEntry = QStringLiteral("(declarations)");

}  // namespace v32
