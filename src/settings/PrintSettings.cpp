#include "settings/PrintSettings.h"

#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

namespace v32 {

namespace {
// Field accessors in the order LoadPrintSettings reads the store.
struct FieldRef {
    const char* section;
    const char* key;
    QString PrintSettings::* text = nullptr;
    int PrintSettings::* integer = nullptr;
    bool PrintSettings::* boolean = nullptr;
    double PrintSettings::* twips = nullptr;
};

#define V32_TEXT(sec, f) FieldRef{sec, #f, &PrintSettings::f, nullptr, nullptr, nullptr}
#define V32_INT(sec, f) FieldRef{sec, #f, nullptr, &PrintSettings::f, nullptr, nullptr}
#define V32_BOOL(sec, f) FieldRef{sec, #f, nullptr, nullptr, &PrintSettings::f, nullptr}
#define V32_TWIPS(sec, f) FieldRef{sec, #f, nullptr, nullptr, nullptr, &PrintSettings::f}
#define V32_FONT(e) V32_TEXT("Printer", e##Fnt), V32_INT("Printer", e##Sz), V32_BOOL("Printer", e##Bld), \
                    V32_BOOL("Printer", e##Ital)

const FieldRef kFields[] = {
    V32_FONT(Header), V32_FONT(Footer), V32_FONT(Procedure), V32_FONT(Code), V32_FONT(Cmnt),
    V32_INT("Printer", FrmModHdr), V32_INT("Printer", SubFuncHdr), V32_INT("Printer", DatTimFtr),
    V32_INT("Printer", PgNumFtr),
    V32_TEXT("Printer", HdrLn1), V32_TEXT("Printer", HdrLn2), V32_TEXT("Printer", FtrLn1),
    V32_TEXT("Printer", FtrLn2),
    V32_TWIPS("Printer", LMrgn), V32_TWIPS("Printer", TMrgn), V32_TWIPS("Printer", RMrgn),
    V32_TWIPS("Printer", BMrgn),
    V32_INT("StartUp", ClrPrt),
    V32_INT("PrntColor", Hdr1), V32_INT("PrntColor", ProcN), V32_INT("PrntColor", Cmnts),
    V32_INT("PrntColor", Cd), V32_INT("PrntColor", Ftr1),
    V32_INT("PrntColor", IdxHdr), V32_INT("PrntColor", IdxProj), V32_INT("PrntColor", IdxFM),
    V32_INT("PrntColor", IdxSF), V32_INT("PrntColor", IdxFtr),
    V32_INT("PrntColor", ObjHdr), V32_INT("PrntColor", ObjF), V32_INT("PrntColor", Objs),
    V32_INT("PrntColor", ObjFtr),
    V32_INT("PrntColor", PrjHdr), V32_INT("PrntColor", PrjF), V32_INT("PrntColor", PrjL),
    V32_INT("PrntColor", PrjFtr),
};
}  // namespace

void LoadPrintSettings(const SettingsStore& store, PrintSettings& ps) {
    for (const FieldRef& f : kFields) {
        const QString section = QLatin1String(f.section), key = QLatin1String(f.key);
        const QString text = store.ReadSetting(kAppName, section, key, PrintDefault(section, key));
        if (f.text) ps.*f.text = text;
        else if (f.integer) ps.*f.integer = ToInteger(text);
        else if (f.boolean) ps.*f.boolean = ToBoolean(text);
        else if (f.twips) ps.*f.twips = MarginToTwips(text);
    }
    ps.ClrPrt = ColorSwitchInForce(store);
}

int ColorSwitchInForce(const SettingsStore& store) {
    const QString startUp = QStringLiteral("StartUp"), clrPrt = QStringLiteral("ClrPrt");
    if (const auto text = store.Value(startUp, clrPrt); text && IntegerValue(*text)) return *IntegerValue(*text);
    for (const FieldRef& f : kFields) {
        if (QLatin1String(f.section) != QLatin1String("PrntColor")) continue;
        const QString section = QLatin1String(f.section), key = QLatin1String(f.key);
        if (ToInteger(store.ReadSetting(kAppName, section, key, PrintDefault(section, key))) != 0) return 1;
    }
    return 0;
}

QList<QPair<QString, QVariant>> PrintSettingsFields(const PrintSettings& ps) {
    QList<QPair<QString, QVariant>> out;
    for (const FieldRef& f : kFields) {
        QVariant v;
        if (f.text) v = ps.*f.text;
        else if (f.integer) v = ps.*f.integer;
        else if (f.boolean) v = ps.*f.boolean;
        else if (f.twips) v = ps.*f.twips;
        out.append({QString::fromLatin1(f.key), v});
    }
    out.append({QStringLiteral("PrntContinuous"), ps.PrntContinuous});
    out.append({QStringLiteral("PrntLineNumbers"), ps.PrntLineNumbers});
    out.append({QStringLiteral("PrntBoldKeywords"), ps.PrntBoldKeywords});
    return out;
}

}  // namespace v32
