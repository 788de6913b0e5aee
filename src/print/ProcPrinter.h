#pragma once
// Printing one block of a source file: a procedure or the declarations section.
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// The driver passes every line it reads with its line number in the job until BlockDone is set.
// The procedure starts at its header (the first header line that is FindText); the lines between the
// previous procedure's end line and it (comments, commented-out code) print before it, and after the
// file's last procedure the lines that follow its end line print after it. The driver empties
// job.Lead before each block.
void PrtProcedure(PrintJob& job, const QString& line, int lineNo);
// Called with the file's first line; prints the whole declarations section and sets BlockDone.
void PrtDeclarations(PrintJob& job, const QString& line, int lineNo);

// A block's name in the outline: the procedure's name as the header shows it, "(declarations)" for
// the declarations section.
QString OutlineName(const QString& entry);

}  // namespace v32
