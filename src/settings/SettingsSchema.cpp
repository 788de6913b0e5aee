#include "settings/SettingsSchema.h"

#include <array>
#include <cmath>
#include <limits>

#include "settings/MarginSettings.h"

namespace v32 {

namespace {
using K = ValueKind;

constexpr auto kSchema = std::to_array<SettingDef>({
    // Printer: fonts, one group per printed element.
    {"Printer", "HeaderFnt", K::Text, "Arial", "Arial"},
    {"Printer", "HeaderSz", K::FontSize, "10", "10"},
    {"Printer", "HeaderBld", K::Boolean, "True", "True"},
    {"Printer", "HeaderItal", K::Boolean, "False", "False"},
    {"Printer", "FooterFnt", K::Text, "Arial", "Arial"},
    {"Printer", "FooterSz", K::FontSize, "9", "9"},
    {"Printer", "FooterBld", K::Boolean, "True", "True"},
    {"Printer", "FooterItal", K::Boolean, "False", "False"},
    {"Printer", "ProcedureFnt", K::Text, "Arial", "Arial"},
    {"Printer", "ProcedureSz", K::FontSize, "9", "9"},
    {"Printer", "ProcedureBld", K::Boolean, "True", "True"},
    {"Printer", "ProcedureItal", K::Boolean, "False", "False"},
    {"Printer", "CodeFnt", K::Text, "Arial", "Arial"},
    {"Printer", "CodeSz", K::FontSize, "8", "8"},
    {"Printer", "CodeBld", K::Boolean, "False", "False"},
    {"Printer", "CodeItal", K::Boolean, "False", "False"},
    {"Printer", "CmntFnt", K::Text, "Courier New", "Courier New"},
    {"Printer", "CmntSz", K::FontSize, "8", "8"},
    {"Printer", "CmntBld", K::Boolean, "False", "False"},
    {"Printer", "CmntItal", K::Boolean, "True", "True"},
    // Printer: header and footer.
    {"Printer", "FrmModHdr", K::Switch, "1", "1"},
    {"Printer", "SubFuncHdr", K::Switch, "1", "1"},
    {"Printer", "DatTimFtr", K::Switch, "1", "1"},
    {"Printer", "PgNumFtr", K::Switch, "0", "0"},
    {"Printer", "HdrLn1", K::Text, "", ""},
    {"Printer", "HdrLn2", K::Text, "", ""},
    {"Printer", "FtrLn1", K::Text, "", ""},
    {"Printer", "FtrLn2", K::Text, "", ""},
    // Printer: margins in inches.
    {"Printer", "LMrgn", K::Margin, "0.8", "0.8"},
    {"Printer", "TMrgn", K::Margin, "0", "0"},
    {"Printer", "RMrgn", K::Margin, "0", "0"},
    {"Printer", "BMrgn", K::Margin, "0", "0"},
    // StartUp.
    {"StartUp", "ClrPrt", K::Switch, "0", "0"},
    {"StartUp", "AutoUpdat", K::Boolean, "True", "True"},
    {"StartUp", "PrntContinuous", K::Boolean, "False", "False"},
    {"StartUp", "PrntLineNumbers", K::Boolean, "False", "False"},
    {"StartUp", "PrntBoldKeywords", K::Boolean, "False", "False"},
    // PrntColor: one colour per element and kind of output.
    {"PrntColor", "Hdr1", K::Colour, "0", "0"},
    {"PrntColor", "ProcN", K::Colour, "0", "0"},
    {"PrntColor", "Cmnts", K::Colour, "0", "0"},
    {"PrntColor", "Cd", K::Colour, "0", "0"},
    {"PrntColor", "Ftr1", K::Colour, "0", "0"},
    {"PrntColor", "IdxHdr", K::Colour, "0", "0"},
    {"PrntColor", "IdxProj", K::Colour, "0", "0"},
    {"PrntColor", "IdxFM", K::Colour, "0", "0"},
    {"PrntColor", "IdxSF", K::Colour, "0", "0"},
    {"PrntColor", "IdxFtr", K::Colour, "0", "0"},
    {"PrntColor", "ObjHdr", K::Colour, "0", "0"},
    {"PrntColor", "ObjF", K::Colour, "0", "0"},
    {"PrntColor", "Objs", K::Colour, "0", "0"},
    {"PrntColor", "ObjFtr", K::Colour, "0", "0"},
    {"PrntColor", "PrjHdr", K::Colour, "0", "0"},
    {"PrntColor", "PrjF", K::Colour, "0", "0"},
    {"PrntColor", "PrjL", K::Colour, "0", "0"},
    {"PrntColor", "PrjFtr", K::Colour, "0", "0"},
    // Project: the four recent projects.
    {"Project", "LastProj1", K::Text, "", ""},
    {"Project", "LastProj2", K::Text, "", ""},
    {"Project", "LastProj3", K::Text, "", ""},
    {"Project", "LastProj4", K::Text, "", ""},
    // PrintSetup: the printer dialog's choice. Destination "" is the system's default printer (a PDF file
    // when there is none), "PDF" a PDF file, anything else a printer's name; PdfFile "" names the file
    // after the project; PaperSize "" is the system's paper.
    {"PrintSetup", "Destination", K::Text, "", ""},
    {"PrintSetup", "PdfFile", K::Text, "", ""},
    {"PrintSetup", "PaperSize", K::Text, "", ""},
    {"PrintSetup", "Orientation", K::Text, "Portrait", "Portrait"},
    {"PrintSetup", "Copies", K::Text, "1", "1"},
    {"PrintSetup", "Duplex", K::Text, "None", "None"},
    // PagesPerSheet "2" prints two pages side by side on each sheet; anything else one.
    {"PrintSetup", "PagesPerSheet", K::Text, "1", "1"},
    // Window: the main window's size when it is not maximized, in twips below the menu bar, and
    // whether it is maximized. Absent: the designed size.
    {"Window", "Width", K::Text, "", ""},
    {"Window", "Height", K::Text, "", ""},
    {"Window", "Maximized", K::Text, "False", "False"},
    // Default: the dialogs' saved defaults; read back only as a whole section, no default values.
    {"Default", "FrmModHdrD", K::Switch, nullptr, nullptr},
    {"Default", "SubFuncHdrD", K::Switch, nullptr, nullptr},
    {"Default", "DatTimFtrD", K::Switch, nullptr, nullptr},
    {"Default", "PgNumFtrD", K::Switch, nullptr, nullptr},
    {"Default", "HdrLn1D", K::Text, nullptr, nullptr},
    {"Default", "HdrLn2D", K::Text, nullptr, nullptr},
    {"Default", "FtrLn1D", K::Text, nullptr, nullptr},
    {"Default", "FtrLn2D", K::Text, nullptr, nullptr},
    {"Default", "LMrgnD", K::Margin, nullptr, nullptr},
    {"Default", "TMrgnD", K::Margin, nullptr, nullptr},
    {"Default", "RMrgnD", K::Margin, nullptr, nullptr},
    {"Default", "BMrgnD", K::Margin, nullptr, nullptr},
    {"Default", "Hdr1D", K::Colour, nullptr, nullptr},
    {"Default", "ProcND", K::Colour, nullptr, nullptr},
    {"Default", "CmntsD", K::Colour, nullptr, nullptr},
    {"Default", "CdD", K::Colour, nullptr, nullptr},
    {"Default", "Ftr1D", K::Colour, nullptr, nullptr},
    {"Default", "IdxHdrD", K::Colour, nullptr, nullptr},
    {"Default", "IdxProjD", K::Colour, nullptr, nullptr},
    {"Default", "IdxFMD", K::Colour, nullptr, nullptr},
    {"Default", "IdxSFD", K::Colour, nullptr, nullptr},
    {"Default", "IdxFtrD", K::Colour, nullptr, nullptr},
    {"Default", "objHdrD", K::Colour, nullptr, nullptr},
    {"Default", "objFD", K::Colour, nullptr, nullptr},
    {"Default", "objsD", K::Colour, nullptr, nullptr},
    {"Default", "objFtrD", K::Colour, nullptr, nullptr},
    {"Default", "prjHdrD", K::Colour, nullptr, nullptr},
    {"Default", "prjFD", K::Colour, nullptr, nullptr},
    {"Default", "prjLD", K::Colour, nullptr, nullptr},
    {"Default", "prjFtrD", K::Colour, nullptr, nullptr},
});

std::optional<double> toNumber(const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);  // C locale: "." is the decimal point
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}
}  // namespace

std::span<const SettingDef> SettingsSchema() { return kSchema; }

const SettingDef* FindSettingDef(const QString& section, const QString& key) {
    for (const SettingDef& d : kSchema)
        if (section.compare(QLatin1String(d.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QString PrintDefault(const QString& section, const QString& key) {
    const SettingDef* def = FindSettingDef(section, key);
    return def && def->printDefault ? QString::fromLatin1(def->printDefault) : QString();
}

QString DialogDefault(const QString& section, const QString& key) {
    const SettingDef* def = FindSettingDef(section, key);
    return def && def->dialogDefault ? QString::fromLatin1(def->dialogDefault) : QString();
}

std::optional<int> IntegerValue(const QString& text) {
    const auto d = toNumber(text);
    if (!d) return std::nullopt;
    // nearbyint follows the default rounding mode: to nearest, halves to the even neighbour.
    const double r = std::nearbyint(*d);
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min()) return std::nullopt;
    return int(r);
}

int ToInteger(const QString& text) { return IntegerValue(text).value_or(0); }

bool ValueReadable(ValueKind kind, const QString& text) {
    switch (kind) {
    case ValueKind::Switch:
    case ValueKind::Colour: return IntegerValue(text).has_value();
    case ValueKind::FontSize: {
        const auto points = IntegerValue(text);
        return points && *points >= 1 && *points <= 32767;
    }
    case ValueKind::Boolean: {
        const QString t = text.trimmed();
        return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
               t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || toNumber(t).has_value();
    }
    case ValueKind::Margin:
    case ValueKind::Text: return true;
    }
    return true;
}

bool ToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    const auto d = toNumber(t);
    return d && *d != 0;
}

// Read as the margins dialog reads what is typed, so a margin it accepted prints as it was checked.
double MarginToTwips(const QString& text) {
    const double inches = MarginNumber(text);
    // Less than no margin would put the text off the paper; a margin beyond any number is as large as
    // one can be, so that the page-room check sees it.
    if (!(inches > 0)) return 0;
    return std::isfinite(inches * 1440) ? inches * 1440 : std::numeric_limits<double>::max();
}

QString BooleanText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace v32
