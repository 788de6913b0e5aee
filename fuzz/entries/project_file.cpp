// The project file reader with the path resolver: any bytes as a project file, read in a project
// folder copied from Windows (names in other letter cases, a sibling folder, one compare file), with
// the Automatic Update Notice on and every question answered Yes, so missing compare files are made.
#include <QDir>
#include <QFileInfo>

#include "FuzzEntry.h"
#include "FuzzSupport.h"
#include "compare/CompareFiles.h"
#include "project/PathResolver.h"
#include "project/ReadProject.h"
#include "session/Opening.h"
#include "common/SourceReader.h"

using namespace v32;
using namespace v32fuzz;

namespace {

void writeFolder(const QString& root) {
    WriteFile(root + "/Proj/FORMS/Main.frm", "VERSION 5.00\r\nBegin VB.Form frmMain\r\nEnd\r\nSub Form_Load ()\r\nEnd Sub\r\n");
    WriteFile(root + "/Proj/modules/util.BAS", "Attribute VB_Name = \"Util\"\r\nFunction Twice (n)\r\nEnd Function\r\n");
    WriteFile(root + "/Proj/Classes/Data/rec.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\nProperty Get Id ()\r\nEnd Property\r\n");
    WriteFile(root + "/Proj/Main.fld", "VERSION 5.00\r\n");
    WriteFile(root + "/Shared/lib.bas", "Sub Shared ()\r\nEnd Sub\r\n");
    QDir().mkpath(root + "/Proj/empty.frm");  // a folder named like a source file
}

bool isFileUnder(const QString& path, const QString& folder) {
    const QFileInfo info(path);
    return info.isFile() && QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(folder);
}

}  // namespace

V32_FUZZ_ENTRY(project_file) {
    const QString root = FreshFolder("project_file");
    writeFolder(root);
    const QString projDir = root + "/Proj";
    const QString project = projDir + "/Fuzz.vbp";
    WriteFile(project, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList before = FilesUnder(root);

    FuzzWorkspace f(root);
    Workspace& ws = f.ws;
    ws.curDir = projDir;
    ws.project.ProjPath = project;
    f.session.autoUpdate = true;  // the compare files are offered, and created: the answer is Yes
    V32_CHECK(ReadProjectFile(f.session, project), "an existing project file was not read");

    const ProjectModel& m = ws.project;
    const QStringList lines = ReadAllLines(project);
    V32_CHECK(ws.lstProject.items == lines, "the Project list is not the project file's lines");
    V32_CHECK(m.FileCount == m.ProjectFileList.size(), "FileCount differs from the file list");
    const int kinds = m.FrmCount + m.BasCount + m.ClsCount + m.CtlCount;
    V32_CHECK(kinds >= m.FileCount && kinds <= 3 * m.FileCount, "the kind counts do not add up");
    int marked = 0;
    for (bool s : ws.lstProject.selected) marked += s ? 1 : 0;
    V32_CHECK(marked == m.MissingCount, "the marked lines are not the missing files");
    V32_CHECK(QDir::cleanPath(m.ProjDir) == QDir::cleanPath(projDir), "ProjDir is not the project's folder");

    const PathResolver resolver(ws.curDir);
    for (const QString& entry : m.ProjectFileList) {
        const QString onDisk = resolver.ResolveFile(entry);
        V32_CHECK(QFileInfo(onDisk).isFile(), "a listed file does not resolve to a file");
    }
    for (const QString& line : lines) {
        const QString file = resolver.ResolveFile(line);
        V32_CHECK(file.isEmpty() || QFileInfo(file).isFile(), "a line resolved to something not a file");
        const QString dir = resolver.ResolveDir(line);
        V32_CHECK(dir.isEmpty() || QFileInfo(dir).isDir(), "a line resolved to something not a folder");
        // Whatever a line names, its compare files are written nowhere but in the project's folder.
        for (const QString& name : {CmpFileName(m.ProjDir, line), CmpListName(m.ProjDir, line)}) {
            const QString target = resolver.ResolveForWrite(name);
            V32_CHECK(target.isEmpty() || QDir::cleanPath(QFileInfo(target).absolutePath()) == QDir::cleanPath(projDir),
                      "a compare file would be written outside the project's folder");
        }
    }

    // The only new files are compare files in the project's folder.
    for (const QString& rel : FilesUnder(root)) {
        if (before.contains(rel) || rel == QLatin1String("settings.ini")) continue;
        V32_CHECK(isFileUnder(root + '/' + rel, projDir) && !rel.contains(QLatin1String(".varnel32-")),
                  "a file was written outside the project's folder, or a temporary file was left");
    }
    return {};
}
