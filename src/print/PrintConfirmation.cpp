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
