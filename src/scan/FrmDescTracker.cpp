#include "scan/FrmDescTracker.h"

#include "common/UserIo.h"
#include "model/Workspace.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {
// Prefix test on the upper-cased line. Only a to z are upper-cased, so no other character (such as
// a dotless i) can turn into one of the ASCII letters tested.
bool startsUpper(const QString& line, QLatin1StringView prefix) {
    if (line.size() < prefix.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char16_t c = line.at(i).unicode();
        if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
        if (c != char16_t(static_cast<unsigned char>(prefix.at(i).toLatin1()))) return false;
    }
    return true;
}

bool isFormEntry(const QString& entry) {
    const QString ext = entry.right(4).toUpper();
    return ext == QLatin1String(".FRM") || ext == QLatin1String(".FLD");
}

// Starts a tracker on line 1 of the file of the project entry.
void startDesc(const QString& entry, FrmDescState& st) {
    st.Depth = 0;
    st.control = IsControlPath(entry);
    st.InDesc = HasFrmDesc(entry);
}

// VB5 and VB6 write "VERSION 5.00" on a form's first line; they are as valid as VB4's.
bool isVersionLine(const QString& line) {
    return line.startsWith(QLatin1String("VERSION 4.00")) || line.startsWith(QLatin1String("VERSION 5.00")) ||
           line.startsWith(QLatin1String("VERSION 2.00"));
}

bool askValid(UserIo& io, const QString& text) {
    return io.Ask({.text = text,
                   .title = QStringLiteral("File Error"),
                   .buttons = Buttons::YesNo,
                   .icon = Icon::Question,
                   .defaultAnswer = Answer::Yes}) != Answer::No;
}

void countLevel(Workspace& ws, FrmDescState& st, const QString& line, int lineNo, bool exactEnd) {
    bool level = true;
    if (startsUpper(line, QLatin1StringView("BEGIN"))) ++st.Depth;
    else if (exactEnd ? line.startsWith(QLatin1String("End")) : startsUpper(line, QLatin1StringView("END")))
        --st.Depth;
    else level = false;
    // A control's Object lines before its Begin are part of the description; only the level lines
    // can close it. A first Begin left uncounted (the user went on past the warning) makes its End
    // the line that closes it.
    const bool closes = st.control ? level && st.Depth <= 0 : lineNo > 2 && st.Depth == 0;
    if (closes) {
        st.InDesc = false;
        ws.trackers.DescEnded = true;
    }
}
}  // namespace

// Controls, property pages, user documents and designers carry a description as forms do.
bool HasFrmDesc(const QString& entry) { return IsControlPath(entry) || isFormEntry(entry); }

void TrackFrmDesc(Workspace& ws, UserIo& io, const QString& line, int lineNo) {
    TrackFrmDesc(ws, io, ws.SelectedFileEntry(), line, lineNo);
}

void TrackFrmDesc(Workspace& ws, UserIo& io, const QString& entry, const QString& line, int lineNo) {
    FrmDescState& st = ws.trackers.view;
    if (lineNo == 1) {
        startDesc(entry, st);
        if (st.InDesc && !isVersionLine(line) &&
            !askValid(io, QStringLiteral("This may not be a valid VB3 or VB4  file."))) {
            ws.trackers.BlockDone = true;
            return;
        }
    }
    if (!st.InDesc) return;
    countLevel(ws, st, line, lineNo, false);
}

void TrackPrtFrmDesc(Workspace& ws, UserIo& io, const QString& line, int lineNo) {
    TrackPrtFrmDesc(ws, io, ws.SelectedFileEntry(), line, lineNo);
}

void TrackPrtFrmDesc(Workspace& ws, UserIo& io, const QString& entry, const QString& line, int lineNo) {
    FrmDescState& st = ws.trackers.print;
    if (lineNo == 1) {
        startDesc(entry, st);
        if (st.InDesc && !isVersionLine(line) && !startsUpper(line, QLatin1StringView("BEGIN")) &&
            !askValid(io, QStringLiteral("This may not be a valid VB3 or VB4 file."))) {
            if (ListState* procs = ws.ShownProcList())
                for (int i = 0; i < procs->count(); ++i) procs->SetSelected(i, false);
            ws.trackers.PrtCancel = true;
            ws.trackers.BlockDone = true;
            return;
        }
    }
    if (!st.InDesc) return;
    countLevel(ws, st, line, lineNo, true);
}

void SkipFrmDesc(Workspace& ws, UserIo& io, SourceFile& file) { SkipFrmDesc(ws, io, ws.SelectedFileEntry(), file); }

void SkipFrmDesc(Workspace& ws, UserIo& io, const QString& entry, SourceFile& file) {
    ws.trackers.DescEnded = false;
    int lineNo = 0;
    QString line;
    // Stops at the end of the file rather than reading past it (which would track the last line twice).
    while (!ws.trackers.DescEnded && file.ReadLine(line)) TrackFrmDesc(ws, io, entry, line, ++lineNo);
    ws.trackers.DescEnded = false;
}

}  // namespace v32
