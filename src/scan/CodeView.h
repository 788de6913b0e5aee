#pragma once
// What the Code Viewer shows: the current procedure of the current file, or its declarations.
#include <QString>

namespace v32 {

struct Workspace;
class UserIo;

struct CodeView {
    QString text;       // lines joined by "\r\n"; the first line is the title
    int LineCount = 0;
    QString panel1;     // the entry shown
    QString panel2;     // "Lines: " and the count
};

// io answers the question a form file without a version line raises.
CodeView ShowDecl(Workspace& ws, UserIo& io);
CodeView ShowProc(Workspace& ws, const QString& entry);
// Activation of the viewer: fills it from the current entry of the current procedure list.
CodeView ActivateCodeViewer(Workspace& ws, UserIo& io);

}  // namespace v32
