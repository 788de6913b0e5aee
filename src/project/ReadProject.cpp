// Reads a project file into the project model and the browser.
#include "project/ReadProject.h"

#include "model/Workspace.h"
#include "project/Browser.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {

void resetModel(ProjectModel& m) {
    m.FrmCount = m.BasCount = m.ClsCount = m.CtlCount = 0;
    m.MissingCount = 0;
    m.FileCount = 0;
    m.ProjectFileList.clear();
    m.ProjVer = QStringLiteral("VB3");
    m.CompareOK = true;
    m.KindPattern = QStringLiteral("000");
}

// Keys that only VB5 and VB6 write: the project type on the first line, the native-code compiler's
// switches, and the kinds of source that came with VB5.
bool vb5Line(const QString& line) {
    static const char* const kKeys[] = {
        "Type=",          "CompilationType=", "OptimizationType=", "FavorPentiumPro(tm)=", "CodeViewDebugInfo=",
        "NoAliasing=",    "BoundsCheck=",     "OverflowCheck=",    "FlPointCheck=",        "FDIVCheck=",
        "UnroundedFP=",   "UserControl=",     "PropertyPage=",     "UserDocument=",        "Designer=",
    };
    for (const char* key : kKeys)
        if (line.startsWith(QLatin1String(key))) return true;
    return false;
}

void updateVersion(QString& ver, const QString& line) {
    // VB5 and VB6 read VB4's keys too; a project file that one of them wrote stays theirs.
    if (ver == QLatin1String("VB5/6")) return;
    if (vb5Line(line)) {
        ver = QStringLiteral("VB5/6");
        return;
    }
    if (line.startsWith(QLatin1String("VersionCompatible32="))) ver = QStringLiteral("VB4/32");
    if (ver == QLatin1String("VB3") && line.startsWith(QLatin1String("VersionCompatible=")))
        ver = QStringLiteral("VB4/16");
}

// The path a line names: the tail of a Module, Form or Class line without its blanks; any other
// line is taken whole, as old project files list bare file names.
QString cutPath(const QString& line) {
    if (!line.contains(QLatin1String("Module=")) && !line.contains(QLatin1String("Form=")) &&
        !line.contains(QLatin1String("Class=")))
        return line;
    return TrimBlanks(EntryTail(line));
}

}  // namespace

bool IsTextProject(const QString& curDir, const QString& projPath) {
    const QString onDisk = PathResolver(curDir).ResolveFile(projPath);
    QByteArray bytes;
    if (onDisk.isEmpty() || !ReadFileBytes(onDisk, bytes)) return true;
    return !bytes.contains('\0') && IsTextFile(onDisk);
}

QString ProjectFolder(const QString& curDir, const QString& projPath) {
    QString folder = DirOf(projPath);
    if (folder.isEmpty() && projPath.startsWith('/')) folder = QStringLiteral("/");
    return PathResolver(curDir).ResolveDir(folder);
}

bool ReadProject(Workspace& ws, const QString& path) {
    ResetBrowser(ws);

    ProjectModel& m = ws.project;
    // One resolver for the whole read, so each folder is listed at most once.
    const PathResolver resolver(ws.curDir);
    const QString resolved = resolver.ResolveFile(path);
    SourceFile file;
    if (resolved.isEmpty() || !file.Open(resolved)) {
        // Nothing of the previous project may survive: the lists are empty now, so the model is too.
        resetModel(m);
        m.ProjDir = DirOf(path);
        return false;
    }
    m.ProjDir = DirOf(resolved);

    resetModel(m);

    QString line;
    while (file.ReadLine(line)) {
        updateVersion(m.ProjVer, line);

        ws.lstProject.Add(line);
        ws.lstProject.current = ws.lstProject.count() - 1;

        // A control line names its file by key and ending alone, so it counts as a control only.
        if (const QString control = ControlLinePath(line); !control.isEmpty()) {
            if (!resolver.ResolveFile(control).isEmpty()) {
                m.ProjectFileList.append(control);
                ++m.CtlCount;
            } else {
                ++m.MissingCount;
                ws.lstProject.SetSelected(ws.lstProject.current, true);
            }
            continue;
        }

        const QString entry = cutPath(line);
        const QString upper = entry.toUpper();
        const bool frm = upper.contains(QLatin1String(".FRM"));
        const bool bas = upper.contains(QLatin1String(".BAS"));
        const bool cls = upper.contains(QLatin1String(".CLS"));
        if (!frm && !bas && !cls) continue;

        if (!resolver.ResolveFile(entry).isEmpty()) {
            m.ProjectFileList.append(entry);
            if (frm) ++m.FrmCount;
            if (bas) ++m.BasCount;
            if (cls) ++m.ClsCount;
        } else {
            ++m.MissingCount;
            ws.lstProject.SetSelected(ws.lstProject.current, true);
        }
    }
    file.Close();

    ws.lstProject.current = ws.lstProject.count() > 0 ? 0 : -1;

    m.KindPattern = QString(m.FrmCount > 0 ? '1' : '0') + (m.BasCount > 0 ? '1' : '0') + (m.ClsCount > 0 ? '1' : '0');
    m.FileCount = int(m.ProjectFileList.size());  // the browser and the compare test read it
    BuildKindTabs(ws);
    for (KindPage& page : ws.pages) page.counts.reset();
    return true;
}

}  // namespace v32
