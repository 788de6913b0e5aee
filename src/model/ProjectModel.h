#pragma once
// The project read last: what the project file lists and which of its source files exist.
#include <QString>
#include <QStringList>

namespace v32 {

struct ProjectModel {
    QString ProjPath;              // the project file as the user chose it (a path on this machine)
    QString ProjDir;               // DirOf(ProjPath): where compare files live
    QString ProjVer = "VB3";       // "VB3", "VB4/32" or "VB4/16"
    QStringList ProjectFileList;   // existing source files, as cut from the project file, in file order
    int FileCount = 0;
    int FrmCount = 0;
    int BasCount = 0;
    int ClsCount = 0;
    int CtlCount = 0;              // controls, property pages, user documents and designers
    QString KindPattern = "000";   // forms, code modules, class modules present ('1') or not ('0')
    int MissingCount = 0;
    bool CompareOK = true;
};

}  // namespace v32
