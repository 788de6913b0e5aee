#include "cli/Commands.h"

#include "cli/CliIo.h"
#include "cli/PrintCli.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include "common/Shell.h"
#include "common/Workspace.h"
#include "compare/ChangeScan.h"
#include "compare/CompareFiles.h"
#include "project/Browser.h"
#include "project/OpenProject.h"
#include "scan/CodeView.h"
#include "scan/ProcLists.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
QJsonArray toJson(const QStringList& list) { return QJsonArray::fromStringList(list); }

std::optional<CliFailure> usage(const QString& text) { return CliFailure{2, text}; }

QString joinLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    return text;
}

}  // namespace

std::optional<CliFailure> OpenProjectForCli(Workspace& ws, const QString& project) {
    // The file dialog hands over a full path; so does the batch front end.
    const QString path = QFileInfo(project).absoluteFilePath();
    if (!OpenProject(ws, path)) return CliFailure{1, QStringLiteral("cannot open project: %1").arg(project)};
    return std::nullopt;
}

std::optional<CliFailure> ClickEntryForCli(Workspace& ws, const QString& entry) {
    ListState& procs = ws.pages[ws.CurList].lstProcFunc;
    const int index = int(procs.items.indexOf(entry));
    if (index < 0) return CliFailure{1, QStringLiteral("no such entry in the procedure list: %1").arg(entry)};
    // A click in the procedure list toggles the entry on and makes it current.
    procs.current = index;
    procs.SetSelected(index, true);
    ProcListClick(ws);
    return std::nullopt;
}

std::optional<CliFailure> ClickFileForCli(Workspace& ws, const QString& file) {
    for (int p = 0; p < 3 && p + 2 <= ws.tabs.size(); ++p) {
        ListState& files = ws.pages[p].lstFrmBasCls;
        for (int i = 0; i < files.count(); ++i) {
            if (files.items[i].compare(file, Qt::CaseInsensitive) != 0) continue;
            TabClick(ws, p + 2);
            files.SelectOnly(i);
            ListProcs(ws, p);
            return std::nullopt;
        }
    }
    return CliFailure{1, QStringLiteral("no such file in the project's file lists: %1").arg(file)};
}

namespace {

QJsonObject projectFields(const Workspace& ws) {
    const ProjectModel& m = ws.project;
    QJsonArray lines;
    for (int i = 0; i < ws.lstProject.count(); ++i)
        lines.append(QJsonObject{{"text", ws.lstProject.items[i]}, {"marked", ws.lstProject.selected[i]}});
    QJsonArray tabs;
    for (int t = 1; t < ws.tabs.size() && t <= 3; ++t) {
        const KindPage& page = ws.pages[t - 1];
        tabs.append(QJsonObject{{"caption", ws.tabs[t]},
                                {"label", page.kindLabel},
                                {"count", page.lblProjNum.toInt()},
                                {"files", toJson(page.lstFrmBasCls.items)}});
    }
    QJsonArray recent;
    for (const QString& item : ws.menu.mnuFileArray) recent.append(item);
    return QJsonObject{{"ProjPath", m.ProjPath},
                       {"ProjDir", m.ProjDir},
                       {"ProjVer", m.ProjVer},
                       {"FileCount", m.FileCount},
                       {"FrmCount", m.FrmCount},
                       {"BasCount", m.BasCount},
                       {"ClsCount", m.ClsCount},
                       {"KindPattern", m.KindPattern},
                       {"MissingCount", m.MissingCount},
                       {"CompareOK", m.CompareOK},
                       {"ProjectFileList", toJson(m.ProjectFileList)},
                       {"lines", lines},
                       {"tabs", tabs},
                       {"recent", recent}};
}

std::optional<CliFailure> needArgs(const QString& command, const QStringList& args, int n, const char* shape) {
    if (args.size() != n) return usage(QStringLiteral("usage: varnel32-cli %1 %2").arg(command, QLatin1String(shape)));
    return std::nullopt;
}
}  // namespace

std::optional<CliFailure> RunCommand(Workspace& ws, CliIo& io, const QString& command, const QStringList& args,
                                     QJsonObject& out) {
    if (command == QLatin1String("settings")) {
        if (auto f = needArgs(command, args, 0, "")) return f;
        LoadPrintSettings(ws.store, ws.printSettings);
        for (const auto& [name, value] : PrintSettingsFields(ws.printSettings)) out.insert(name, QJsonValue::fromVariant(value));
        return std::nullopt;
    }
    if (command == QLatin1String("project")) {
        if (auto f = needArgs(command, args, 1, "PROJECT")) return f;
        if (auto f = OpenProjectForCli(ws, args[0])) return f;
        out = projectFields(ws);
        return std::nullopt;
    }

    static const QStringList fileCommands{"procs", "view", "scan", "update"};
    if (!fileCommands.contains(command)) {
        if (command == QLatin1String("print")) return RunPrint(ws, io, args, out);
        return usage(QStringLiteral("unknown command: %1").arg(command));
    }
    if (command == QLatin1String("view")) {
        if (auto f = needArgs(command, args, 3, "PROJECT FILE ENTRY")) return f;
    } else if (auto f = needArgs(command, args, 2, "PROJECT FILE")) {
        return f;
    }
    if (auto f = OpenProjectForCli(ws, args[0])) return f;
    if (auto f = ClickFileForCli(ws, args[1])) return f;
    KindPage& page = ws.pages[ws.CurList];
    ListState& procs = page.lstProcFunc;

    if (command == QLatin1String("procs")) {
        out.insert("entries", toJson(procs.items));
        out.insert("Proc", page.lblProjProc.toInt());
        out.insert("Func", page.lblProjFunc.toInt());
        out.insert("Prop", page.lblProjProp.toInt());
    } else if (command == QLatin1String("view")) {
        if (auto f = ClickEntryForCli(ws, args[2])) return f;
        const CodeView view = ActivateCodeViewer(ws);
        out.insert("text", joinLines(view.text));
        out.insert("LineCount", view.LineCount);
        out.insert("panel1", view.panel1);
        out.insert("panel2", view.panel2);
    } else if (command == QLatin1String("scan")) {
        ScanChanges(ws);
        out.insert("changed", toJson(procs.SelectedItems()));
    } else {
        const CmpUpdate result = UpdateCmpFile(ws);
        out.insert("updated", result == CmpUpdate::Written);
        if (result == CmpUpdate::Failed) {
            const QJsonArray& messages = io.messages();
            const QString why = messages.isEmpty() ? QString() : messages.last().toObject().value("text").toString();
            return CliFailure{1, why.isEmpty() ? QStringLiteral("the compare file could not be written") : why};
        }
    }
    return std::nullopt;
}

}  // namespace v32
