#pragma once
// Follows the form description (nested Begin/End block) at the top of a form file.
#include <QString>

namespace v32 {

struct Workspace;
class SourceFile;

// Called for every line read from a source file, with its 1-based number. The file counts as a
// form file when the selected entry of the current file list ends in ".FRM" or ".FLD".
void TrackFrmDesc(Workspace& ws, const QString& line, int lineNo);
// The print variant (own state, accepts a first "BEGIN" line, closes only on "End").
void TrackPrtFrmDesc(Workspace& ws, const QString& line, int lineNo);
// Reads file (just opened) up to the end of its form description.
void SkipFrmDesc(Workspace& ws, SourceFile& file);

}  // namespace v32
