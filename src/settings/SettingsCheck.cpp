#include "settings/SettingsCheck.h"

#include <algorithm>
#include <cmath>

#include "common/NativeName.h"
#include "settings/FontSettings.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {

constexpr double kLineTwipsPerPoint = 24;
constexpr double kCharTwipsPerPoint = 12;
constexpr int kHeaderLines = 3;  // two header lines and the empty line under the rule
constexpr int kFooterLines = 3;  // the rule's line and two footer lines
constexpr int kMarkLines = 2;    // a page that goes on with a block: its continuation mark and the empty line under it

const QString kPrinter = QStringLiteral("Printer");

double bodySize(const PrintSettings& ps) { return std::max({ps.ProcedureSz, ps.CodeSz, ps.CmntSz}); }

double heightNeeded(const PrintSettings& ps) {
    return ps.TMrgn + ps.BMrgn +
           kLineTwipsPerPoint * (kHeaderLines * double(ps.HeaderSz) + kMarkLines * double(ps.ProcedureSz) + bodySize(ps) +
                                 kFooterLines * double(ps.FooterSz));
}

double widthNeeded(const PrintSettings& ps) { return ps.LMrgn + ps.RMrgn + kCharTwipsPerPoint * bodySize(ps); }

// One margin or font size of PrintSettings with its default and the room it takes beyond it.
struct Part {
    const char* key;
    double PrintSettings::* twips = nullptr;
    int PrintSettings::* points = nullptr;
    double perUnitDown = 0;    // twips down the page per twip or point beyond the default
    double perUnitAcross = 0;  // the same across the page
};

const Part kParts[] = {
    {"TMrgn", &PrintSettings::TMrgn, nullptr, 1, 0},
    {"BMrgn", &PrintSettings::BMrgn, nullptr, 1, 0},
    {"LMrgn", &PrintSettings::LMrgn, nullptr, 0, 1},
    {"RMrgn", &PrintSettings::RMrgn, nullptr, 0, 1},
    {"HeaderSz", nullptr, &PrintSettings::HeaderSz, kHeaderLines * kLineTwipsPerPoint, 0},
    {"FooterSz", nullptr, &PrintSettings::FooterSz, kFooterLines * kLineTwipsPerPoint, 0},
    {"ProcedureSz", nullptr, &PrintSettings::ProcedureSz, (kMarkLines + 1) * kLineTwipsPerPoint, kCharTwipsPerPoint},
    {"CodeSz", nullptr, &PrintSettings::CodeSz, kLineTwipsPerPoint, kCharTwipsPerPoint},
    {"CmntSz", nullptr, &PrintSettings::CmntSz, kLineTwipsPerPoint, kCharTwipsPerPoint},
};

double defaultOf(const Part& p) {
    const QString text = PrintDefault(kPrinter, QLatin1String(p.key));
    return p.twips ? MarginToTwips(text) : double(ToInteger(text));
}

double beyondDefault(const PrintSettings& ps, const Part& p) {
    const double value = p.twips ? ps.*p.twips : double(ps.*p.points);
    return value - defaultOf(p);
}

void setDefault(PrintSettings& ps, const Part& p) {
    if (p.twips) ps.*p.twips = defaultOf(p);
    else ps.*p.points = int(defaultOf(p));
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items) {
    if (items.size() <= 1) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

}  // namespace

bool LeavesRoom(const PrintSettings& ps, const PrintArea& area) {
    return heightNeeded(ps) <= area.height && widthNeeded(ps) <= area.width;
}

QStringList FitToPage(PrintSettings& ps, const PrintArea& area) {
    QStringList replaced;
    for (bool down : {true, false}) {
        while (down ? heightNeeded(ps) > area.height : widthNeeded(ps) > area.width) {
            const Part* worst = nullptr;
            double most = 0;
            for (const Part& p : kParts) {
                const double room = beyondDefault(ps, p) * (down ? p.perUnitDown : p.perUnitAcross);
                if (room > most) {
                    most = room;
                    worst = &p;
                }
            }
            if (!worst) break;  // everything at its default: the paper itself is too small
            setDefault(ps, *worst);
            replaced << QLatin1String(worst->key);
        }
    }
    return replaced;
}

bool FontLeavesRoom(const SettingsStore& store, int fontElement, double size, const PrintArea& area) {
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    FitToPage(ps, area);  // what the file holds beyond any page is not printed either
    const int points = IntegerValue(QString::number(size, 'g', 7)).value_or(0);
    int* fields[FontElementCount] = {&ps.HeaderSz, &ps.FooterSz, &ps.ProcedureSz, &ps.CodeSz, &ps.CmntSz};
    if (fontElement < 0 || fontElement >= FontElementCount) return true;
    *fields[fontElement] = points;
    return LeavesRoom(ps, area);
}

bool MarginsLeaveRoom(const SettingsStore& store, const double (&inches)[4], const PrintArea& area) {
    PrintSettings ps;
    LoadPrintSettings(store, ps);
    FitToPage(ps, area);
    double* fields[4] = {&ps.LMrgn, &ps.TMrgn, &ps.RMrgn, &ps.BMrgn};
    for (int i = 0; i < 4; ++i) *fields[i] = std::isfinite(inches[i]) ? std::max(0.0, inches[i]) * 1440 : 1e300;
    return LeavesRoom(ps, area);
}

QStringList SettingsWarnings(const SettingsStore& store, const PrintArea& area) {
    QStringList out;
    const QString file = DisplayName(store.path());
    if (!store.readable()) {
        out << QStringLiteral("The settings file %1 cannot be read (%2): the defaults are used, and nothing is saved.")
                   .arg(file, store.readError());
        return out;
    }

    QList<int> lines = store.badLines();
    for (const SettingDef& def : SettingsSchema()) {
        const QString section = QLatin1String(def.section), key = QLatin1String(def.key);
        const std::optional<QString> text = store.Value(section, key);
        if (text && !ValueReadable(def.kind, *text)) lines << store.LineOf(section, key);
    }
    std::sort(lines.begin(), lines.end());
    if (!lines.isEmpty()) {
        QStringList numbers;
        for (int n : std::as_const(lines)) numbers << QString::number(n);
        out << QStringLiteral("The settings file %1 has lines that were not understood (%2 %3): defaults are used instead.")
                   .arg(file, lines.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"), listed(numbers));
    }

    PrintSettings ps;
    LoadPrintSettings(store, ps);
    const QStringList replaced = FitToPage(ps, area);
    if (!replaced.isEmpty()) {
        QStringList items;
        for (const QString& key : replaced) items << key + u'=' + store.Value(kPrinter, key).value_or(QString());
        out << (replaced.size() == 1
                    ? QStringLiteral("The setting %1 leaves no room on the page for a line of text: its default is used.")
                    : QStringLiteral("The settings %1 leave no room on the page for a line of text: their defaults are used."))
                   .arg(listed(items));
    }
    return out;
}

}  // namespace v32
