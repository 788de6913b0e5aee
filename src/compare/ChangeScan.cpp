#include "compare/ChangeScan.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include <QSet>

#include "common/LineStream.h"
#include "common/SourceReader.h"
#include "common/UserIo.h"
#include "compare/CompareFiles.h"
#include "compare/CompareNames.h"
#include "model/EntryKeys.h"
#include "model/Workspace.h"
#include "project/ProjectFiles.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcLists.h"
#include "scan/ProcRecognition.h"

namespace v32 {

namespace {

// Procedure lines compare without regard to letter case. Each byte of the code page is lowered as
// QString::toLower lowers the character it stands for, so comparing lowered bytes is comparing lowered
// lines, without decoding either.
const std::array<char, 256>& lowerBytes() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString lower = DecodeCp1252(&c, 1).toLower();
            const QByteArray back = EncodeCp1252(lower);
            // A character whose lower case the code page lacks stays itself (none does in Windows-1252).
            t[size_t(b)] = back.size() == 1 && DecodeCp1252(back.constData(), 1) == lower ? back.at(0) : c;
        }
        return t;
    }();
    return table;
}

bool equalLines(QByteArrayView a, QByteArrayView b, bool anyCase) {
    if (a.size() != b.size()) return false;
    if (!anyCase) return a == b;
    const std::array<char, 256>& lower = lowerBytes();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower[uchar(a[i])] != lower[uchar(b[i])]) return false;
    return true;
}

bool isHeaderBytes(QByteArrayView line) {
    return ProcKindOf(QLatin1StringView(line.data(), line.size())) != ProcKind::None;
}

QByteArrayView trimmedBytes(QByteArrayView line) {
    qsizetype from = 0, to = line.size();
    while (from < to && line[from] == ' ') ++from;
    while (to > from && line[to - 1] == ' ') --to;
    return line.sliced(from, to - from);
}

// The source as the file list read it, whole, read line by line as bytes; a read at its end gives
// again the line read last (nothing read yet: the empty line).
struct SourceCursor {
    SourceFile& file;
    QByteArrayView last;
    void Read() {
        QByteArrayView line;
        if (file.ReadBytes(line)) last = line;
    }
    bool AtEnd() const { return file.AtEnd(); }
};

// The compare file, streamed, with the same rule. A line is only where it lies and how long it is,
// until it is compared with a source line of its length: a compare file far larger than its source
// costs no more memory than the source.
struct CompareCursor {
    LineStream& file;
    LineStream::Line last;
    QByteArray bytes;  // the last line's bytes, once fetched
    void Read() {
        LineStream::Line line;
        if (file.Next(line)) last = line;
    }
    bool AtEnd() const { return file.AtEnd(); }
    // Whether the last line differs from a source line; its bytes are fetched when it is as long.
    bool Differs(QByteArrayView source, bool anyCase) {
        if (last.size != source.size()) return true;
        if (!file.Bytes(last.at, last.size, bytes) || bytes.size() != last.size) return true;
        return !equalLines(source, bytes, anyCase);
    }
};

// The two files of one scan, and where each entry's header lies in them, found in one pass over each.
struct ScanState {
    Workspace& ws;
    UserIo& io;
    QString entry;   // the project entry of the file scanned
    QString source;  // its path in the project
    SourceFile src;
    LineStream cmp;
    EntryKeys keys;                   // the procedures' entries, each text once
    std::vector<qsizetype> srcFirst;  // for each key, where its header line begins in the source; -1: none
    std::vector<qint64> cmpFirst;     // the same in the compare file

    ScanState(Workspace& w, UserIo& u, const EntryList& entries) : ws(w), io(u) {
        keys.Build(entries, [](const QString& e) { return !e.isEmpty() && e != kDeclarationsEntry; });
    }

    // Where the header line of each key first stands in the source, read from its start.
    void FindInSource() {
        srcFirst.assign(size_t(keys.size()), -1);
        qsizetype missing = keys.size();
        src.Rewind();
        QByteArrayView line;
        for (qsizetype pos = src.Pos(); missing > 0 && src.ReadBytes(line); pos = src.Pos()) {
            if (!isHeaderBytes(line)) continue;
            const QByteArrayView header = trimmedBytes(line);
            const qsizetype k = keys.Find(DecodeCp1252(header.data(), header.size()));
            if (k >= 0 && srcFirst[size_t(k)] < 0) {
                srcFirst[size_t(k)] = pos;
                --missing;
            }
        }
    }

    // The same in the compare file; it is read only until every key is found, and only lines as short
    // as some entry are looked at closer.
    void FindInCompare() {
        cmpFirst.assign(size_t(keys.size()), -1);
        qsizetype missing = keys.size();
        cmp.Seek(0);
        LineStream::Line line;
        QByteArray bytes;
        while (missing > 0 && cmp.Next(line)) {
            if (line.trimmed == 0 || line.trimmed > keys.LongestLength()) continue;
            if (!cmp.Bytes(line.at + line.lead, line.trimmed, bytes) || !isHeaderBytes(bytes)) continue;
            const qsizetype k = keys.Find(DecodeCp1252(bytes.constData(), bytes.size()));
            if (k >= 0 && cmpFirst[size_t(k)] < 0) {
                cmpFirst[size_t(k)] = line.at;
                --missing;
            }
        }
    }

    // An entry that was not keyed (the list changed while the scan ran): its header looked for afresh.
    qsizetype findSource(const QString& text) {
        src.Rewind();
        QByteArrayView line;
        for (qsizetype pos = src.Pos(); src.ReadBytes(line); pos = src.Pos())
            if (isHeaderBytes(line) && IsHeaderOf(DecodeCp1252(line.data(), line.size()), text)) return pos;
        return -1;
    }
    qint64 findCompare(const QString& text) {
        cmp.Seek(0);
        LineStream::Line line;
        QByteArray bytes;
        while (cmp.Next(line)) {
            if (line.trimmed != text.size()) continue;
            if (cmp.Bytes(line.at + line.lead, line.trimmed, bytes) && IsHeaderOf(DecodeCp1252(bytes.constData(), bytes.size()), text))
                return line.at;
        }
        return -1;
    }

    // The procedure whose header is entry, from its header line to the first line holding endLine.
    bool CmpProc(const QString& text, const QString& endLine) {
        const qsizetype k = keys.Find(text);
        const qsizetype s = k >= 0 ? srcFirst[size_t(k)] : findSource(text);
        const qint64 c = k >= 0 ? cmpFirst[size_t(k)] : findCompare(text);
        if (s < 0 || c < 0) return true;  // added since the compare file was taken
        const QByteArray end = endLine.toLatin1();
        src.Seek(s, 0);
        cmp.Seek(c);
        SourceCursor a{src, {}};
        CompareCursor b{cmp, {}, {}};
        a.Read();  // the header lines: what a read at the end gives again
        b.Read();
        for (;;) {
            a.Read();
            b.Read();
            if (b.Differs(a.last, true)) return true;
            if (a.last.contains(end) || QByteArrayView(b.bytes).contains(end)) return false;
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }

    // Moves both files past their form descriptions as SkipFrmDesc does, and gives the line each read
    // last (what a read at its end gives again). The tracker looks at no more than a line's first
    // characters, so a compare file's line is handed to it by its start.
    void skipDescriptions(SourceCursor& a, CompareCursor& b) {
        ws.trackers.DescEnded = false;
        int lineNo = 0;
        QByteArrayView line;
        while (!ws.trackers.DescEnded && src.ReadBytes(line)) {
            a.last = line;
            TrackFrmDesc(ws, io, entry, DecodeCp1252(line.data(), line.size()), ++lineNo);
        }
        ws.trackers.DescEnded = false;
        lineNo = 0;
        LineStream::Line cmpLine;
        QByteArray start;
        while (!ws.trackers.DescEnded && cmp.Next(cmpLine)) {
            b.last = cmpLine;
            const qint64 next = cmp.Pos();
            cmp.Bytes(cmpLine.at, qMin<qint64>(cmpLine.size, 16), start);
            cmp.Seek(next);
            TrackFrmDesc(ws, io, entry, DecodeCp1252(start.constData(), start.size()), ++lineNo);
        }
        ws.trackers.DescEnded = false;
    }

    // The declarations: from the first line (modules, classes) or after the form description, up
    // to the source's first procedure header.
    bool CmpDecl() {
        const QString up = source.toUpper();
        src.Rewind();
        cmp.Seek(0);
        SourceCursor a{src, {}};
        CompareCursor b{cmp, {}, {}};
        if (IsControlPath(source) || (!up.contains(QLatin1String(".BAS")) && !up.contains(QLatin1String(".CLS"))))
            skipDescriptions(a, b);
        for (;;) {
            a.Read();
            b.Read();
            if (isHeaderBytes(a.last)) return false;
            if (b.Differs(a.last, false)) return true;
            if (a.AtEnd() || b.AtEnd()) return false;
        }
    }

    bool EntryChanged(const QString& text) {
        return text == kDeclarationsEntry ? CmpDecl() : CmpProc(text, ProcEndLine(text));
    }

    // Takes the source (already read, or read now from onDisk) and opens the compare file at cmpPath,
    // for the comparison of the entries the state was made for; else says which could not be read.
    enum class Opened { Both, NoSource, NoCompare };
    Opened Open(const QString& onDisk, const QString& cmpPath, SourceFile* read = nullptr) {
        if (read) src = std::move(*read);
        else if (onDisk.isEmpty() || !src.Open(onDisk)) return Opened::NoSource;
        if (cmpPath.isEmpty() || !cmp.Open(cmpPath)) return Opened::NoCompare;
        FindInSource();
        FindInCompare();
        return Opened::Both;
    }
};

// The Objects button follows the rule of the file list click: on for forms, class modules and controls.
ScanResult endScan(UserIo& io, const QString& source, int changed) {
    io.SetBusy(false);
    const QString up = source.toUpper();
    return {true, changed,
            up.contains(QLatin1String(".FRM")) || up.contains(QLatin1String(".CLS")) || IsControlPath(source)};
}

// What a comparison of several files looks up, made once for all of them.
struct Lookup {
    ProjectFiles files;
    CompareNames names;
    explicit Lookup(const Workspace& ws) : files(ws.project, ws.curDir), names(files) {}
    QString CmpPathOf(const QString& entry) const { return files.Resolve(names.FileName(entry)); }
};

FileChanges compareEntryFile(Workspace& ws, UserIo& io, const QString& entry, const Lookup& lookup) {
    FileChanges result;
    result.file = entry.toLower();
    const QString cmpPath = lookup.CmpPathOf(entry);
    if (cmpPath.isEmpty()) return result;

    // The procedure list a click on the file would show, as the file lists it.
    const QString path = lookup.files.Find(entry);
    const QString onDisk = path.isEmpty() ? QString() : lookup.files.Resolve(path);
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
    result.procList = procs.items;

    // The comparison reads the same bytes the list was made from.
    ScanState st(ws, io, result.procList);
    st.entry = entry;
    st.source = path;
    switch (st.Open(onDisk, cmpPath, &file)) {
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

}  // namespace

ScanResult ScanChanges(Workspace& ws, UserIo& io) {
    const QString entry = ws.SelectedFileEntry();
    const Lookup lookup(ws);
    const QString cmpPath = lookup.CmpPathOf(entry);
    if (cmpPath.isEmpty()) return {};

    io.SetBusy(true);
    bool noChanges = true;
    int changed = 0;

    // The list may be another one by the time events have run; the scan stays with its own.
    const int listIndex = ws.CurList;
    ScanState st(ws, io, ws.pages[listIndex].lstProcFunc.items);
    st.entry = entry;
    st.source = lookup.files.Find(entry);
    switch (st.Open(st.source.isEmpty() ? QString() : lookup.files.Resolve(st.source), cmpPath)) {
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
    return compareEntryFile(ws, io, entry, Lookup(ws));
}

QList<FileChanges> ScanProjectChanges(Workspace& ws, UserIo& io) {
    QList<FileChanges> files;
    QSet<QString> seen;
    ws.trackers.PrtCancel = false;
    ws.jobRunning = true;
    io.SetBusy(true);
    // The project's list as it was when the scan began: events may run a command that reads another.
    const QStringList entries = ws.project.ProjectFileList;
    // Names and compare files looked up in tables made once for the whole scan.
    const Lookup lookup(ws);
    for (const QString& entry : entries) {
        if (ws.trackers.PrtCancel) break;
        // A file the project names twice is one file.
        if (seen.contains(entry.toLower())) continue;
        seen.insert(entry.toLower());
        io.ShowStatus(1, QStringLiteral("Scanning : ") + entry.toLower());
        files << compareEntryFile(ws, io, entry, lookup);
        io.ProcessEvents();
    }
    io.SetBusy(false);
    ws.jobRunning = false;
    return files;
}

}  // namespace v32
