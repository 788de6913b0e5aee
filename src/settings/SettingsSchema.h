#pragma once
// Every key of the settings store with its text form and the default of each reader. Readers take
// their defaults from here so that no default is written twice.
#include <optional>
#include <span>

#include <QString>

namespace v32 {

enum class ValueKind {
    Switch,    // "1"/"0" from a check box; read as a 16-bit integer
    Boolean,   // "True"/"False"; also a number, non-zero is true
    Colour,    // decimal 0x00BBGGRR
    Margin,    // inches as typed
    FontSize,  // points, possibly with a fraction
    Text,      // font name, header/footer line, project path
};

struct SettingDef {
    const char* section;
    const char* key;
    ValueKind kind;
    const char* printDefault;   // the default of LoadPrintSettings and of the main window; nullptr: none
    // The default of the dialog (or command) that edits the key; nullptr: none. The same as
    // printDefault wherever both are given: a dialog shows what prints, and saving it untouched
    // changes nothing.
    const char* dialogDefault;
};

// The whole schema, section by section, in the order LoadPrintSettings reads it.
std::span<const SettingDef> SettingsSchema();
// The definition of section/key, matched without regard to case.
const SettingDef* FindSettingDef(const QString& section, const QString& key);

// The default the print engine reads while section/key is absent.
QString PrintDefault(const QString& section, const QString& key);
// The default that the dialog (or command) editing section/key shows while the key is absent.
QString DialogDefault(const QString& section, const QString& key);

// Whether a stored text can be read as a value of kind: a number for switches, colours and font sizes
// (a font size of at least 1 point), "True"/"False" or a number for booleans. Margins are read as the
// margins dialog reads what is typed, and texts as they are: both can always be read.
bool ValueReadable(ValueKind kind, const QString& text);

// Conversions of stored texts.
// A stored number rounded to the nearest integer, halves to even; nullopt when it is not a number that fits.
std::optional<int> IntegerValue(const QString& text);
int ToInteger(const QString& text);       // rounded to the nearest, halves to even; not a number: 0
bool ToBoolean(const QString& text);      // "True"/"False" in any case, or a number
double MarginToTwips(const QString& text);  // inches times 1440, read as the margins dialog reads them; below 0: 0
QString BooleanText(bool on);             // "True" / "False"

}  // namespace v32
