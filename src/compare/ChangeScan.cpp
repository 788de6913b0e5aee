#include "compare/ChangeScan.h"

#include <utility>
#include <vector>

#include <QHash>
#include <QSet>

#include "common/UserIo.h"
#include "compare/CompareFiles.h"
#include "model/Workspace.h"
#include "project/PathFunctions.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcLists.h"
#include "scan/ProcRecognition.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {

// One file of the scan, read once. Each entry's comparison walks these lines as if it had opened
// the file afresh, so the results are those of reading the file from its start for every entry.
struct ScanFile {
    SourceFile file;
    QStringList lines;
    QStringList lower;  // procedure lines compare without regard to case

    bool Open(const QString& resolved) {
        if (resolved.isEmpty() || !file.Open(resolved)) return false;
        QString line;
        while (file.ReadLine(line)) lines.append(line);
        lower.reserve(lines.size());
        for (const QString& l : lines) lower.append(l.toLower());
        return true;
    }
    qsizetype size() const { return lines.size(); }
    // The number of lines the form description takes, as the tracker finds it on a fresh read of the
    // file of the project entry.
    qsizetype FormDescLines(Workspace& ws, UserIo& io, const QString& entry) {
        file.Rewind();
        SkipFrmDesc(ws, io, entry, file);
        qsizetype rest = 0;
        QString line;
        while (file.ReadLine(line)) ++rest;
        return lines.size() - rest;
    }
};

// A reader over a line array with the file's read rule: a read at the end gives again the line
// last read (nothing read yet: the empty text).
struct Cursor {
    const ScanFile* f;
    qsizetype next = 0;  // index of the next line to read
    qsizetype last = -1; // index of the line last read

    Cursor(const ScanFile& file, qsizetype start) : f(&file), next(start), last(start - 1) {}
    void Read() {
        if (next < f->size()) last = next++;
    }
    bool AtEnd() const { return next >= f->size(); }
    const QString& Line() const { static const QString empty; return last < 0 ? empty : f->lines.at(last); }
    const QString& Lower() const { static const QString empty; return last < 0 ? empty : f->lower.at(last); }
};

// Finds, for many entries at once, the first line of a file that contains each entry: one pass
// over the file with an Aho-Corasick automaton instead of one pass per entry.
class EntryFinder {
public:
    explicit EntryFinder(const EntryList& entries) {
        nodes_.emplace_back();
        for (const QString& e : entries) {
            if (e.isEmpty() || index_.contains(e)) continue;
            const int id = int(patterns_.size());
            index_.insert(e, id);
            patterns_.append(e);
            int n = 0;
            for (QChar qc : e) {
                const char16_t c = qc.unicode();
                int child = childOf(n, c);
                if (child < 0) {
                    child = int(nodes_.size());
                    nodes_[n].next.emplace_back(c, child);
                    nodes_.emplace_back();
                }
                n = child;
            }
            nodes_[n].out = id;
        }
        // Breadth-first: failure links and the nearest node on the failure chain that ends an entry.
        std::vector<int> queue;
        for (auto [c, child] : nodes_[0].next) queue.push_back(child);
        for (size_t q = 0; q < queue.size(); ++q) {
            const int n = queue[q];
            for (auto [c, child] : nodes_[n].next) {
                int f = nodes_[n].fail;
                int to = childOf(f, c);
                while (to < 0 && f != 0) {
                    f = nodes_[f].fail;
                    to = childOf(f, c);
                }
                nodes_[child].fail = (to >= 0 && to != child) ? to : 0;
                const Node& fn = nodes_[nodes_[child].fail];
                nodes_[child].dict = fn.out >= 0 ? nodes_[child].fail : fn.dict;
                queue.push_back(child);
            }
        }
    }

    // First line (0-based) of lines containing each entry, by entry id; -1 where there is none.
    std::vector<int> FirstLines(const QStringList& lines) const {
        std::vector<int> first(size_t(patterns_.size()), -1);
        qsizetype left = patterns_.size();
        for (qsizetype li = 0; li < lines.size() && left > 0; ++li) {
            int n = 0;  // an entry never spans a line end
            for (QChar qc : lines.at(li)) {
                const char16_t c = qc.unicode();
                int to = childOf(n, c);
                while (to < 0 && n != 0) {
                    n = nodes_[n].fail;
                    to = childOf(n, c);
                }
                n = to < 0 ? 0 : to;
                for (int m = nodes_[n].out >= 0 ? n : nodes_[n].dict; m > 0; m = nodes_[m].dict) {
                    int& slot = first[size_t(nodes_[m].out)];
                    if (slot < 0) {
                        slot = int(li);
                        --left;
                    }
                }
            }
        }
        return first;
    }

    int IdOf(const QString& entry) const { return index_.value(entry, -1); }

private:
    struct Node {
        std::vector<std::pair<char16_t, int>> next;
        int fail = 0;
        int out = -1;   // the entry ending at this node
        int dict = -1;  // nearest node on the failure chain that ends an entry
    };
    int childOf(int n, char16_t c) const {
        for (const auto& [k, child] : nodes_[n].next)
            if (k == c) return child;
        return -1;
    }

    std::vector<Node> nodes_;
    QHash<QString, int> index_;
    QStringList patterns_;
};

int firstLineContaining(const ScanFile& f, const QString& entry) {
    for (qsizetype i = 0; i < f.size(); ++i)
        if (f.lines.at(i).contains(entry)) return int(i);
    return -1;
}

struct ScanState {
    Workspace& ws;
    UserIo& io;
    QString entry;   // the project entry of the file scanned
    QString source;  // its path in the project
    ScanFile src;
    ScanFile cmp;
    EntryFinder finder;
    std::vector<int> srcFirst;
    std::vector<int> cmpFirst;

    ScanState(Workspace& w, UserIo& u, const EntryList& entries) : ws(w), io(u), finder(entries) {}

    int FirstLine(const ScanFile& f, const std::vector<int>& found, const QString& entry) const {
        const int id = finder.IdOf(entry);
        if (id >= 0) return found[size_t(id)];
        return firstLineContaining(f, entry);  // an entry added to the list while the scan ran
    }

    // The procedure whose header contains entry, from that line to the first line holding endLine.
    bool CmpProc(const QString& entry, const QString& endLine) const {
        const int s = FirstLine(src, srcFirst, entry);
        const int c = FirstLine(cmp, cmpFirst, entry);
        if (s < 0 || c < 0) return true;  // added since the compare file was taken
        Cursor a(src, s + 1), b(cmp, c + 1);
        for (;;) {
            a.Read();
            b.Read();
            if (a.Lower() != b.Lower()) return true;
            if (a.Line().contains(endLine) || b.Line().contains(endLine)) return false;
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }

    // The declarations: from the first line (modules, classes) or after the form description, up
    // to the source's first procedure header.
    bool CmpDecl() {
        const QString up = source.toUpper();
        qsizetype sStart = 0, cStart = 0;
        if (IsControlPath(source) || (!up.contains(QLatin1String(".BAS")) && !up.contains(QLatin1String(".CLS")))) {
            sStart = src.FormDescLines(ws, io, entry);
            cStart = cmp.FormDescLines(ws, io, entry);
        }
        Cursor a(src, sStart), b(cmp, cStart);
        for (;;) {
            a.Read();
            b.Read();
            if (IsProcHeader(a.Line())) return false;
            if (a.Line() != b.Line()) return true;
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }

    bool EntryChanged(const QString& text) {
        return text == kDeclarationsEntry ? CmpDecl() : CmpProc(text, ProcEndLine(text));
    }

    // Reads the file and its compare file (at cmpPath, found) for the comparison of the entries the
    // state was made for; else says which could not be read.
    enum class Opened { Both, NoSource, NoCompare };
    Opened Open(const PathResolver& resolver, const QString& cmpPath) {
        source = FindProjFile(ws.project, entry);
        if (!src.Open(resolver.ResolveFile(source))) return Opened::NoSource;
        if (!cmp.Open(cmpPath)) return Opened::NoCompare;
        srcFirst = finder.FirstLines(src.lines);
        cmpFirst = finder.FirstLines(cmp.lines);
        return Opened::Both;
    }
};

QString cmpPathOf(const Workspace& ws, const PathResolver& resolver, const QString& entry) {
    return resolver.ResolveFile(CmpFileName(ws.project.ProjDir, entry));
}

// The Objects button follows the rule of the file list click: on for forms, class modules and controls.
ScanResult endScan(UserIo& io, const QString& source, int changed) {
    io.SetBusy(false);
    const QString up = source.toUpper();
    return {true, changed,
            up.contains(QLatin1String(".FRM")) || up.contains(QLatin1String(".CLS")) || IsControlPath(source)};
}

}  // namespace

ScanResult ScanChanges(Workspace& ws, UserIo& io) {
    const QString entry = ws.SelectedFileEntry();
    const PathResolver resolver(ws.curDir);
    const QString cmpPath = cmpPathOf(ws, resolver, entry);
    if (cmpPath.isEmpty()) return {};

    io.SetBusy(true);
    bool noChanges = true;
    int changed = 0;

    // The list may be another one by the time events have run; the scan stays with its own.
    const int listIndex = ws.CurList;
    ScanState st(ws, io, ws.pages[listIndex].lstProcFunc.items);
    st.entry = entry;
    switch (st.Open(resolver, cmpPath)) {
    case ScanState::Opened::NoSource:
        io.ShowStatus(1, QStringLiteral("File could not be found."));
        return endScan(io, st.source, 0);
    case ScanState::Opened::NoCompare:
        io.ShowStatus(1, QStringLiteral("Compare file could not be read."));
        return endScan(io, st.source, 0);
    case ScanState::Opened::Both: break;
    }

    ws.jobRunning = true;
    for (int i = 0; i < ws.pages[listIndex].lstProcFunc.count(); ++i) {
        ListState& procs = ws.pages[listIndex].lstProcFunc;
        procs.SetSelected(i, true);
        const QString text = procs.items.at(i);
        const bool entryChanged = st.EntryChanged(text);
        io.ShowStatus(1, QStringLiteral("Scanning : ") + text);
        if (entryChanged) {
            noChanges = false;
            ++changed;
        } else {
            procs.SetSelected(i, false);
        }
        io.ProcessEvents();
    }
    ws.jobRunning = false;

    if (noChanges) io.ShowStatus(1, QStringLiteral("No changes or additions."));
    else if (changed > 1) io.ShowStatus(1, QString::number(changed) + QStringLiteral(" Files have changed."));
    else io.ShowStatus(1, QString::number(changed) + QStringLiteral(" File has changed."));
    return endScan(io, st.source, changed);
}

FileChanges CompareEntryFile(Workspace& ws, UserIo& io, const QString& entry) {
    FileChanges result;
    result.file = entry.toLower();
    const PathResolver resolver(ws.curDir);
    const QString cmpPath = cmpPathOf(ws, resolver, entry);
    if (cmpPath.isEmpty()) return result;

    // The procedure list a click on the file would show, as the file lists it.
    const QString path = FindProjFile(ws.project, entry);
    const QString onDisk = path.isEmpty() ? QString() : resolver.ResolveFile(path);
    SourceFile file;
    result.scan = FileScan::NotFound;
    if (!IsTextFile(onDisk)) {
        result.scan = FileScan::NotText;
        return result;
    }
    if (onDisk.isEmpty() || !file.Open(onDisk)) return result;
    ListState procs;
    procs.sorted = true;
    ProcCounts counts;
    procs.AddMany(ProcEntriesOf(file, path, counts));
    file.Close();
    result.procList = procs.items;

    ScanState st(ws, io, result.procList);
    st.entry = entry;
    switch (st.Open(resolver, cmpPath)) {
    case ScanState::Opened::NoSource: return result;
    case ScanState::Opened::NoCompare: result.scan = FileScan::CompareUnreadable; return result;
    case ScanState::Opened::Both: break;
    }
    result.scan = FileScan::Compared;
    for (const QString& text : std::as_const(result.procList)) {
        if (st.EntryChanged(text)) result.entries << text;
        io.ProcessEvents();
        if (ws.trackers.PrtCancel) break;
    }
    return result;
}

QList<FileChanges> ScanProjectChanges(Workspace& ws, UserIo& io) {
    QList<FileChanges> files;
    QSet<QString> seen;
    ws.trackers.PrtCancel = false;
    ws.jobRunning = true;
    io.SetBusy(true);
    // The project's list as it was when the scan began: events may run a command that reads another.
    const QStringList entries = ws.project.ProjectFileList;
    for (const QString& entry : entries) {
        if (ws.trackers.PrtCancel) break;
        // A file the project names twice is one file.
        if (seen.contains(entry.toLower())) continue;
        seen.insert(entry.toLower());
        io.ShowStatus(1, QStringLiteral("Scanning : ") + entry.toLower());
        files << CompareEntryFile(ws, io, entry);
        io.ProcessEvents();
    }
    io.SetBusy(false);
    ws.jobRunning = false;
    return files;
}

}  // namespace v32
