#include "print/PrintConfirmation.h"

#include <QStringList>

#include "common/MainFont.h"
#include "settings/PrintSettings.h"

namespace v32 {

double HdrFtrWidth(const PrintSettings& p) {
    double widest = MainWindowTextWidth(p.HdrLn1);
    for (const QString* t : {&p.HdrLn2, &p.FtrLn1, &p.FtrLn2}) widest = qMax(widest, MainWindowTextWidth(*t));
    return widest;
}

QString DotLeader(const QString& text, double hdrFtrWidth) {
    const double target = hdrFtrWidth + 400;
    const double textWidth = MainWindowTextWidth(text);
    QString dots = QStringLiteral(".");
    // A font without a visible dot would never get there; the line is then left as it is.
    if (MainWindowTextWidth(dots) <= 0) return dots;
    while (textWidth + MainWindowTextWidth(dots) < target) dots += QLatin1Char('.');
    return dots;
}

QString PrintConfirmationText(const PrintSettings& p) {
    const double width = HdrFtrWidth(p);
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

}  // namespace v32
