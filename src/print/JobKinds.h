#pragma once
// What differs between the kinds of print job, one row a kind: how it is named, what its header names
// and in which colours its pages print, whether it may run continuous, whether printing it offers to
// bring the compare file up to date, what the document's properties name, and its printer. The places
// that differ by kind read the row; a new kind of job is a row here and a printer routine.
#include <optional>

#include <QString>

#include "model/JobKind.h"
#include "settings/PrintSettings.h"

namespace v32 {

struct PrintJob;

// What the header's first line names.
enum class HeaderNames {
    File,              // the entry of the file printing
    FileAndProcedure,  // the file, and on the second line the procedure being printed
    Project,           // the project's path, in lower case as it always printed
    Index,             // "Index"
    Contents,          // "Contents": the book's own pages
};

// What the document's properties (and, for a document of one part, its one outline entry) name.
enum class DocumentNames {
    Nothing,
    File,                    // the subject is the file printed
    FileWithOutline,         // the subject and the one outline entry are the file printed
    ProjectFileWithOutline,  // the subject and the one outline entry are the project file's name
};

struct JobKindRow {
    JobKind kind;
    const char* name;  // "code", ...: how output files and varnel32-cli name the kind
    HeaderNames header;
    int PrintSettings::*headerColour;
    // The colours of the elements of its body: the procedure line, the code and the footer.
    int PrintSettings::*procedureColour;
    int PrintSettings::*codeColour;
    int PrintSettings::*footerColour;
    bool continuous;           // may print as one running text (the continuous switch applies)
    bool offersCompareUpdate;  // printed, it may bring its file's compare file up to date
    DocumentNames document;
    void (*print)(PrintJob& job);  // prints the job's request into the open document
};

// The row of a kind.
const JobKindRow& KindRow(JobKind kind);
// The kind's name: "code", "project", "objects", "index", "book" or "changes".
QString JobKindName(JobKind kind);
// The kind of such a name; none for any other text.
std::optional<JobKind> JobKindByName(const QString& name);

}  // namespace v32
