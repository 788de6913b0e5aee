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

// The elements of a page body whose colour depends on the job's kind.
enum class Element { Procedure, Code, Footer };

// The colour of the element in the job's kind (its row in print/JobKinds.h).
quint32 ElemColor(const PrintJob& job, Element element);

}  // namespace v32
