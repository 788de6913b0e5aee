#pragma once
// A large project copied from Windows: 2,000 source files in several folders, named in the project
// file in other letter cases than on disk, with relative Windows paths, and one file listed that is
// missing. What each file holds is the caller's to say.
#include <functional>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct LargeProjectFolder {
    const char* onDisk;     // relative to the temporary folder
    const char* inProject;  // as the project file names it, relative to the project's folder
    const char* prefix;
    const char* ext;
    const char* key;
    int files;
};

inline constexpr LargeProjectFolder kLargeProjectFolders[] = {
    {"Proj/Forms", "FORMS", "FrmCustomer", "frm", "Form", 600},
    {"Proj/Modules", "modules", "ModTools", "BAS", "Module", 500},
    {"Proj/Classes/Data", "Classes\\DATA", "ClsRecord", "cls", "Class", 400},
    {"Shared/Lib", "..\\SHARED\\lib", "LibUtil", "bas", "Module", 500},
};

// Written once; every run reads the same project.
struct LargeProject {
    QTemporaryDir dir;
    QString projectFile;

    // source: the bytes of the n-th file of a folder; by default one attribute line.
    explicit LargeProject(const std::function<QByteArray(const LargeProjectFolder&, int)>& source = {}) {
        QByteArray proj = "Type=Exe\r\nReference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE\r\n";
        for (const LargeProjectFolder& f : kLargeProjectFolders) {
            QDir().mkpath(dir.filePath(f.onDisk));
            for (int i = 0; i < f.files; ++i) {
                const QString name = QStringLiteral("%1%2.%3").arg(f.prefix).arg(i, 4, 10, QChar('0')).arg(f.ext);
                QFile out(dir.filePath(QStringLiteral("%1/%2").arg(f.onDisk, name)));
                if (out.open(QIODevice::WriteOnly)) out.write(source ? source(f, i) : "Attribute VB_Name = \"x\"\r\n");
                // The project spells the name in other letter cases than the disk.
                const QString listed = (i % 2 ? name.toUpper() : name.toLower());
                proj += QStringLiteral("%1=%2%3; %4\\%5\r\n")
                            .arg(f.key, f.prefix)
                            .arg(i)
                            .arg(f.inProject, listed)
                            .toLatin1();
            }
        }
        proj += "Form=FORMS\\Missing.frm\r\nStartup=\"FrmCustomer0000\"\r\nVersionCompatible32=\"1\"\r\n";
        projectFile = dir.filePath("Proj/BIG.VBP");
        QFile out(projectFile);
        if (out.open(QIODevice::WriteOnly)) out.write(proj);
    }
};
