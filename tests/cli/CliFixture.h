#pragma once
// Runs the real varnel32-cli and parses its answer; a small project as it comes from Windows.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "TestSupport.h"

namespace v32test {

struct CliRun {
    int exitCode = -1;
    QJsonObject json;
    QString err;
};

inline CliRun runCli(const QStringList& args) {
    QProcess p;
    p.start(qEnvironmentVariable("VARNEL32_CLI"), args);
    CliRun r;
    if (!p.waitForFinished(60000)) return r;
    r.exitCode = p.exitCode();
    r.json = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A small project as it comes from Windows: CR LF, names whose case differs from the disk.
struct Fixture {
    TempDir dir;
    QString settings = dir.file("settings.ini");
    QString project;
    Fixture() {
        project = dir.write("Demo.vbp", crlf({"Type=Exe", "Form=frmMain.frm", "Module=modUtil; MODUTIL.BAS",
                                             "Class=clsData; clsData.cls", "Module=Gone; gone.bas",
                                             "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX",
                                             "VersionCompatible32=\"0\""}));
        dir.write("FRMMAIN.FRM", crlf({"VERSION 5.00", "Begin VB.Form frmMain", "   Caption = \"Main\"",
                                      "   Begin VB.CommandButton cmdGo", "   End", "End",
                                      "Attribute VB_Name = \"frmMain\"", "Option Explicit", "",
                                      "Private Sub cmdGo_Click ()", "    Total 1", "End Sub", "",
                                      "Private Function Total (a As Integer) As Long", "    Total = a + 1",
                                      "End Function"}));
        dir.write("modutil.bas", crlf({"Attribute VB_Name = \"modUtil\"", "Public Counter As Long", "",
                                      "Sub Main ()", "    Counter = 0", "End Sub"}));
        dir.write("clsData.cls", crlf({"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1", "END",
                                      "Attribute VB_Name = \"clsData\"", "Private mName As String", "",
                                      "Public Property Get Name () As String", "    Name = mName",
                                      "End Property"}));
    }
    QStringList base(const char* answer = "no") const { return {"--settings", settings, "--answer", answer}; }
};

// A JSON record written by a print job; empty when it cannot be read.
inline QJsonObject readJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The texts drawn on a page of a record, in the order drawn.
inline QStringList textsOf(const QJsonObject& page) {
    QStringList out;
    for (const auto& v : page["items"].toArray())
        if (v.toObject()["kind"] == "text") out << v.toObject()["text"].toString();
    return out;
}

}  // namespace v32test
