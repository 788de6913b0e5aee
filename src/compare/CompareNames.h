#pragma once
// The compare file and compare list of each source of a project. A source's are named after its file
// name (CmpFileName, CmpListName); where the project lists sources of one name in different folders
// (Lib\util.bas, Other\util.bas), the first of them keeps that name, as compare files made before
// know it, and each further one gets its own: its number among them after a "~" before the name's
// last dot (util~2.bld, util~2.bsf), skipping numbers that the name of another source takes.
// Entries that name one file (listed twice, or in another letter case) share its compare files.
#include <QHash>
#include <QString>

namespace v32 {

class ProjectFiles;

class CompareNames {
public:
    // Names every entry of the project of files, resolving them with its resolver.
    explicit CompareNames(const ProjectFiles& files);

    // The compare file and compare list of a project entry (in any letter case, as the file lists
    // show it), in the project's folder. An entry the project does not list is named by its file name
    // alone.
    QString FileName(const QString& entry) const;
    QString ListName(const QString& entry) const;

private:
    QString baseOf(const QString& entry) const;

    QString projDir_;
    // An entry whose name another source took first (by its case-folded text): its base name.
    QHash<QString, QString> numbered_;
};

}  // namespace v32
