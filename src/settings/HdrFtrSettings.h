#pragma once
// What the Header/Footer dialog edits: the four header and footer lines and their four switches,
// read from and saved to section Printer, and saved as or filled from the user's defaults.
#include <array>
#include <optional>

#include <QString>

namespace v32 {

class SettingsStore;

struct HdrFtrValues {
    // Index 0..3: header line 1, header line 2, footer line 1, footer line 2.
    std::array<QString, 4> lines;
    // Index 0..3: Form/Module/Class, Sub/Func Name, Date, Page #. A check box value: 0 off, 1 on,
    // 2 greyed (only a hand-written default holds it).
    std::array<int, 4> switches{};
    bool operator==(const HdrFtrValues&) const = default;
};

// The values the dialog opens with: the stored keys, or, for an absent key, what printing takes
// then, so that saving an untouched dialog changes no printout.
HdrFtrValues ReadHdrFtr(const SettingsStore& store);

// "Save and Quit": the four switches, then the four lines, to section Printer. False when the store
// refused a write.
bool SaveHdrFtr(SettingsStore& store, const HdrFtrValues& values);

// "Get/Set Defaults" with Shift: the same eight values, in the same order, to section Default.
bool SetHdrFtrDefaults(SettingsStore& store, const HdrFtrValues& values);

// "Get/Set Defaults" without Shift: empties the four lines, then fills every control whose default
// key is in section Default. A switch default that is not a check box value leaves its switch.
void GetHdrFtrDefaults(const SettingsStore& store, HdrFtrValues& values);

// A check box value (0, 1 or 2) read from a stored text; nothing for any other text.
std::optional<int> CheckBoxValue(const QString& text);

}  // namespace v32
