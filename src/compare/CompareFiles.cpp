#include "compare/CompareFiles.h"

#include "common/ReplacingFile.h"
#include "common/Workspace.h"
#include "project/PathFunctions.h"
#include "scan/SourceReader.h"

namespace v32 {

namespace {

const QString kTitle = QStringLiteral("Compare File");
constexpr int kRecordSize = 50;
constexpr int kMaxEntryBytes = kRecordSize - 2;

// The name part of path less its last two characters. Folder parts are cut at both separators so
// that a project file cannot steer a write outside the project's folder.
QString cmpBaseName(const QString& path) {
    QString name = path.left(qMax<qsizetype>(0, path.size() - 2));
    StripDir(name);
    return name;
}

QString joinProjDir(const QString& projDir, const QString& name) {
    if (projDir.endsWith(QLatin1Char('/'))) return projDir + name;
    return projDir + QLatin1Char('/') + name;
}

// Existence test that ignores letter case, as every file name test here does.
bool cmpExists(const Workspace& ws, const QString& name) {
    return !PathResolver(ws.curDir).ResolveFile(name).isEmpty();
}

// Copies the source file named by the project entry source to the compare file target.
bool copyToCmp(const Workspace& ws, const QString& source, const QString& target) {
    QByteArray data;
    if (!ReadFileBytes(PathResolver(ws.curDir).ResolveFile(source), data)) return false;
    // An existing name that differs only in case is the same compare file: write over it.
    return WriteReplacing(PathResolver(ws.curDir).ResolveForWrite(target), data);
}

QByteArray cmpListBytes(const ListState& list) {
    QByteArray out(qsizetype(list.count()) * kRecordSize, '\0');
    for (int i = 0; i < list.count(); ++i) {
        QString text = list.items.at(i);
        qsizetype len = text.size();
        while (len > 0 && text.at(len - 1) == QLatin1Char(' ')) --len;
        text.truncate(len);
        const QByteArray bytes = EncodeCp1252(text);
        // An entry that does not fit leaves its record empty; the others keep their numbers.
        if (bytes.size() > kMaxEntryBytes) continue;
        char* rec = out.data() + qsizetype(i) * kRecordSize;
        rec[0] = char(bytes.size() & 0xFF);
        rec[1] = char((bytes.size() >> 8) & 0xFF);
        memcpy(rec + 2, bytes.constData(), size_t(bytes.size()));
    }
    return out;
}

bool writeCmpListFile(Workspace& ws, const QString& path) {
    const QString name = CmpListName(ws.project.ProjDir, path);
    const QByteArray data = cmpListBytes(ws.pages[ws.CurList].lstProcFunc);
    return WriteReplacing(PathResolver(ws.curDir).ResolveForWrite(name), data);
}

void notice(Workspace& ws, const QString& text) {
    ws.io.Ask({.text = text, .title = kTitle, .buttons = Buttons::OK, .icon = Icon::None});
}

Answer question(Workspace& ws, const QString& text, Answer defaultAnswer) {
    return ws.io.Ask({.text = text,
                      .title = kTitle,
                      .buttons = Buttons::YesNo,
                      .icon = Icon::Question,
                      .defaultAnswer = defaultAnswer});
}

}  // namespace

QString CmpFileName(const QString& projDir, const QString& path) {
    return joinProjDir(projDir, cmpBaseName(path) + QStringLiteral("ld"));
}

QString CmpListName(const QString& projDir, const QString& path) {
    return joinProjDir(projDir, cmpBaseName(path) + QStringLiteral("sf"));
}

bool HasCmpFiles(Workspace& ws) {
    const PathResolver resolver(ws.curDir);
    for (const QString& entry : ws.project.ProjectFileList)
        if (resolver.ResolveFile(CmpFileName(ws.project.ProjDir, entry)).isEmpty()) return false;
    return true;
}

void OfferCmpFiles(Workspace& ws) {
    const QString text = QStringLiteral("One or more of these Form/Module files do not have corresponding Compare files.") +
                         QLatin1Char('\r') + QStringLiteral("Do you want to create them now?");
    if (question(ws, text, Answer::Yes) == Answer::Yes) CreateCmpFiles(ws);
}

void CreateCmpFiles(Workspace& ws) {
    for (const QString& entry : ws.project.ProjectFileList) {
        const QString target = CmpFileName(ws.project.ProjDir, entry);
        // A fresh look each time: two entries may share one compare file, and the first creates it.
        if (cmpExists(ws, target)) continue;
        copyToCmp(ws, entry, target);  // a copy that fails is skipped
    }
    notice(ws, QStringLiteral("File creation complete."));
}

void UpdateCmpFile(Workspace& ws) {
    const QString source = FindProjFile(ws.project, ws.SelectedFileEntry());
    if (source.isEmpty()) return;  // no project file selected: nothing to copy
    const QString target = CmpFileName(ws.project.ProjDir, source);
    QString closing;
    if (cmpExists(ws, target)) {
        if (question(ws, QStringLiteral("Update ") + target.toUpper() + QLatin1Char('?'), Answer::No) != Answer::Yes)
            return;
        closing = QStringLiteral("UpDate complete.");
    } else {
        const QString text = QStringLiteral("File ") + target.toUpper() + QStringLiteral(" does not exist.") +
                             QLatin1Char('\r') + QStringLiteral("Do you want to create one?");
        if (question(ws, text, Answer::No) != Answer::Yes) return;
        closing = QStringLiteral("File creation complete.");
    }
    // The old compare file is replaced only once the new copy is complete.
    if (!copyToCmp(ws, source, target)) return;
    if (!writeCmpListFile(ws, source)) return;
    notice(ws, closing);
}

void WriteCmpList(Workspace& ws, const QString& path) {
    writeCmpListFile(ws, path);
}

}  // namespace v32
