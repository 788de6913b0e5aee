#pragma once
// The print colours dialog's rules without its widgets: which label holds which colour key, the
// thirteen swatches, and what opening, the colour switch, a drop, Save, Reset and Get/Set Defaults
// change and store. The dialog (settings/ui/PrintColorsDialog) shows this state and calls these
// functions from its event handlers.
#include <array>
#include <optional>
#include <span>

#include <QColor>
#include <QString>

namespace v32 {

struct PrintSettings;
class UserIo;
class SettingsStore;

inline constexpr int kColorLabelCount = 18;  // Label1(0..17)
inline constexpr int kSwatchCount = 13;      // Picture1(0..12)
inline constexpr int kColorLineCount = 4;    // Line2(0..3)

// One printed element: the label that shows it, its colour key in section PrntColor (also the name
// of its PrintSettings field), the vertical line that takes its colour (-1: none) and that field.
struct ColorElement {
    int label;
    const char* key;
    int line;
    int PrintSettings::* field;
};

// The eighteen elements in the order of their default keys: Code, Index, Objects, Project.
std::span<const ColorElement> ColorElements();
// The element shown by Label1(label), 0..17.
const ColorElement& ColorElementOfLabel(int label);
// The element's key in section Default, spelled as the schema spells it (objHdrD, prjFD, ...).
QString ColorDefaultKey(const ColorElement& element);

// Swatch tags: colour values written as "&H" and eight hexadecimal digits.
QString SwatchTag(int swatch);
int SwatchColor(int swatch);
// The value of a "&H" hexadecimal tag; nullopt when the text is not one.
std::optional<int> ColorTagValue(const QString& tag);

// A stored colour value (0x00BBGGRR) as a QColor. Negative values stand for system colours and give
// an invalid QColor: the caller shows its own default text colour for them.
QColor ColorOfValue(int value);

struct PrintColorsState {
    std::array<int, kColorLabelCount> labelColor{};  // text colour of Label1(i)
    std::array<int, kColorLineCount> lineColor{};    // colour of Line2(i)
    bool colorOn = true;                             // Check1
    bool ShiftHeld = false;                          // Shift was down at the last press on the toolbar
    bool ChangesSaved = true;
};

// Opening: every label and line from section PrntColor, the switch from ClrPrt in section StartUp.
PrintColorsState OpenPrintColors(const SettingsStore& store);

// Applies the switch state; run at every activation of the dialog and after a click on the switch.
// Switched off, every label turns black and "0" is stored under each of the eighteen keys.
void ApplyColorSwitch(PrintColorsState& state, SettingsStore& store);

// A click that leaves the switch `on`: stores ClrPrt, then applies the state. When the store cannot
// be written, the user is told, the switch goes back and nothing else changes; returns false then.
bool ClickColorSwitch(PrintColorsState& state, SettingsStore& store, UserIo& io, bool on);

// A swatch dropped on a label: the label, its line and its PrintSettings field take the colour.
void DropSwatch(PrintColorsState& state, PrintSettings& ps, int label, int swatch);
// A colour chosen for a label in the colour chooser: taken as a dropped swatch of that colour is.
void ChooseElementColor(PrintColorsState& state, PrintSettings& ps, int label, const QColor& color);

// Save: the eighteen label colours into section PrntColor and the colour switch into ClrPrt. When the
// store cannot be written the user is told and the changes stay unsaved; returns false then.
bool SaveColors(PrintColorsState& state, SettingsStore& store, UserIo& io);

// Reset colors to Black: labels and lines black; nothing stored.
void ResetColors(PrintColorsState& state);

// Set defaults: the label colours into section Default. Reports a store that cannot be written.
bool SetColorDefaults(const PrintColorsState& state, SettingsStore& store, UserIo& io);

// Get defaults: the stored defaults into the PrintSettings colour fields, then every label and line
// painted from those fields. Nothing is stored.
void GetColorDefaults(PrintColorsState& state, const SettingsStore& store, PrintSettings& ps);

// The Get/Set Defaults button: Set when Shift was held at the press that clicked it, else Get.
void ColorDefaultsButton(PrintColorsState& state, SettingsStore& store, UserIo& io, PrintSettings& ps);

// The question asked when the dialog closes with unsaved changes. Returns whether the dialog may
// close: No closes without saving, Yes saves first and keeps the dialog open if saving fails.
bool ConfirmCloseColors(PrintColorsState& state, SettingsStore& store, UserIo& io);

}  // namespace v32
