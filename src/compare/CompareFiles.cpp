#include "compare/CompareFiles.h"

#include <set>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include "common/ReplacingFile.h"
#include "common/UserIo.h"
#include "compare/CompareNames.h"
#include "model/Workspace.h"
#include "project/PathFunctions.h"
#include "project/PathResolver.h"
#include "project/ProjectFiles.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {

const QString kTitle = QStringLiteral("Compare File");
constexpr int kRecordSize = 50;
constexpr int kMaxEntryBytes = kRecordSize - 2;

QString joinProjDir(const QString& projDir, const QString& name) {
    if (projDir.endsWith(QLatin1Char('/'))) return projDir + name;
    return projDir + QLatin1Char('/') + name;
}

using FileId = std::pair<quint64, quint64>;

bool fileId(const QString& path, FileId& id) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    id = {quint64(st.st_dev), quint64(st.st_ino)};
    return true;
}

// What a compare write must never go through or over, gathered when the write is due: the project's
// folder comes with the project, and whoever made it may have put a symbolic link under a compare
// file's name (writing through it would change a file elsewhere), or named a source so that another
// source's compare file falls on it.
class WriteGuard {
public:
    explicit WriteGuard(const Workspace& ws) : resolver_(ws.curDir) {
        if (DIR* d = ::opendir(QFile::encodeName(ws.project.ProjDir).constData())) {
            while (const dirent* e = ::readdir(d)) {
                if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
                const QString name = QFile::decodeName(e->d_name);
                struct stat st {};
                const QByteArray p = QFile::encodeName(joinProjDir(ws.project.ProjDir, name));
                if (::lstat(p.constData(), &st) == 0 && S_ISLNK(st.st_mode)) links_.insert(name.toCaseFolded(), name);
            }
            ::closedir(d);
        }
        auto addSource = [this](const QString& path) {
            FileId id;
            const QString onDisk = resolver_.ResolveFile(path);
            if (fileId(onDisk, id)) sources_.insert({id, onDisk});
        };
        for (const QString& entry : ws.project.ProjectFileList) addSource(entry);
        // A Module, Form, Class or control line names a source of the project whatever its extension,
        // even one the lists leave out (Module=B; a.bld): cut as the project reader cuts it.
        for (const QString& line : ws.lstProject.items) {
            if (const QString control = ControlLineTarget(line); !control.isEmpty()) {
                addSource(control);
                continue;
            }
            if (!line.contains(QLatin1String("Module=")) && !line.contains(QLatin1String("Form=")) &&
                !line.contains(QLatin1String("Class=")))
                continue;
            qsizetype at = line.indexOf(QLatin1Char(';'));
            if (at < 0) at = line.indexOf(QLatin1Char('='));
            QString path = line.mid(at + 1);
            while (path.startsWith(QLatin1Char(' '))) path.remove(0, 1);
            while (path.endsWith(QLatin1Char(' '))) path.chop(1);
            addSource(path);
        }
        projectOnDisk_ = resolver_.ResolveFile(ws.project.ProjPath);
    }

    const PathResolver& resolver() const { return resolver_; }

    // Where the compare file or list named name lies on disk: an existing file (or a link) in any
    // letter case, else the name as built; "" when the project's folder is gone.
    QString onDisk(const QString& name) const {
        const QString path = resolver_.ResolveForWrite(name);
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
        const auto link = links_.constFind(path.mid(cut + 1).toCaseFolded());
        return link == links_.constEnd() ? path : path.left(cut + 1) + *link;
    }

    // Why the file at onDisk must not be written; "" when it may.
    QString Refusal(const QString& onDisk) const {
        if (onDisk.isEmpty()) return QStringLiteral("its folder does not exist");
        const QString name = onDisk.mid(onDisk.lastIndexOf(QLatin1Char('/')) + 1);
        if (links_.contains(name.toCaseFolded())) return QStringLiteral("it is a symbolic link");
        FileId id;
        if (fileId(onDisk, id)) {
            // The same file as a source is one whose path still leads to it now: a source saved since
            // the guard looked has a new file, and its old number may already be another file's.
            for (auto it = sources_.lower_bound({id, QString()}); it != sources_.end() && it->first == id; ++it)
                if (sameFile(it->second, id)) return QStringLiteral("the project lists it as a source file");
            if (sameFile(projectOnDisk_, id)) return QStringLiteral("it is the project file");
        }
        return {};
    }

private:
    static bool sameFile(const QString& path, const FileId& id) {
        FileId now;
        return fileId(path, now) && now == id;
    }

    PathResolver resolver_;
    QString projectOnDisk_;
    QHash<QString, QString> links_;  // the symbolic links in the project's folder, by case-folded name
    std::set<std::pair<FileId, QString>> sources_;  // each source's file and its path on disk
};

QString couldNotWrite(const QString& path, const QString& why) {
    return path + QStringLiteral(" could not be written: ") + why + (why.endsWith(QLatin1Char('.')) ? "" : ".");
}

// Reads the source file named by the project entry source for its compare file; "" when done, else
// why not.
QString readSource(const WriteGuard& guard, const QString& source, QByteArray& data) {
    if (!ReadFileBytes(guard.resolver().ResolveFile(source), data))
        return QStringLiteral("the source file %1 could not be read").arg(source);
    return {};
}

// Copies the source file named by the project entry source to the compare file at onDisk; "" when
// done, else why not.
QString copyToCmp(const WriteGuard& guard, const QString& source, const QString& onDisk) {
    if (const QString why = guard.Refusal(onDisk); !why.isEmpty()) return why;
    QByteArray data;
    if (QString why = readSource(guard, source, data); !why.isEmpty()) return why;
    QString why;
    // An existing name that differs only in case is the same compare file: write over it.
    if (!WriteReplacing(onDisk, data, LinkPolicy::Refuse, &why)) return why;
    return {};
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

QString writeCmpListFile(Workspace& ws, const WriteGuard& guard, const QString& onDisk) {
    if (const QString why = guard.Refusal(onDisk); !why.isEmpty()) return why;
    const QByteArray data = cmpListBytes(ws.pages[ws.CurList].lstProcFunc);
    QString why;
    if (!WriteReplacing(onDisk, data, LinkPolicy::Refuse, &why)) return why;
    return {};
}

void notice(UserIo& io, const QString& text) {
    io.Ask({.text = text, .title = kTitle, .buttons = Buttons::OK, .icon = Icon::None});
}

// Says why nothing was written; the caller is given the same words.
CmpUpdateResult failure(UserIo& io, const QString& text) {
    io.Ask({.text = text, .title = kTitle, .buttons = Buttons::OK, .icon = Icon::Stop});
    return {CmpUpdate::Failed, text};
}

Answer question(UserIo& io, const QString& text, Answer defaultAnswer) {
    return io.Ask({.text = text,
                   .title = kTitle,
                   .buttons = Buttons::YesNo,
                   .icon = Icon::Question,
                   .defaultAnswer = defaultAnswer});
}

}  // namespace

// Folder parts are cut at both separators so that a project file cannot steer a write outside the
// project's folder. Cutting two characters would give a control (.ctl) the names of a class (.cls) of
// the same stem, and a user document (.dob) those of a designer (.dsr): these three lose only their
// last character (a.ctl: a.ctld and a.ctsf; a.dob: a.dold, a.dosf; a.dsr: a.dsld, a.dssf). A property
// page keeps the rule (a.pag: a.pld, a.psf), which no other kind shares.
QString CmpBaseName(const QString& path) {
    const QString ending = path.right(4).toUpper();
    const bool oneChar = IsControlPath(path) && ending != QLatin1String(".PAG");
    QString name = path.left(qMax<qsizetype>(0, path.size() - (oneChar ? 1 : 2)));
    StripDir(name);
    return name;
}

QString CmpPathIn(const QString& projDir, const QString& name) { return joinProjDir(projDir, name); }

QString CmpFileName(const QString& projDir, const QString& path) {
    return joinProjDir(projDir, CmpBaseName(path) + QStringLiteral("ld"));
}

QString CmpListName(const QString& projDir, const QString& path) {
    return joinProjDir(projDir, CmpBaseName(path) + QStringLiteral("sf"));
}

bool HasCmpFiles(const Workspace& ws) {
    const ProjectFiles files(ws.project, ws.curDir);
    const CompareNames names(files);
    for (const QString& entry : ws.project.ProjectFileList)
        if (files.Resolve(names.FileName(entry)).isEmpty()) return false;
    return true;
}

void OfferCmpFiles(Workspace& ws, UserIo& io) {
    const QString text = QStringLiteral("One or more of these Form/Module files do not have corresponding Compare files.") +
                         QLatin1Char('\r') + QStringLiteral("Do you want to create them now?");
    if (question(io, text, Answer::Yes) == Answer::Yes) CreateCmpFiles(ws, io);
}

void CreateCmpFiles(Workspace& ws, UserIo& io) {
    const WriteGuard guard(ws);
    const ProjectFiles files(ws.project, ws.curDir);
    const CompareNames names(files);
    QStringList failed;
    QSet<QString> made;  // entries naming one file share its compare file: the first makes it
    for (const QString& entry : ws.project.ProjectFileList) {
        const QString target = names.FileName(entry);
        if (made.contains(target.toCaseFolded())) continue;
        const QString onDisk = guard.onDisk(target);
        const QString shown = onDisk.isEmpty() ? target : onDisk;
        // A link or a source under the name is no compare file, even where it leads to a file.
        QString why = guard.Refusal(onDisk);
        if (why.isEmpty() && !files.Resolve(target).isEmpty()) continue;
        if (why.isEmpty()) why = copyToCmp(guard, entry, onDisk);
        if (why.isEmpty()) made.insert(target.toCaseFolded());
        else if (!failed.contains(couldNotWrite(shown, why))) failed << couldNotWrite(shown, why);
    }
    // The others are made; only a creation that is complete is reported as complete.
    if (failed.isEmpty()) notice(io, QStringLiteral("File creation complete."));
    else failure(io, failed.join(QLatin1Char('\r')));
}

CmpUpdateResult UpdateCmpFile(Workspace& ws, UserIo& io) {
    const QString source = FindProjFile(ws.project, ws.SelectedFileEntry());
    if (source.isEmpty()) return {};  // no project file selected: nothing to copy
    const ProjectFiles files(ws.project, ws.curDir);
    const CompareNames names(files);
    const QString target = names.FileName(source);
    const QString list = names.ListName(source);

    // Why the compare file or its list may not be written, as the folder is now; "" when both may.
    // The questions name the files as they are on disk: an existing one in its own letter case.
    struct Targets {
        QString targetOnDisk, listOnDisk, shown, listShown, refusal;
    };
    auto look = [&](const WriteGuard& guard) {
        Targets t;
        t.targetOnDisk = guard.onDisk(target);
        t.listOnDisk = guard.onDisk(list);
        t.shown = t.targetOnDisk.isEmpty() ? target : t.targetOnDisk;
        t.listShown = t.listOnDisk.isEmpty() ? list : t.listOnDisk;
        for (const auto& [path, onDisk] : {std::pair{t.shown, t.targetOnDisk}, std::pair{t.listShown, t.listOnDisk}}) {
            if (const QString why = guard.Refusal(onDisk); !why.isEmpty()) {
                t.refusal = couldNotWrite(path, why);
                break;
            }
        }
        return t;
    };

    // Nothing is asked, and nothing written, when either file may not be written at all.
    const Targets before = look(WriteGuard(ws));
    if (!before.refusal.isEmpty()) return failure(io, before.refusal);

    QString closing;
    if (!files.Resolve(target).isEmpty()) {
        if (question(io, QStringLiteral("Update ") + before.shown + QLatin1Char('?'), Answer::No) != Answer::Yes) return {};
        closing = QStringLiteral("UpDate complete.");
    } else {
        const QString text = QStringLiteral("File ") + before.shown + QStringLiteral(" does not exist.") +
                             QLatin1Char('\r') + QStringLiteral("Do you want to create one?");
        if (question(io, text, Answer::No) != Answer::Yes) return {};
        closing = QStringLiteral("File creation complete.");
    }

    // The folder may have changed while the question was open: both files are looked at again, and
    // either both are written or neither is. The old ones are replaced only once both new ones are
    // complete.
    const WriteGuard guard(ws);
    const Targets t = look(guard);
    if (!t.refusal.isEmpty()) return failure(io, t.refusal);
    QByteArray data;
    if (const QString why = readSource(guard, source, data); !why.isEmpty()) return failure(io, couldNotWrite(t.shown, why));
    ReplacingFile cmpFile(t.targetOnDisk, LinkPolicy::Refuse);
    if (!cmpFile.Open() || !cmpFile.Write(data)) return failure(io, couldNotWrite(t.shown, cmpFile.ErrorText()));
    ReplacingFile listFile(t.listOnDisk, LinkPolicy::Refuse);
    if (!listFile.Open() || !listFile.Write(cmpListBytes(ws.pages[ws.CurList].lstProcFunc)))
        return failure(io, couldNotWrite(t.listShown, listFile.ErrorText()));
    if (!cmpFile.Commit()) return failure(io, couldNotWrite(t.shown, cmpFile.ErrorText()));
    if (!listFile.Commit()) return failure(io, couldNotWrite(t.listShown, listFile.ErrorText()));
    notice(io, closing);
    return {CmpUpdate::Written, QString()};
}

bool WriteCmpList(Workspace& ws, const QString& path, QString* why) {
    const WriteGuard guard(ws);
    const CompareNames names(ProjectFiles(ws.project, ws.curDir));
    const QString reason = writeCmpListFile(ws, guard, guard.onDisk(names.ListName(path)));
    if (why) *why = reason;
    return reason.isEmpty();
}

}  // namespace v32
