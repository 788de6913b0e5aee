#pragma once
// The font set and colour each printed element gets.
#include <QString>

#include "print/PrintJob.h"

namespace v32 {

// Procedure, Code and Comment font sets, each with the Code column's colour (ProcN, Cd, Cmnts).
void SetProcStyle(PrintJob& job);
void SetCodeStyle(PrintJob& job);
void SetCmntStyle(PrintJob& job);
// The header and footer font sets, without a colour.
void SetHeaderFont(PrintJob& job);
void SetFooterFont(PrintJob& job);

// The colour of "Procedure", "Code" or "Footer" in the job's kind; 0 for any other name.
quint32 ElemColor(const PrintJob& job, const QString& element);

}  // namespace v32
