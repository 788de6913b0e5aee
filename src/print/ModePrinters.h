#pragma once
// The printers of the project file, objects and index jobs. Each prints into the document the driver has opened,
// ends with the page footer, and leaves the document open for the driver to end or discard.
#include "print/PrintJob.h"

namespace v32 {

// Project: "Project File" and every line of the project file as stored.
void PrtProjFile(PrintJob& job);
// Objects: "Object file." and the selected file's form description down to its closing
// column-one "End".
void PrtObjects(PrintJob& job);
// Index: the project's files in alphabetical order, each under a numbered heading with
// its Functions, Properties and Subs.
void PrtIndex(PrintJob& job);

}  // namespace v32
