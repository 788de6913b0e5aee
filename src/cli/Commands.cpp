/*
 * Runs one batch command against a session and fills a JSON object with its result. RunCommand
 * checks the command's name and argument count, then opens the project, chooses the file and calls
 * the session function for the command; settings needs no project, and print goes whole to
 * RunPrint, which shares the opening and choosing helpers. A helper returns nothing on success or
 * a CliFailure, which is passed straight up. The session carries the state between steps, so
 * project, file and entry must be chosen in that order.
 */
#include "cli/Commands.h"

#include "cli/CliIo.h"
#include "cli/PrintCli.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include "session/Browsing.h"
#include "session/Comparing.h"
#include "session/Opening.h"
#include "session/Session.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
QJsonArray toJson(const QStringList& list) { return QJsonArray::fromStringList(list); }
QJsonArray toJson(const EntryList& list) {
    QJsonArray out;
    for (const QString& entry : list) out.append(entry);
    return out;
}

// Exit code 2 makes main add its general usage text after this message.
std::optional<CliFailure> usage(const QString& text) { return CliFailure{2, text}; }

// Turns CRLF and lone CR into LF, so "a\r\nb\rc" gives three lines; CRLF must go first or it would
// count twice.
QString joinLines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    return text;
}

}  // namespace

std::optional<CliFailure> OpenProjectForCli(Session& s, const QString& project) {
    // The file dialog hands over a full path; so does the batch front end.
    const QString path = QFileInfo(project).absoluteFilePath();
    if (OpenProject(s, path) == Opened::Yes) return std::nullopt;
    // The reason goes with it, as the window's message gives it; the record shows that message.
    QString message = QStringLiteral("cannot open project: %1").arg(project);
    if (!s.openFailure.isEmpty()) message += QStringLiteral(": ") + s.openFailure;
    // The true flag makes main print the JSON record although the command has filled in no field
    // yet.
    return CliFailure{1, message, true};
}

std::optional<CliFailure> ChooseEntryForCli(Session& s, const QString& entry) {
    if (!ChooseEntry(s, entry)) return CliFailure{1, QStringLiteral("no such entry in the procedure list: %1").arg(entry)};
    return std::nullopt;
}

std::optional<CliFailure> ChooseFileForCli(Session& s, const QString& file) {
    if (!ChooseFile(s, file)) return CliFailure{1, QStringLiteral("no such file in the project's file lists: %1").arg(file)};
    return std::nullopt;
}

namespace {

QJsonObject projectFields(const Session& s) {
    const Workspace& ws = s.ws;
    const ProjectModel& m = ws.project;
    QJsonArray lines;
    // items and selected are parallel: one index reads a line and its mark, so both must have the
    // same length.
    for (int i = 0; i < ws.lstProject.count(); ++i)
        lines.append(QJsonObject{{"text", ws.lstProject.items[i]}, {"marked", ws.lstProject.selected[i]}});
    QJsonArray tabs;
    for (const KindPage& page : ws.pages) {
        // A page without a kind has no caption or label to look up, and kind is dereferenced
        // below.
        if (!page.kind) continue;
        tabs.append(QJsonObject{{"caption", KindCaption(*page.kind)},
                                {"label", KindLabel(*page.kind)},
                                {"count", page.fileCount},
                                {"files", toJson(page.lstFrmBasCls.items)}});
    }
    QJsonArray recent;
    for (const QString& item : s.recent) recent.append(item);
    return QJsonObject{{"ProjPath", m.ProjPath},
                       {"ProjDir", m.ProjDir},
                       {"ProjVer", m.ProjVer},
                       {"FileCount", m.FileCount},
                       {"FrmCount", m.FrmCount},
                       {"BasCount", m.BasCount},
                       {"ClsCount", m.ClsCount},
                       {"CtlCount", m.CtlCount},
                       {"KindPattern", m.KindPattern},
                       {"MissingCount", m.MissingCount},
                       {"CompareOK", m.CompareOK},
                       {"ProjectFileList", toJson(m.ProjectFileList)},
                       {"lines", lines},
                       {"tabs", tabs},
                       {"recent", recent}};
}

// Extra arguments are refused as well as missing ones: view with two arguments gives "usage:
// varnel32-cli view PROJECT FILE ENTRY" and exit code 2.
std::optional<CliFailure> needArgs(const QString& command, const QStringList& args, int n, const char* shape) {
    if (args.size() != n) return usage(QStringLiteral("usage: varnel32-cli %1 %2").arg(command, QLatin1String(shape)));
    return std::nullopt;
}
}  // namespace

std::optional<CliFailure> RunCommand(Session& s, CliIo& io, const QString& command, const QStringList& args,
                                     QJsonObject& out) {
    if (command == QLatin1String("settings")) {
        if (auto f = needArgs(command, args, 0, "")) return f;
        LoadPrintSettings(s.store, s.printSettings);
        for (const auto& [name, value] : PrintSettingsFields(s.printSettings)) out.insert(name, QJsonValue::fromVariant(value));
        return std::nullopt;
    }
    if (command == QLatin1String("project")) {
        if (auto f = needArgs(command, args, 1, "PROJECT")) return f;
        if (auto f = OpenProjectForCli(s, args[0])) return f;
        out = projectFields(s);
        return std::nullopt;
    }

    static const QStringList fileCommands{"procs", "view", "scan", "update"};
    // The name is checked before a project is opened, so a mistyped command fails without changing
    // the session.
    if (!fileCommands.contains(command)) {
        if (command == QLatin1String("print")) return RunPrint(s, io, args, out);
        return usage(QStringLiteral("unknown command: %1").arg(command));
    }
    if (command == QLatin1String("view")) {
        if (auto f = needArgs(command, args, 3, "PROJECT FILE ENTRY")) return f;
    } else if (auto f = needArgs(command, args, 2, "PROJECT FILE")) {
        return f;
    }
    if (auto f = OpenProjectForCli(s, args[0])) return f;
    if (auto f = ChooseFileForCli(s, args[1])) return f;
    // Read only after the file is chosen, since CurList picks the page; as references, page and
    // procs also show what the calls below change in the list.
    const KindPage& page = s.ws.pages[s.ws.CurList];
    const ListState& procs = page.lstProcFunc;

    if (command == QLatin1String("procs")) {
        // Counts that are not set are reported as zeros.
        const ProcCounts counts = page.counts.value_or(ProcCounts{});
        out.insert("entries", toJson(procs.items));
        out.insert("Proc", counts.subs);
        out.insert("Func", counts.functions);
        out.insert("Prop", counts.properties);
    } else if (command == QLatin1String("view")) {
        // ViewCode is given only the session, so the entry has to be chosen there first.
        if (auto f = ChooseEntryForCli(s, args[2])) return f;
        const CodeView view = ViewCode(s);
        out.insert("text", joinLines(view.text));
        out.insert("LineCount", view.LineCount);
        out.insert("panel1", view.panel1);
        out.insert("panel2", view.panel2);
    } else if (command == QLatin1String("scan")) {
        Scan(s);
        // The scan's result is read from the list's selection, so nothing may alter the selection
        // between these two calls.
        out.insert("changed", toJson(procs.SelectedItems()));
    } else {
        const CmpUpdateResult result = UpdateCompareFiles(s);
        // Inserted before the failure check, so out is not empty and main prints the record, with
        // updated false, ahead of the error line. An outcome that is neither Written nor Failed
        // also gives false, but the command succeeds.
        out.insert("updated", result.outcome == CmpUpdate::Written);
        if (result.outcome == CmpUpdate::Failed)
            return CliFailure{1, result.error.isEmpty() ? QStringLiteral("the compare file could not be written")
                                                       : joinLines(result.error)};
    }
    return std::nullopt;
}

}  // namespace v32
