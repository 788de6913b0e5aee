#pragma once
// The kinds of print job: the code of chosen procedures, the project file, a form's description
// (objects) and the index of the project, which the window's group buttons choose; the project
// book (contents, every file, the project file in one document) and the changes packet (every
// procedure changed since the compare files were taken), which have menu items of their own.
// varnel32-cli names one, and the print engine is given one. What differs between them is one row
// each in print/JobKinds.h.

namespace v32 {

enum class JobKind { Code, Project, Objects, Index, Book, Changes };

}  // namespace v32
