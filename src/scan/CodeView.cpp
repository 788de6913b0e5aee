/*
 * Builds the viewer's text by reading the selected file afresh on each call. ActivateCodeViewer
 * takes the current entry of the current page and passes it to ShowDecl, which gathers lines up to
 * the first procedure header, or to ShowProc, which finds the entry's header and copies through
 * its end line. A file or procedure that is not found gives a notice under the title, with a line
 * count of 0.
 */
#include "scan/CodeView.h"

#include "model/Workspace.h"
#include "scan/FrmDescTracker.h"
#include "scan/ProcRecognition.h"
#include "scan/SelectedFile.h"
#include "common/HiddenCharacters.h"
#include "common/SourceReader.h"

namespace v32 {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void setLinesText(CodeView& v) { v.panel2 = QStringLiteral("Lines:  ") + QString::number(v.LineCount); }

CodeView notice(const QString& title, const QString& text) {
    CodeView v;
    v.text = title + kCrLf + text;
    setLinesText(v);
    return v;
}

const QString kNoFile = QStringLiteral("File could not be found.");
}  // namespace

CodeView ShowDecl(Workspace& ws, UserIo& io) {
    const QString title = QStringLiteral("(Declarations)");
    SourceFile file;
    QString path;
    if (!OpenSelFile(ws, file, path)) return notice(title, kNoFile);

    CodeView v;
    v.text = title;
    const QString up = path.toUpper();
    // ".BAS" and ".CLS" are looked for anywhere in the path, so the control test comes first:
    // "a.bas\b.ctl" still has its description skipped.
    if (IsControlPath(path) || (!up.contains(QLatin1String(".BAS")) && !up.contains(QLatin1String(".CLS"))))
        SkipFrmDesc(ws, io, file);

    QString line;
    while (file.ReadLine(line)) {
        if (IsProcHeader(line)) break;
        v.text += kCrLf;
        v.text += WithVisibleControls(line);
        ++v.LineCount;
    }
    setLinesText(v);
    return v;
}

CodeView ShowProc(Workspace& ws, const QString& entry) {
    SourceFile file;
    QString path;
    if (!OpenSelFile(ws, file, path)) return notice(entry, kNoFile);
    const QString endLine = ProcEndLine(entry);

    QString line;
    bool found = false;
    // The procedure's own header, never a comment or a string that quotes it.
    while (!found && file.ReadLine(line)) found = IsHeaderOf(line, entry);
    if (!found)
        return notice(entry, QStringLiteral("This procedure is no longer in the file. "
                                            "Click the file in its list to list its procedures again."));

    CodeView v;
    v.text = WithVisibleControls(entry);
    // The title here is the header itself, so it counts, unlike the title in ShowDecl: a Sub with
    // two body lines and its End Sub gives 4.
    v.LineCount = 1;
    while (file.ReadLine(line)) {
        v.text += kCrLf;
        v.text += WithVisibleControls(line);
        ++v.LineCount;
        // endLine cannot be empty here, which would match at once, because IsHeaderOf accepts only
        // text of a known kind. An indented end line does not stop the copy; the end of the file
        // does.
        if (line.startsWith(endLine)) break;
    }
    setLinesText(v);
    return v;
}

CodeView ActivateCodeViewer(Workspace& ws, UserIo& io) {
    const QString entry = ws.pages[ws.CurList].lstProcFunc.CurrentText();
    CodeView v;
    if (entry.isEmpty()) {
        setLinesText(v);  // no procedure listed: an empty viewer
    } else if (entry == kDeclarationsEntry) {
        v = ShowDecl(ws, io);
    } else {
        v = ShowProc(ws, entry);
    }
    // Set last, since the assignments above replace the whole view.
    v.panel1 = entry;
    return v;
}

}  // namespace v32
