#pragma once
// A click in a file list: the file's procedures listed in the procedure list of its page, counted.
#include <QString>
#include <QStringList>

namespace v32 {

struct Workspace;
struct ProcCounts;
class SourceFile;
class UserIo;

// How the listing went. Only a listed file changes the procedure list's commands.
struct FileListing {
    bool listed = false;       // the file was read and its procedures listed
    bool formOrClass = false;  // a form, class or control file: it has objects to print
    bool notText = false;      // the file is not text: nothing changed, for the caller to say
};

// Lists the procedures of the selected file of the file list at position p (the clicked item is
// already selected in the list state). A file that is not text changes nothing (notText); one that
// cannot be found or read beeps and empties the procedure list.
FileListing ListProcs(Workspace& ws, UserIo& io, int p);

// The procedure-list entries of a file just opened (path: its project entry), in the order of the
// file, "(declarations)" first when it has a declarations section; counts gets its procedures.
// The list sorts them; the file is left read to its end. headerLines, when given, gets the
// procedures' header lines as read, blanks included, in the same order.
QStringList ProcEntriesOf(SourceFile& file, const QString& path, ProcCounts& counts, QStringList* headerLines = nullptr);
// A form, class or control file: it has objects to print.
bool HasObjects(const QString& path);

}  // namespace v32
