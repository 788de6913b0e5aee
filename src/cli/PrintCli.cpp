// The batch front end's print command: the project opened, the file and entries chosen, then the
// Print command on the job of the kind asked for, its confirmation answered Yes.
#include "cli/PrintCli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include "cli/CliIo.h"
#include "common/NativeName.h"
#include "common/ReplacingFile.h"
#include "print/JobKinds.h"
#include "print/PainterSurface.h"
#include "print/PrintConfirmation.h"
#include "print/PrintTarget.h"
#include "print/RecordingSurface.h"
#include "session/Browsing.h"
#include "session/ChangesPacket.h"
#include "session/Printing.h"
#include "session/Session.h"

namespace v32 {

namespace {
const char* kShape =
    "PROJECT --mode code|index|project|objects|book|changes [--file FILE] [--entry ENTRY]... [--all] [--continuous] "
    "[--line-numbers] [--bold-keywords] [--two-up] [--duplex] (--output OUT.pdf | --output OUT.json | --printer NAME)";

struct PrintArgs {
    QString project, mode, file, output, printer;
    QStringList entries;
    bool all = false, continuous = false, lineNumbers = false, boldKeywords = false;
    bool twoUp = false, duplex = false;
};

std::optional<CliFailure> usage(const QString& why) {
    return CliFailure{2, QStringLiteral("%1\nusage: varnel32-cli print %2").arg(why, QLatin1String(kShape))};
}

// The text after the last "." of the name's last part, in lower case. Worked on the text alone: the
// name may hold bytes that are not UTF-8 (common/NativeName.h), which a file-system call would alter.
QString suffixOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString absolutePath(const QString& path) {
    if (path.isEmpty() || path.startsWith(QLatin1Char('/'))) return path;
    return DecodeNativeName(QFile::encodeName(QDir::currentPath())) + QLatin1Char('/') + path;
}

std::optional<CliFailure> parse(const QStringList& args, PrintArgs& a) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& into) -> bool {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        if (arg == QLatin1String("--mode")) {
            if (!value(a.mode)) return usage(QStringLiteral("--mode needs a value"));
        } else if (arg == QLatin1String("--file")) {
            if (!value(a.file)) return usage(QStringLiteral("--file needs a value"));
        } else if (arg == QLatin1String("--entry")) {
            QString e;
            if (!value(e)) return usage(QStringLiteral("--entry needs a value"));
            a.entries << e;
        } else if (arg == QLatin1String("--output")) {
            if (!value(a.output)) return usage(QStringLiteral("--output needs a value"));
        } else if (arg == QLatin1String("--printer")) {
            if (!value(a.printer)) return usage(QStringLiteral("--printer needs a value"));
        } else if (arg == QLatin1String("--all")) {
            a.all = true;
        } else if (arg == QLatin1String("--continuous")) {
            a.continuous = true;
        } else if (arg == QLatin1String("--line-numbers")) {
            a.lineNumbers = true;
        } else if (arg == QLatin1String("--bold-keywords")) {
            a.boldKeywords = true;
        } else if (arg == QLatin1String("--two-up")) {
            a.twoUp = true;
        } else if (arg == QLatin1String("--duplex")) {
            a.duplex = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("unknown option %1").arg(arg));
        } else if (a.project.isEmpty()) {
            a.project = arg;
        } else {
            return usage(QStringLiteral("unexpected argument %1").arg(arg));
        }
    }
    if (a.project.isEmpty()) return usage(QStringLiteral("no project given"));
    if (!JobKindByName(a.mode)) return usage(QStringLiteral("--mode takes code, index, project, objects, book or changes"));
    // The packet chooses its files and entries itself.
    if (*JobKindByName(a.mode) == JobKind::Changes && (!a.file.isEmpty() || !a.entries.isEmpty() || a.all))
        return usage(QStringLiteral("--mode changes takes no --file, --entry or --all"));
    if (a.output.isEmpty() == a.printer.isEmpty()) return usage(QStringLiteral("give one of --output or --printer"));
    const QString suffix = suffixOf(a.output);
    if (!a.output.isEmpty() && suffix != QLatin1String("pdf") && suffix != QLatin1String("json"))
        return usage(QStringLiteral("--output names a .pdf or a .json file"));
    return std::nullopt;
}

// The files that have changed entries, each with them in list order.
QJsonArray changesJson(const QList<FileChanges>& files) {
    QJsonArray out;
    for (const FileChanges& f : files)
        if (!f.entries.isEmpty()) {
            QJsonArray entries;
            for (const QString& entry : f.entries) entries.append(entry);
            out.append(QJsonObject{{"file", f.file}, {"entries", entries}});
        }
    return out;
}

}  // namespace

std::optional<CliFailure> RunPrint(Session& s, CliIo& io, const QStringList& args, QJsonObject& out) {
    PrintArgs a;
    if (auto f = parse(args, a)) return f;
    if (auto f = OpenProjectForCli(s, a.project)) return f;
    const JobKind kind = *JobKindByName(a.mode);
    if (!a.file.isEmpty())
        if (auto f = ChooseFileForCli(s, a.file)) return f;

    for (const QString& entry : std::as_const(a.entries))
        if (auto f = ChooseEntryForCli(s, entry)) return f;
    if (a.all) SelectAll(s);

    // What the window offers: Objects only for a form or class file that has been chosen, Project and
    // Index only on the Project page.
    if (kind != JobKind::Code && !CommandEnabled(s, KindCommand(kind), Place::Toolbar))
        return usage(QStringLiteral("--mode %1 needs --file naming a form or class file").arg(a.mode));
    // For this run only: the switches are not written to the store.
    if (a.continuous) s.printSettings.PrntContinuous = true;
    if (a.lineNumbers) s.printSettings.PrntLineNumbers = true;
    if (a.boldKeywords) s.printSettings.PrntBoldKeywords = true;

    const bool record = suffixOf(a.output) == QLatin1String("json");
    const QString output = absolutePath(a.output);
    int pagesPerSheet = 1;
    SurfaceOpener open = [&](JobKind jobKind, QString* error) -> std::unique_ptr<PrinterSurface> {
        // Pages a sheet as Print Setup keeps them, unless the command line asks for two.
        pagesPerSheet = a.twoUp ? 2 : LoadPrintSetup(s.store).pagesPerSheet;
        if (record) {
            // Checked before the job, as a PDF is: a job must not fail only at its end.
            QString why;
            if (!CanReplace(output, LinkPolicy::Follow, &why)) {
                *error = QStringLiteral("%1 cannot be written: %2").arg(DisplayName(output), why);
                return nullptr;
            }
            auto surface = std::make_unique<RecordingSurface>(output);
            surface->SetPagesPerSheet(pagesPerSheet);
            surface->SetTwoSided(a.duplex);
            return surface;
        }
        // Paper and title as Print Setup gives them; the destination is the command line's. (A record
        // asks nothing of the printers: its page is fixed.)
        JobTarget target = ResolveJobTarget(s.store, s.ws, jobKind);
        target.page.pagesPerSheet = pagesPerSheet;
        target.printer = a.printer;
        target.pdfPath = output;
        target.pdfInProject = false;  // the user named it
        // Print Setup's sides are a printer's; a PDF is bound two-sided only when asked, and then
        // always at the side, turned over the edge that keeps the binding there.
        if (a.duplex) target.page.duplex = target.page.landscape ? Duplex::ShortSide : Duplex::LongSide;
        else if (target.printer.isEmpty()) target.page.duplex = Duplex::None;
        return OpenTargetSurface(target, error);
    };

    io.AnswerNextWith(Question::PrintConfirmation, Answer::Yes);
    PrintCommandResult r;
    bool nothingChanged = false;
    bool noCompareFiles = false;
    if (kind == JobKind::Changes) {
        const ChangesCommandResult changes = PrintChanges(s, open);
        out.insert("changes", changesJson(changes.files));
        nothingChanged = !changes.changed;
        noCompareFiles = changes.noCompareFiles;
        r = changes.print;
    } else {
        const JobChoice choice = kind == JobKind::Book
                                     ? BookJobChoice(s)
                                     : JobChoice{kind, kind == JobKind::Code && s.printSettings.PrntContinuous};
        r = PrintCommand(s, choice, open);
    }
    QString confirmation = r.confirmation;
    out.insert("confirmation", confirmation.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    out.insert("output", r.job.output);
    out.insert("pages", r.job.pages);
    out.insert("PageCount", r.job.PageCount);
    if (pagesPerSheet > 1) out.insert("sheets", r.job.sheets);
    // Nothing changed: nothing was asked or printed, and that is no failure. Nothing to compare with
    // is said on standard error too (the exit status stays 0), as the window says it in its status bar.
    if (noCompareFiles) return CliFailure{0, kNoCompareFilesText};
    if (nothingChanged) return std::nullopt;
    // One line on standard error, with the reason the Print Error box gives.
    auto failure = [](QString why) {
        why = why.simplified();
        if (!why.endsWith(QLatin1Char('.'))) why += QLatin1Char('.');
        return CliFailure{1, QStringLiteral("Nothing was printed: ") + why};
    };
    if (!r.ran) return failure(r.error.isEmpty() ? QStringLiteral("the output could not be opened") : r.error);
    if (r.job.failed) return failure(r.job.error);
    if (r.job.discarded) return CliFailure{1, QStringLiteral("Nothing was printed: the job was cancelled.")};
    // Its pages were written, with the header and footer only; the file itself was not printed.
    if (!r.job.unreadable.isEmpty()) return CliFailure{1, r.job.unreadable};
    // Delivered without an extra (the PDF's outline): said on standard error, the job succeeded.
    if (!r.job.warning.isEmpty()) return CliFailure{0, r.job.warning};
    return std::nullopt;
}

}  // namespace v32
