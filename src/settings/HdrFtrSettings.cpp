/*
 * Carries the header and footer values between an HdrFtrValues and two settings sections: Printer
 * for the values in use, Default for the user's own defaults. Both saves build their list in texts
 * and differ only in the section and the key names. CheckBoxValue screens the switch texts on the
 * way in; a rejected one turns the box off when read from Printer but leaves it alone when read
 * from Default.
 */
#include "settings/HdrFtrSettings.h"

#include <cmath>

#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"

namespace v32 {

namespace {

const QString kPrinter = QStringLiteral("Printer");
const QString kDefault = QStringLiteral("Default");

// By control index; the default keys are these with "D" appended.
constexpr const char* kSwitchKeys[4] = {"FrmModHdr", "SubFuncHdr", "DatTimFtr", "PgNumFtr"};
constexpr const char* kLineKeys[4] = {"HdrLn1", "HdrLn2", "FtrLn1", "FtrLn2"};

QString defaultKey(const char* key) { return QLatin1String(key) + QLatin1Char('D'); }

KeyTexts texts(const HdrFtrValues& v, bool asDefaults) {
    KeyTexts out;
    for (int i = 0; i < 4; ++i)
        out.append({asDefaults ? defaultKey(kSwitchKeys[i]) : QLatin1String(kSwitchKeys[i]),
                    QString::number(v.switches[i])});
    for (int i = 0; i < 4; ++i)
        out.append({asDefaults ? defaultKey(kLineKeys[i]) : QLatin1String(kLineKeys[i]), v.lines[i]});
    return out;
}

}  // namespace

HdrFtrValues ReadHdrFtr(const SettingsStore& store) {
    HdrFtrValues v;
    for (int i = 0; i < 4; ++i) {
        const QString sw = QLatin1String(kSwitchKeys[i]);
        // A stored text that a check box cannot hold shows the box off.
        const QString text = store.ReadSetting(kAppName, kPrinter, sw, DialogDefault(kPrinter, sw));
        v.switches[i] = CheckBoxValue(text).value_or(0);
        const QString line = QLatin1String(kLineKeys[i]);
        v.lines[i] = store.ReadSetting(kAppName, kPrinter, line, DialogDefault(kPrinter, line));
    }
    return v;
}

bool SaveHdrFtr(SettingsStore& store, const HdrFtrValues& values) {
    return WriteInOrder(store, kPrinter, texts(values, false));
}

bool SetHdrFtrDefaults(SettingsStore& store, const HdrFtrValues& values) {
    return WriteInOrder(store, kDefault, texts(values, true));
}

void GetHdrFtrDefaults(const SettingsStore& store, HdrFtrValues& values) {
    const auto pairs = store.ReadSection(kAppName, kDefault);
    values.lines.fill(QString());
    for (const auto& [key, text] : pairs) {
        for (int i = 0; i < 4; ++i) {
            // Section Default also holds the margin and colour defaults, whose names match neither
            // list and are passed over. Should a key turn up twice, the later pair wins.
            if (key.compare(defaultKey(kSwitchKeys[i]), Qt::CaseInsensitive) == 0) {
                if (const auto value = CheckBoxValue(text)) values.switches[i] = *value;
            } else if (key.compare(defaultKey(kLineKeys[i]), Qt::CaseInsensitive) == 0) {
                values.lines[i] = text;
            }
        }
    }
}

std::optional<int> CheckBoxValue(const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    // The finite test is needed besides the range test: a NaN is neither below 0 nor above 2 and
    // would reach the int conversion.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    // In the default rounding mode a half goes to the even neighbour: "0.5" gives 0, "1.5" and
    // "2.5" both give 2, while "2.6" becomes 3 and is rejected.
    const double r = std::nearbyint(d);
    if (r < 0 || r > 2) return std::nullopt;
    return int(r);
}

}  // namespace v32
