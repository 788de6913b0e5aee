#include "print/PrintCommand.h"

#include "common/MainFont.h"
#include "common/Shell.h"
#include "common/Workspace.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsCheck.h"

namespace v32 {

double HdrFtrWidth(const Workspace& ws) {
    const PrintSettings& p = ws.printSettings;
    double widest = MainWindowTextWidth(p.HdrLn1);
    for (const QString* t : {&p.HdrLn2, &p.FtrLn1, &p.FtrLn2}) widest = qMax(widest, MainWindowTextWidth(*t));
    return widest;
}

QString DotLeader(const QString& text, double hdrFtrWidth) {
    const double target = hdrFtrWidth + 400;
    const double textWidth = MainWindowTextWidth(text);
    // A font without a visible dot would never get there; the line is then left as it is.
    if (MainWindowTextWidth(QStringLiteral(".")) <= 0) return QStringLiteral(".");
    // The fewest dots, one at least, that reach the target. Their width grows with their number, so
    // the number is searched for, doubling and then halving, rather than counted up a dot at a time:
    // that measured the whole row once for every dot in it, which never ended for a long line.
    auto reaches = [&](qsizetype n) { return textWidth + MainWindowTextWidth(QString(n, QLatin1Char('.'))) >= target; };
    qsizetype tooFew = 0, enough = 1;  // too few, and enough
    while (!reaches(enough)) {
        tooFew = enough;
        enough *= 2;
    }
    while (enough - tooFew > 1) {
        const qsizetype mid = tooFew + (enough - tooFew) / 2;
        (reaches(mid) ? enough : tooFew) = mid;
    }
    return QString(enough, QLatin1Char('.'));
}

QString PrintConfirmationText(const Workspace& ws) {
    const PrintSettings& p = ws.printSettings;
    const double width = HdrFtrWidth(ws);
    auto line = [&](const char* tag, const QString& text, int on, const char* label) {
        QString out = QLatin1String(tag) + text;
        if (on == 1) out += DotLeader(text, width) + QLatin1String(label);
        return out;
    };
    const QStringList lines{
        line("H1: ", p.HdrLn1, p.FrmModHdr, "Prt.F/M ON"),
        line("H2: ", p.HdrLn2, p.SubFuncHdr, "Prt.S/F ON"),
        line("F1: ", p.FtrLn1, p.DatTimFtr, "Prt.D/T ON"),
        line("F2: ", p.FtrLn2, p.PgNumFtr, "Prt.Pg# ON"),
        QString(),
        QStringLiteral("Continuous print is: ") + (p.PrntContinuous ? "ON" : "OFF"),
        QStringLiteral("Color print is: ") + (p.ClrPrt == 1 ? "ON" : "OFF"),
        QString(),
        QStringLiteral("[YES] to continue."),
        QStringLiteral("[NO] to change."),
    };
    return lines.join(QLatin1Char('\r'));
}

JobChoice CurrentJobChoice(const Workspace& ws) {
    const bool groupDown =
        ws.toolbar.pressed[BtnProject] || ws.toolbar.pressed[BtnObjects] || ws.toolbar.pressed[BtnIndex];
    return {groupDown ? ws.groupButton : 0, !groupDown && ws.printSettings.PrntContinuous};
}

JobResult RunCurrentJob(Workspace& ws, PrinterSurface& surface, const JobOptions& options) {
    LoadPrintSettings(ws.store, ws.printSettings);
    FitToPage(ws.printSettings, {surface.ScaleWidth(), surface.ScaleHeight()});
    const JobChoice choice = CurrentJobChoice(ws);
    return choice.continuous ? PrtContinuous(ws, surface, options) : PrtJob(ws, surface, choice.mode, options);
}

PrintCommandResult PrintCommand(Workspace& ws, const SurfaceOpener& open) {
    PrintCommandResult result;
    LoadPrintSettings(ws.store, ws.printSettings);
    result.confirmation = PrintConfirmationText(ws);
    result.answer = ws.io.Ask({.text = result.confirmation,
                               .title = QStringLiteral("Your Header and Footer are set as follows:"),
                               .buttons = Buttons::YesNoCancel,
                               .icon = Icon::Question,
                               .defaultAnswer = Answer::Yes});
    if (result.answer == Answer::Yes) {
        const JobChoice choice = CurrentJobChoice(ws);
        QString error;
        std::unique_ptr<PrinterSurface> surface = open(choice.mode, &error);
        if (!surface) {
            result.error = error;
            ShowPrintError(ws, error);
        } else {
            // Margins and sizes that leave no room on this paper print at their defaults (the window
            // and varnel32-cli said so when they read the settings).
            FitToPage(ws.printSettings, {surface->ScaleWidth(), surface->ScaleHeight()});
            result.ran = true;
            result.job = choice.continuous ? PrtContinuous(ws, *surface) : PrtJob(ws, *surface, choice.mode);
        }
    } else if (result.answer == Answer::Cancel) {
        EnablePrint(ws, false);
    }
    ws.io.ProcessEvents();
    return result;
}

}  // namespace v32
