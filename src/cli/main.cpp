// varnel32-cli: the engine of Varnel 32 without windows, for scripts. Output is JSON on standard
// output; errors are one line on standard error with a non-zero exit status.
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "common/Allocator.h"
#include "common/NativeName.h"
#include "print/PrintTarget.h"
#include "session/Session.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"

namespace {
const char* kUsage =
    "usage: varnel32-cli [--settings FILE] [--answer yes|no] [--date YYYY-MM-DD] COMMAND ARGS...\n"
    "commands: settings | project PROJECT | procs PROJECT FILE | view PROJECT FILE ENTRY |\n"
    "          scan PROJECT FILE | update PROJECT FILE |\n"
    "          print PROJECT --mode code|index|project|objects|book|changes [--file FILE] [--entry ENTRY]...\n"
    "                [--all] [--continuous] (--output OUT.pdf | --output OUT.json | --printer NAME)\n";

// Standard error carries the program's own messages and progress; Qt's chatter (such as a missing
// runtime folder) is not for the reader of a script's output. Fatal messages still end the program.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "varnel32-cli: %s\n", qPrintable(message));
        std::abort();
    }
}

// File names in a message go out as the bytes they are on disk, as other tools print them.
int fail(int code, const QString& message) {
    std::fprintf(stderr, "varnel32-cli: %s\n", v32::EncodeNativeName(message).constData());
    if (code == 2) std::fputs(kUsage, stderr);
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    v32::ReturnLargeBlocks();
    // Printing measures text with real fonts, which takes a GUI application; the batch front end never
    // shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Varnel32"));
    // Not app.arguments(): it turns bytes that are not UTF-8 into U+FFFD, and a file name given
    // with such bytes would be written under another name.
    QStringList args;
    for (int i = 1; i < argc; ++i) args << v32::DecodeNativeName(QByteArray(argv[i]));

    QString settingsPath = v32::SettingsStore::DefaultPath();
    bool answerYes = false;
    QDate footerDate;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (args.isEmpty()) return fail(2, QStringLiteral("%1 needs a value").arg(opt));
        const QString value = args.takeFirst();
        if (opt == QLatin1String("--settings")) {
            settingsPath = value;
        } else if (opt == QLatin1String("--answer")) {
            if (value != QLatin1String("yes") && value != QLatin1String("no"))
                return fail(2, QStringLiteral("--answer takes yes or no"));
            answerYes = value == QLatin1String("yes");
        } else if (opt == QLatin1String("--date")) {
            footerDate = QDate::fromString(value, Qt::ISODate);
            if (!footerDate.isValid()) return fail(2, QStringLiteral("--date takes YYYY-MM-DD"));
        } else {
            return fail(2, QStringLiteral("unknown option %1").arg(opt));
        }
    }
    if (args.isEmpty()) return fail(2, QStringLiteral("no command given"));
    const QString command = args.takeFirst();

    v32::SettingsStore store(settingsPath);
    v32::CliIo io(answerYes);
    v32::Session session(store, io);
    session.printDate = footerDate;
    // As the main window: load, then the first activation restores the switches and recent items and
    // tells what is wrong with the settings file (one that cannot be read leaves the defaults, as in
    // the window).
    v32::LoadMainWindow(session);
    v32::ActivateMainWindow(session);
    for (const QString& warning : v32::ReportSettingsWarnings(session, v32::DefaultPrintArea(store)))
        std::fprintf(stderr, "varnel32-cli: %s\n", v32::EncodeNativeName(warning).constData());

    QJsonObject out;
    const auto failure = v32::RunCommand(session, io, command, args, out);
    // A job that failed or printed nothing still reports what it asked and showed.
    if (failure && out.isEmpty() && !failure->withRecord) return fail(failure->exitCode, failure->message);
    out.insert("messages", io.messages());
    out.insert("status", QJsonArray{io.Status(1), io.Status(2)});
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
    if (failure) return fail(failure->exitCode, failure->message);
    return 0;
}
