/*
 * Moves the print colours between the dialog's PrintColorsState, the PrintSettings fields and the
 * settings store. OpenPrintColors fills the state from the store, and ApplyColorSwitch blackens it
 * when colour is off; a picked colour goes through takeColor into the state and PrintSettings, and
 * reaches the store's colour keys with SaveColors. The table kElements ties a label to its key,
 * line and field. A line colour mirrors that of one label, so code that changes labels must bring
 * the lines along. ChangesSaved tells ConfirmCloseColors whether to ask.
 */
#include "settings/PrintColors.h"


#include "common/UserIo.h"
#include "settings/PrintSettings.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {

const QString kPrntColor = QStringLiteral("PrntColor");
const QString kStartUp = QStringLiteral("StartUp");
const QString kDefault = QStringLiteral("Default");
const QString kClrPrt = QStringLiteral("ClrPrt");

constexpr std::array<ColorElement, kColorLabelCount> kElements = {{
    {0, "Hdr1", -1, &PrintSettings::Hdr1},       {1, "ProcN", -1, &PrintSettings::ProcN},
    {2, "Cmnts", -1, &PrintSettings::Cmnts},     {3, "Cd", 0, &PrintSettings::Cd},
    {4, "Ftr1", -1, &PrintSettings::Ftr1},       {9, "IdxHdr", -1, &PrintSettings::IdxHdr},
    {7, "IdxProj", -1, &PrintSettings::IdxProj}, {6, "IdxFM", -1, &PrintSettings::IdxFM},
    {5, "IdxSF", 1, &PrintSettings::IdxSF},      {8, "IdxFtr", -1, &PrintSettings::IdxFtr},
    {12, "ObjHdr", -1, &PrintSettings::ObjHdr},  {16, "ObjF", -1, &PrintSettings::ObjF},
    {15, "Objs", 3, &PrintSettings::Objs},       {17, "ObjFtr", -1, &PrintSettings::ObjFtr},
    {10, "PrjHdr", -1, &PrintSettings::PrjHdr},  {11, "PrjF", -1, &PrintSettings::PrjF},
    {13, "PrjL", 2, &PrintSettings::PrjL},       {14, "PrjFtr", -1, &PrintSettings::PrjFtr},
}};

constexpr std::array<const char*, kSwatchCount> kSwatchTags = {
    "&H00FF0000", "&H00800000", "&H0000FF00", "&H00008000", "&H000000FF", "&H00000080", "&H00FFFF00",
    "&H00808000", "&H00FF00FF", "&H00800080", "&H00008080", "&H00000000", "&H00808080",
};

void paintLinesFromLabels(PrintColorsState& state) {
    for (const ColorElement& e : kElements)
        if (e.line >= 0) state.lineColor[e.line] = state.labelColor[e.label];
}

void reportUnwritable(const SettingsStore& store, UserIo& io, const QString& what) {
    Message m;
    m.title = QStringLiteral("Print Colors");
    m.text = what + QStringLiteral("\rThe settings file cannot be written:\r") + store.path();
    m.buttons = Buttons::OK;
    m.icon = Icon::Exclamation;
    io.Ask(m);
}

}  // namespace

std::span<const ColorElement> ColorElements() { return kElements; }

const ColorElement& ColorElementOfLabel(int label) {
    for (const ColorElement& e : kElements)
        if (e.label == label) return e;
    // An unknown label gives the element of label 0 and no error, so callers have to check the
    // range themselves.
    return kElements[0];
}

QString ColorDefaultKey(const ColorElement& element) {
    const QString key = QLatin1String(element.key) + QLatin1Char('D');
    const SettingDef* def = FindSettingDef(kDefault, key);
    return def ? QString::fromLatin1(def->key) : key;
}

QString SwatchTag(int swatch) {
    return swatch >= 0 && swatch < kSwatchCount ? QString::fromLatin1(kSwatchTags[swatch]) : QString();
}

int SwatchColor(int swatch) { return ColorTagValue(SwatchTag(swatch)).value_or(0); }

std::optional<int> ColorTagValue(const QString& tag) {
    const QString t = tag.trimmed();
    if (!t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || t.size() < 3) return std::nullopt;
    bool ok = false;
    const quint32 v = t.mid(2).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    // A tag with the top bit set comes out negative: "&H80000005" is -2147483643. ColorOfValue
    // gives an invalid colour for such a value, and SaveColors stores it as 0.
    return int(v);
}

QColor ColorOfValue(int value) {
    if (value < 0) return {};
    // Red is the lowest byte: 33023, which is 0x0080FF, gives red 255, green 128 and blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

PrintColorsState OpenPrintColors(const SettingsStore& store) {
    PrintColorsState state;
    for (const ColorElement& e : kElements) {
        const QString key = QLatin1String(e.key);
        state.labelColor[e.label] =
            ToInteger(store.ReadSetting(kAppName, kPrntColor, key, DialogDefault(kPrntColor, key)));
    }
    paintLinesFromLabels(state);
    // The switch as printing takes it. Where ClrPrt holds a number, only one that reads as 0 turns
    // colour off: a stray value must not blacken every colour.
    const auto clrPrt = store.Value(kStartUp, kClrPrt);
    // A number other than 0 means on; when ClrPrt gives no number, ColorSwitchInForce decides.
    if (clrPrt && IntegerValue(*clrPrt)) state.colorOn = *IntegerValue(*clrPrt) != 0;
    else state.colorOn = ColorSwitchInForce(store) != 0;
    state.ChangesSaved = true;
    return state;
}

void ApplyColorSwitch(PrintColorsState& state, SettingsStore& store) {
    if (state.colorOn) return;
    state.labelColor.fill(0);
    state.lineColor.fill(0);
    // Black for all eighteen, in one write; none when every colour already prints black, so that
    // opening the dialog with colour off leaves the settings file as it was.
    QList<SettingsStore::Write> writes;
    bool allBlack = true;
    for (int label = 0; label < kColorLabelCount; ++label) {
        const QString key = QLatin1String(ColorElementOfLabel(label).key);
        // After the first colour that is not 0 the store is not read again, but the loop goes on,
        // because the write has to cover every label.
        allBlack = allBlack && ToInteger(store.ReadSetting(kAppName, kPrntColor, key, QStringLiteral("0"))) == 0;
        writes.append({kPrntColor, key, QStringLiteral("0")});
    }
    if (!allBlack) store.WriteSettings(kAppName, writes);
}

bool ClickColorSwitch(PrintColorsState& state, SettingsStore& store, UserIo& io, bool on) {
    // Stored before the state changes, so that after a refusal the switch and the labels are still
    // as they were.
    if (!store.WriteSetting(kAppName, kStartUp, kClrPrt, on ? QStringLiteral("1") : QStringLiteral("0"))) {
        reportUnwritable(store, io, on ? QStringLiteral("Color printing was not switched on.")
                                : QStringLiteral("Color printing was not switched off."));
        return false;
    }
    state.colorOn = on;
    // Switching off blackens labels and lines; switching on again does nothing here, so the
    // earlier colours do not come back by themselves.
    ApplyColorSwitch(state, store);
    return true;
}

namespace {

// Relies on its callers for a label within range, since it indexes labelColor with it. The
// PrintSettings field is set along with the state, so the new colour is there before anything is
// saved.
void takeColor(PrintColorsState& state, PrintSettings& ps, int label, int colour) {
    const ColorElement& e = ColorElementOfLabel(label);
    state.ChangesSaved = false;
    ps.*e.field = colour;
    if (e.line >= 0) state.lineColor[e.line] = colour;
    state.labelColor[label] = colour;
}

}  // namespace

void DropSwatch(PrintColorsState& state, PrintSettings& ps, int label, int swatch) {
    if (label < 0 || label >= kColorLabelCount || swatch < 0 || swatch >= kSwatchCount) return;
    takeColor(state, ps, label, SwatchColor(swatch));
}

void ChooseElementColor(PrintColorsState& state, PrintSettings& ps, int label, const QColor& color) {
    // An invalid colour, such as Qt's colour dialog returns when cancelled, changes nothing, not
    // even ChangesSaved.
    if (label < 0 || label >= kColorLabelCount || !color.isValid()) return;
    // Stored as 0x00BBGGRR, as the swatches are.
    takeColor(state, ps, label, color.red() | (color.green() << 8) | (color.blue() << 16));
}

bool SaveColors(PrintColorsState& state, SettingsStore& store, UserIo& io) {
    QList<SettingsStore::Write> writes;
    for (int label = 0; label < kColorLabelCount; ++label) {
        // A reference, so that a negative value is replaced in the state too and not just in the
        // text written.
        int& colour = state.labelColor[label];
        if (colour < 0) colour = 0;  // a system colour is no colour value: black
        writes.append({kPrntColor, QLatin1String(ColorElementOfLabel(label).key), QString::number(colour)});
    }
    // The switch goes with the colours, so that the Print question tells what prints.
    writes.append({kStartUp, kClrPrt, state.colorOn ? QStringLiteral("1") : QStringLiteral("0")});
    if (!store.WriteSettings(kAppName, writes)) {
        reportUnwritable(store, io, QStringLiteral("The print colors were not saved."));
        // ChangesSaved stays as it was, so colours picked but not saved are asked about on
        // closing.
        return false;
    }
    state.ChangesSaved = true;
    return true;
}

void ResetColors(PrintColorsState& state) {
    state.labelColor.fill(0);
    state.lineColor.fill(0);
    state.ChangesSaved = true;
}

bool SetColorDefaults(const PrintColorsState& state, SettingsStore& store, UserIo& io) {
    QList<SettingsStore::Write> writes;
    // These go to section Default, and ChangesSaved is left alone: storing defaults does not count
    // as saving the colours in use.
    for (const ColorElement& e : kElements)
        writes.append({kDefault, ColorDefaultKey(e), QString::number(state.labelColor[e.label])});
    const bool written = store.WriteSettings(kAppName, writes);
    if (!written) reportUnwritable(store, io, QStringLiteral("The default colors were not saved."));
    return written;
}

void GetColorDefaults(PrintColorsState& state, const SettingsStore& store, PrintSettings& ps) {
    const auto pairs = store.ReadSection(kAppName, kDefault);
    for (const auto& [key, text] : pairs) {
        for (const ColorElement& e : kElements) {
            if (key.compare(ColorDefaultKey(e), Qt::CaseInsensitive) != 0) continue;
            if (const auto value = IntegerValue(text))
                ps.*e.field = *value;
        }
    }
    // The labels are refilled from PrintSettings and not just from the defaults found, so a label
    // without a usable default takes the colour its field holds, whatever it showed before. The
    // lines follow last, as they copy the labels.
    for (const ColorElement& e : kElements) state.labelColor[e.label] = ps.*e.field;
    paintLinesFromLabels(state);
}

void ColorDefaultsButton(PrintColorsState& state, SettingsStore& store, UserIo& io, PrintSettings& ps) {
    if (state.ShiftHeld)
        SetColorDefaults(state, store, io);
    else
        GetColorDefaults(state, store, ps);
}

bool ConfirmCloseColors(PrintColorsState& state, SettingsStore& store, UserIo& io) {
    if (state.ChangesSaved) return true;
    Message m;
    m.title = QStringLiteral("Warning");
    m.text = QStringLiteral("Your color changes have not been saved.\rDo you want to save them now?");
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Question;
    m.defaultAnswer = Answer::Yes;
    if (io.Ask(m) != Answer::Yes) return true;
    // False comes back only from here, when the user chose to save and the store refused; any
    // answer but Yes has already returned true with nothing written.
    return SaveColors(state, store, io);
}

}  // namespace v32
