#pragma once
// The layout of the index, which the project book's contents share: the files in alphabetical order
// under numbered headings, each with its "Declarations" line and its Functions, Properties and Subs.
// The book ends each heading and entry with a dot leader and the page it starts on.
#include <array>
#include <functional>

#include <QString>
#include <QStringList>

#include "model/ListState.h"
#include "print/PrintJob.h"
#include "scan/ProcRecognition.h"

namespace v32 {

struct Workspace;

// The project's files in the order the index lists them: alphabetical without regard to case.
QStringList IndexFileOrder(const Workspace& ws);

// The files counted by kind as their headings are made; a new index starts them at 0.
struct IndexCounters {
    qint64 forms = 0, modules = 0, classes = 0, controls = 0;
};
// "Form 1  :", "Module 1:", "Class 1:", "Control 1:"; every kind the entry names counts, the last gives
// the label. A control counts as a control only, as the project reader counts it.
QString IndexHeadingLabel(const QString& entry, IndexCounters& n);
// The label as the book's contents print it, every kind spaced alike: "Form 1:".
QString ContentsHeadingLabel(const QString& entry, IndexCounters& n);
// A heading as the outline names it: "Form 1 : MAIN.FRM".
QString IndexOutlineTitle(const QString& label, const QString& entry);

// A file's procedure headers, as read, in the index's three groups, each sorted by its whole text;
// within a group the Friend procedures and those with an access word before Static follow the others.
struct IndexGroups {
    ListState functions = sortedList(), properties = sortedList(), subs = sortedList();
    ListState laterFunctions = sortedList(), laterProperties = sortedList(), laterSubs = sortedList();
    void Add(const QString& header, ProcKind kind);
    // Gives back the room kept for headers yet to come.
    void Squeeze();
    // Functions, Properties, Subs, each followed by its later prefixes.
    std::array<const EntryList*, 6> InOrder() const {
        return {&functions.items, &laterFunctions.items, &properties.items,
                &laterProperties.items, &subs.items, &laterSubs.items};
    }

private:
    static ListState sortedList() {
        ListState l;
        l.sorted = true;
        return l;
    }
};

// The first page: an empty line, the header, "Project:" and the project file's path in upper case.
void StartIndex(PrintJob& job);
// A file's heading in the procedure style, then an empty line; the lines after it print in the code
// style and the index's colour, and a page they fill goes on under the heading continued. When the
// page has no room for the heading, it goes on on the next: the index shows it there in its
// continued form; a numbered heading (the book's contents) shows it whole, with its page.
void PrtIndexHeading(PrintJob& job, const QString& label, const QString& entry, const QString& page, bool numbered);
// Ten blanks and text, ended by the page it names when page is not empty.
void PrtIndexEntry(PrintJob& job, const QString& text, const QString& page);
// "Declarations" and the headers of groups in their order; pageOf(0) is the page shown after
// "Declarations", pageOf(n) that after the n-th header ("" for none).
void PrtIndexEntries(PrintJob& job, const IndexGroups& groups, const std::function<QString(qsizetype)>& pageOf);
// After a file's lines: the page goes on to the next when it is full and a file follows; an empty line.
void EndIndexFile(PrintJob& job, bool last);
// The last page counted and its footer; the document stays open.
void EndIndex(PrintJob& job);

// Prints text from the left margin as PrtTextLine does and, when page is not empty, ends its last
// line with a dot leader and page right-aligned at the right margin, in the style in force.
void PrtLeaderLine(PrintJob& job, const QString& text, const QString& page);

}  // namespace v32
