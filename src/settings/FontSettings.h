#pragma once
// The font of each printed text element (Options, Fonts): read from section Printer with the
// command's defaults, and stored once the font dialog has been answered with OK.
#include <QString>

namespace v32 {

class SettingsStore;

// The elements in the order of the Fonts submenu (mnuFntInfo index).
enum FontElement { FntHeader = 0, FntFooter, FntProcedure, FntCode, FntComments, FontElementCount };

struct FontChoice {
    QString name;
    double size = 0;  // points; a fraction such as 10.5 is kept
    bool bold = false;
    bool italic = false;
};

// The name key of an element ("HeaderFnt", ...); "" for an index outside the submenu.
QString FontNameKey(int element);
// What the font dialog is titled for the element ("Header Font", ...).
QString FontDialogTitle(int element);

// The element's stored font, each key defaulting as the command does. A size that is not a number
// of points above zero opens on the default size instead.
FontChoice ReadFontChoice(const SettingsStore& store, int element);

// Writes the choice to section Printer in the order name, size, bold, italic. Stops at the first
// write the store refuses and returns false; an element outside the submenu writes nothing.
bool StoreFontChoice(SettingsStore& store, int element, const FontChoice& choice);

// The stored text of a size: the decimal text of a single-precision number ("10", "10.5").
QString FontSizeText(double points);

}  // namespace v32
