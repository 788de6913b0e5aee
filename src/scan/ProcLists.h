#pragma once
// A click in a file list: the file's procedures listed in the procedure list of its page, counted.

namespace v32 {

struct Workspace;
class UserIo;

// How the listing went. Only a listed file changes the procedure list's commands.
struct FileListing {
    bool listed = false;       // the file was read and its procedures listed
    bool formOrClass = false;  // a form, class or control file: it has objects to print
};

// Lists the procedures of the selected file of the file list at position p (the clicked item is
// already selected in the list state). A file that is not text is said in a message; one that cannot
// be found or read beeps and empties the procedure list.
FileListing ListProcs(Workspace& ws, UserIo& io, int p);

}  // namespace v32
