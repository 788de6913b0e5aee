/*
 * Turns a printed element's index into its four Printer keys and moves a font between them and a
 * FontChoice. Reading falls back key by key on the dialog defaults, while storing hands all four
 * texts to WriteInOrder as one list. The public functions that take an index check it with known
 * first, because the table lookup in key does no checking of its own.
 */
#include "settings/FontSettings.h"

#include <array>
#include <cmath>

#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"
#include "settings/SettingsWrites.h"

namespace v32 {

namespace {

const QString kPrinter = QStringLiteral("Printer");

struct ElementKeys {
    const char* prefix;  // the key names are the prefix and Fnt, Sz, Bld, Ital
    const char* title;
};
// Indexed by FontElement, so the rows must stay in that enum's order. Row 4, for instance, gives
// the keys CmntFnt, CmntSz, CmntBld and CmntItal.
constexpr std::array<ElementKeys, FontElementCount> kElements{{
    {"Header", "Header Font"},
    {"Footer", "Footer Font"},
    {"Procedure", "Procedure Font"},
    {"Code", "Code Font"},
    {"Cmnt", "Comments Font"},
}};

bool known(int element) { return element >= 0 && element < FontElementCount; }

QString key(int element, const char* suffix) {
    return QLatin1String(kElements[element].prefix) + QLatin1String(suffix);
}

QString readKey(const SettingsStore& store, const QString& k) {
    return store.ReadSetting(kAppName, kPrinter, k, DialogDefault(kPrinter, k));
}

}  // namespace

QString FontNameKey(int element) { return known(element) ? key(element, "Fnt") : QString(); }

QString FontDialogTitle(int element) {
    return known(element) ? QLatin1String(kElements[element].title) : QString();
}

FontChoice ReadFontChoice(const SettingsStore& store, int element) {
    FontChoice c;
    if (!known(element)) return c;
    c.name = readKey(store, key(element, "Fnt"));
    const QString sizeKey = key(element, "Sz");
    bool ok = false;
    const double size = readKey(store, sizeKey).trimmed().toDouble(&ok);
    c.size = ok && std::isfinite(size) && size > 0 ? size : DialogDefault(kPrinter, sizeKey).toDouble();
    c.bold = ToBoolean(readKey(store, key(element, "Bld")));
    c.italic = ToBoolean(readKey(store, key(element, "Ital")));
    return c;
}

bool StoreFontChoice(SettingsStore& store, int element, const FontChoice& choice) {
    if (!known(element)) return false;
    return WriteInOrder(store, kPrinter,
                        {{key(element, "Fnt"), choice.name},
                         {key(element, "Sz"), FontSizeText(choice.size)},
                         {key(element, "Bld"), BooleanText(choice.bold)},
                         {key(element, "Ital"), BooleanText(choice.italic)}});
}

QString FontSizeText(double points) {
    // Seven significant digits are what a single-precision number holds: 10.1 stays "10.1".
    return QString::number(double(float(points)), 'g', 7);
}

}  // namespace v32
