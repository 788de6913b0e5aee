/*
 * Runs print jobs on a surface and handles what comes before and after them. PrintCommand loads
 * the settings, asks for confirmation, opens the surface and fits the settings to its paper before
 * it calls RunJob; RunCurrentJob does the same on a surface already open, without the question.
 * RunJob hands the request to PrtJob, then reports the outcome and updates the command state. It
 * takes s.printSettings as it finds them, so they must be loaded and fitted first. The helpers
 * that prepare a printer or offer a PDF path take the kind from CurrentJobChoice, as RunCurrentJob
 * does.
 */
#include "session/Printing.h"

#include "compare/CompareFiles.h"
#include "print/JobKinds.h"
#include "print/ModePrinters.h"
#include "print/PrintConfirmation.h"
#include "print/PrintSetupStore.h"
#include "print/PainterSurface.h"
#include "print/PrintTarget.h"
#include "session/Session.h"
#include "settings/SettingsCheck.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
// The code job's entries: the selected entries of the current procedure list, in list order.
EntryList chosenEntries(const Session& s) { return s.ws.pages[s.ws.CurList].lstProcFunc.SelectedItems(); }

}  // namespace

namespace {
const QString kPaperTooSmall =
    QStringLiteral("the paper is too small for the header, a line of text and the footer.");
}  // namespace

JobResult RunJob(Session& s, const JobChoice& choice, PrinterSurface& surface, const JobOptions& options) {
    // A paper that holds no line even at the default margins and sizes would come out as pages
    // without any text: the job is refused, as margins that leave no room are.
    if (!LeavesRoom(s.printSettings, {surface.ScaleWidth(), surface.ScaleHeight()})) {
        // This path returns before KindJobDone, so a group button that is down stays down and
        // Print keeps its state.
        JobResult refused;
        refused.failed = true;
        refused.error = kPaperTooSmall;
        refused.errorMessage = kPaperTooSmall;
        // The surface is already open here and PrtJob will not receive it, so the document is
        // aborted and ended on the spot.
        surface.AbortDoc();
        surface.EndDoc();
        if (!options.preview) {
            ShowPrintError(s.io, kPaperTooSmall);
        } else {
            s.io.Ask({.text = QStringLiteral("There is nothing to preview: ") + kPaperTooSmall,
                      .title = QStringLiteral("Print Preview"),
                      .buttons = Buttons::OK,
                      .icon = Icon::Exclamation,
                      .defaultAnswer = Answer::OK});
        }
        return refused;
    }
    JobRequest request;
    request.kind = choice.kind;
    // The choice carries only the wish; the row of the kind decides whether it counts.
    // BookJobChoice, for one, passes the switch on without asking the row.
    request.continuous =
        KindRow(choice.kind).continuous && choice.continuous;
    // The selection is read when the job runs, not when the choice was made; other kinds leave the
    // entries at their default.
    if (choice.kind == JobKind::Code) request.entries = chosenEntries(s);
    request.changes = choice.changes;
    request.date = s.printDate;
    const JobResult result = PrtJob(s.ws, s.io, s.printSettings, request, surface, options);
    // A preview leaves the window as it was.
    if (options.preview) return result;
    // This step comes before the result is looked at, so a project file, objects or index job that
    // failed or was discarded gives its button back too.
    KindJobDone(s.commands, choice.kind);
    if (result.failed) {
        ShowPrintError(s.io, result.errorMessage);
        return result;
    }
    // A warning does not end the run: the message about unreadable files or the compare file
    // update may still follow.
    if (!result.warning.isEmpty())
        s.io.Ask({.text = result.warning,
                  .title = QStringLiteral("Print Warning"),
                  .buttons = Buttons::OK,
                  .icon = Icon::Exclamation,
                  .defaultAnswer = Answer::OK});
    // A discarded job gets neither this message nor the compare file update below.
    if (!result.discarded && !result.unreadable.isEmpty()) {
        s.io.Ask({.text = result.unreadable + QStringLiteral("\rIts pages hold only the header and footer."),
                  .title = QStringLiteral("Print Error"),
                  .buttons = Buttons::OK,
                  .icon = Icon::Stop,
                  .defaultAnswer = Answer::OK});
        return result;  // a compare file is no copy of a file that cannot be read
    }
    // Only printed code may bring its compare file up to date.
    if (!result.discarded && KindRow(choice.kind).offersCompareUpdate && s.autoUpdate) UpdateCmpFile(s.ws, s.io);
    return result;
}

JobChoice CurrentJobChoice(const Session& s) {
    const bool groupDown = s.commands.down != JobKind::Code;
    // down only tells whether a button is down; the kind itself comes from lastChosen. With a
    // button down the choice is {lastChosen, false} whatever the switch says; with none down and
    // PrntContinuous on it is {Code, true}.
    return {groupDown ? s.commands.lastChosen : JobKind::Code, !groupDown && s.printSettings.PrntContinuous};
}

JobChoice BookJobChoice(const Session& s) { return {JobKind::Book, s.printSettings.PrntContinuous}; }

void ShowPrintError(UserIo& io, const QString& why) {
    io.Ask({.text = QStringLiteral("Nothing was printed: ") + why,
            .title = QStringLiteral("Print Error"),
            .buttons = Buttons::OK,
            .icon = Icon::Stop,
            .defaultAnswer = Answer::OK});
}

void CancelPrint(Session& s) { RequestCancelPrint(s.ws, s.io); }

JobResult RunCurrentJob(Session& s, PrinterSurface& surface, const JobOptions& options) {
    // Loading comes before fitting because FitToPage works on the session's own settings: each run
    // starts from the stored values, not from those fitted to an earlier paper.
    LoadPrintSettings(s.store, s.printSettings);
    FitToPage(s.printSettings, {surface.ScaleWidth(), surface.ScaleHeight()});
    return RunJob(s, CurrentJobChoice(s), surface, options);
}

PrintCommandResult PrintCommand(Session& s, const JobChoice& choice, const SurfaceOpener& open) {
    PrintCommandResult result;
    LoadPrintSettings(s.store, s.printSettings);
    // The text is built before any paper is known, so it shows settings that are not yet fitted.
    result.confirmation =
        PrintConfirmationText(choice.kind == JobKind::Book ? BookSettings(s.printSettings) : s.printSettings);
    result.answer = s.io.Ask({.text = result.confirmation,
                              .title = kPrintConfirmationTitle,
                              .buttons = Buttons::YesNoCancel,
                              .icon = Icon::Question,
                              .defaultAnswer = Answer::Yes,
                              .question = Question::PrintConfirmation});
    if (result.answer == Answer::Yes) {
        QString error;
        // Opened only after Yes, so No and Cancel start no document. When opening fails, ran stays
        // false and error holds the opener's reason.
        std::unique_ptr<PrinterSurface> surface = open(choice.kind, &error);
        if (!surface) {
            result.error = error;
            ShowPrintError(s.io, error);
        } else {
            // Margins and sizes that leave no room on this paper print at their defaults (the window
            // and varnel32-cli said so when they read the settings).
            FitToPage(s.printSettings, {surface->ScaleWidth(), surface->ScaleHeight()});
            result.ran = true;
            result.job = RunJob(s, choice, *surface);
        }
    } else if (result.answer == Answer::Cancel && choice.kind != JobKind::Changes) {
        // A No reaches neither branch: Print stays as it was, and only result.answer tells the
        // caller.
        EnablePrint(s.commands, false);
    }
    s.io.ProcessEvents();
    return result;
}

void PrepareCurrentJobPrinter(QPrinter& printer, const Session& s) {
    PreparePrinter(printer, ResolveJobTarget(s.store, s.ws, CurrentJobChoice(s).kind));
}

void PrepareSetupPrinter(QPrinter& printer, const Session& s) {
    JobTarget target = ResolveJobTarget(s.store, s.ws, CurrentJobChoice(s).kind);
    // The stored setup may ask for 2 pages on a sheet; changing this local target shows the paper
    // of a single page and leaves the store alone.
    target.page.pagesPerSheet = 1;
    PreparePrinter(printer, target);
}

int CurrentPagesPerSheet(const Session& s) { return LoadPrintSetup(s.store).pagesPerSheet; }

QString OfferedPdfPath(const Session& s) { return DefaultPdfPath(s.ws, CurrentJobChoice(s).kind); }

bool StorePrintSetupChoice(Session& s, const PrinterChoice& choice, const QString& offeredPdf) {
    // A paper on which no line fits is refused, as margins that leave no room are: nothing is stored.
    const QPageSize paper = choice.paper.isValid() ? choice.paper : SystemPaperSize();
    // The area is in points, and the factor 20 below turns it into twentieths of a point: a width
    // of 500 points becomes 10000.
    const QRectF area = PageLayoutFor(PageSetup{paper, choice.landscape}).paintRect(QPageLayout::Point);
    // A local copy, so that trying a paper leaves s.printSettings untouched. It is fitted before
    // the test, so a refusal means that even the fitted settings leave no room for a line.
    PrintSettings fitted;
    LoadPrintSettings(s.store, fitted);
    FitToPage(fitted, {area.width() * 20, area.height() * 20});
    if (!LeavesRoom(fitted, {area.width() * 20, area.height() * 20})) {
        s.io.Ask({.text = QStringLiteral("The paper %1 is too small for the header, a line of text and the footer: "
                                         "the print setup was not saved.")
                              .arg(paper.name()),
                  .title = QStringLiteral("Print Setup"),
                  .buttons = Buttons::OK,
                  .icon = Icon::Exclamation,
                  .defaultAnswer = Answer::OK});
        return false;
    }
    if (SavePrintSetup(s.store, SetupFromChoice(choice, offeredPdf))) return true;
    s.io.Ask({.text = QStringLiteral("The print setup could not be saved: the settings file ") + s.store.path() +
                      QStringLiteral(" cannot be written."),
              .title = QStringLiteral("Print Setup"),
              .buttons = Buttons::OK,
              .icon = Icon::Exclamation,
              .defaultAnswer = Answer::OK});
    return false;
}

}  // namespace v32
