#pragma once
// What a settings file can hold that no page can print, and what the front ends say about the file.
// A hand-edited file may give margins of 1e300 inches or a font of 3,000 points: every page would
// come out blank or nearly so. Such a margin or size is replaced by its default for printing (the
// file keeps it), and the user is told once, in status panel 1 or on varnel32-cli's standard error.
#include <QString>
#include <QStringList>

namespace v32 {

struct PrintSettings;
class SettingsStore;

// The printable area of a page, in twips.
struct PrintArea {
    double width = 0;
    double height = 0;
};

// Whether a page of area holds the header (three lines of the header font), the continuation mark of
// a block that goes on from the page before with the empty line under it (two lines of the procedure
// font), one line of body text (the largest of the procedure, code and comment fonts) and the footer
// (three lines of the footer font) between the top and bottom margins, and one character of body text
// between the left and right margins. Measured as the recording surface measures: a line is 24 twips
// a point, a character 12.
bool LeavesRoom(const PrintSettings& ps, const PrintArea& area);
// Until the settings leave room, replaces the margin or font size that takes the most room beyond
// its default by that default. Returns the keys replaced, in order.
QStringList FitToPage(PrintSettings& ps, const PrintArea& area);
// The same for one font of the Fonts command chosen at size points, with the stored settings.
bool FontLeavesRoom(const SettingsStore& store, int fontElement, double size, const PrintArea& area);
// The same for the four margins typed in the margins dialog, with the stored fonts.
bool MarginsLeaveRoom(const SettingsStore& store, const double (&inches)[4], const PrintArea& area);

// Everything worth a word about the settings file: that it cannot be read; that it has lines that
// were not understood; that settings in it leave no room on a page of area. One sentence each.
QStringList SettingsWarnings(const SettingsStore& store, const PrintArea& area);

}  // namespace v32
