#pragma once
// What the fuzz entries share: a user who answers every question, a scratch folder per run, a
// workspace over a settings file in it, and ways to cut one input into parts.
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/UserIo.h"
#include "session/Session.h"
#include "settings/SettingsStore.h"

namespace v32fuzz {

// Answers every question with Yes (so the paths that write are taken) and counts the questions.
class YesIo : public v32::UserIo {
public:
    v32::Answer Ask(const v32::Message& m) override {
        ++asked;
        return m.buttons == v32::Buttons::OK ? v32::Answer::OK : v32::Answer::Yes;
    }
    void Beep() override {}
    void ProcessEvents() override {}
    void SetBusy(bool) override {}
    void ShowStatus(int panel, const QString& text) override {
        if (panel == 1) panel1 = text;
    }
    int asked = 0;
    QString panel1;  // status panel 1 as last shown
};

// An empty folder named name under this process's scratch folder, emptied first; the scratch
// folder goes when the process ends.
QString FreshFolder(const QString& name);

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
// Every file under folder (paths relative to it), sorted.
QStringList FilesUnder(const QString& folder);

// A session whose settings file lies in folder (written only when a command writes a setting); ws
// is its workspace.
struct FuzzWorkspace {
    explicit FuzzWorkspace(const QString& folder);
    v32::SettingsStore store;
    YesIo io;
    v32::Session session;
    v32::Workspace& ws = session.ws;
};

// Lists entry in the project and, selected, in the file list at position p, with that page on show,
// as a click in the file list leaves it.
void SelectFile(v32::Workspace& ws, int p, const QString& entry);

// The part of input before the first sep, and the part after it (empty when there is no sep).
std::pair<QByteArray, QByteArray> SplitAt(const QByteArray& input, const QByteArray& sep);

}  // namespace v32fuzz
