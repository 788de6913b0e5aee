#pragma once
// Follows the form description (nested Begin/End block) at the top of a form file.
#include <QString>

namespace v32 {

struct Workspace;
class SourceFile;
class UserIo;

// Whether the file of a project entry opens with a form description: a form, or a control,
// property page, user document or designer.
bool HasFrmDesc(const QString& entry);

// Called for every line read from a source file, with its 1-based number. The file counts as a
// form file when the selected entry of the current file list ends in ".FRM" or ".FLD", and is
// tracked alike when it ends in ".CTL", ".PAG", ".DOB" or ".DSR" (a control's description closes at
// the End of its first Begin, whatever that Begin names). A form file without a version line asks io
// whether to go on.
void TrackFrmDesc(Workspace& ws, UserIo& io, const QString& line, int lineNo);
// The same for the file of the project entry given, selected or not (a scan of several files).
void TrackFrmDesc(Workspace& ws, UserIo& io, const QString& entry, const QString& line, int lineNo);
// The print variant (own state, accepts a first "BEGIN" line, closes only on "End"). Declining to
// go on deselects the procedure list of the tab on show and cancels the print job.
void TrackPrtFrmDesc(Workspace& ws, UserIo& io, const QString& line, int lineNo);
// The same for the file of the project entry given, selected or not (a job printing several files).
void TrackPrtFrmDesc(Workspace& ws, UserIo& io, const QString& entry, const QString& line, int lineNo);
// Reads file (just opened) up to the end of its form description.
void SkipFrmDesc(Workspace& ws, UserIo& io, SourceFile& file);
// The same for file opened from the project entry given.
void SkipFrmDesc(Workspace& ws, UserIo& io, const QString& entry, SourceFile& file);

}  // namespace v32
