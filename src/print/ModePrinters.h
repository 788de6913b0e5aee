#pragma once
// The printers of the kinds of job. Each prints into the document the driver has opened, ends
// with the page footer, and leaves the document open for the driver to end or discard. The code and
// objects printers print the file of job.file.
#include "print/PrintJob.h"
#include "settings/PrintSettings.h"

namespace v32 {

// Project: "Project File" and every line of the project file as stored.
void PrtProjFile(PrintJob& job);
// Objects: "Object file." and the selected file's form description down to its closing
// column-one "End".
void PrtObjects(PrintJob& job);
// Code: the entries (procedure-list entries of job.file, whose whole list is procList) each on a page
// (or more) under its own header, or, continuous, as one running text under one header, each
// procedure right below the one before. The file is read once, when the code starts.
void PrtCode(PrintJob& job, const EntryList& entries, const EntryList& procList);
// Code as a job's request asks for it: its entries, of the procedure list on show.
void PrtCodeRequest(PrintJob& job);
// Index: the project's files in alphabetical order, each under a numbered heading with
// its Functions, Properties and Subs.
void PrtIndex(PrintJob& job);
// Book: contents laid out as the index with the page on which each file and entry starts, then every
// file (a form's or control's description, then its code), then the project file, pages numbered through.
void PrtBook(PrintJob& job);
// The settings a book prints with: its footers always carry the page number, which its contents
// refer to, whatever the switch says.
PrintSettings BookSettings(PrintSettings settings);
// Changes: a first page listing, file by file, the changed entries (and the files without a compare
// file), then every changed entry as the code printer prints it, each file from a new page.
void PrtChanges(PrintJob& job, const QList<FileChanges>& files);

}  // namespace v32
