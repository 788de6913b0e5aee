#pragma once
// The Header/Footer and Margins dialogs both open centred over the main window; opened together
// (from the Options menu) the second would cover the first.
class QWidget;

namespace v32 {

// Moves dialog, once centred, beside the other of the two when that one is open and they would
// overlap: to its right, else to its left, else below it, whichever keeps it on the screen.
void PlaceBesideOtherDialog(QWidget* dialog, QWidget* mainWindow);

}  // namespace v32
