#pragma once
// Which commands the user may start now: one enumeration of the commands of the toolbar and the
// menus, and one function that answers for each. The window enables its actions from it, varnel32-cli
// refuses what it refuses, and the tests ask it.
//
// Much of the answer depends on what the user did before: a file listed, a scan run, a group button
// pressed. The workflows tell CommandState what happened, and it keeps what the toolbar masks leave
// (a mask character other than '0' and '1' leaves a button as it was); CommandEnabled reads it with
// the facts of the moment, such as a project open or a job running.
#include <array>
#include <optional>

#include <QString>

#include "model/JobKind.h"

namespace v32 {

struct Session;

enum class Command {
    OpenProject,        // toolbar 2, File > Open Project
    RecentProject,      // File > a recent project (index 0..3)
    UpdateCmpFiles,     // toolbar 3, Options > UpDate Compare Files
    Help,               // toolbar 4, Help > Context
    ClearAll,           // toolbar 5
    SelectAll,          // toolbar 6
    Scan,               // toolbar 7
    ViewCode,           // toolbar 8
    KindProject,        // toolbar 9: the group button that chooses a project file job
    KindObjects,        // toolbar 10: objects
    KindIndex,          // toolbar 11: index
    Print,              // toolbar 12, File > Print
    PrintSetup,         // File > Print Setup...
    PrintPreview,       // File > Print Preview...
    PrintBook,          // File > Print Project Book...
    PrintChanges,       // File > Print Changes: every changed procedure of the project
    PrintColors,        // toolbar 13, Options > Text Print Colors
    SetMargins,         // toolbar 14: closes the header/footer dialog, then shows the margins dialog
    SetHdrFtr,          // toolbar 15: closes the margins dialog, then shows the header/footer dialog
    Exit,               // toolbar 17, File > Exit
    Font,               // Options > Fonts > an element (index 0..4)
    HdrFtr,             // Options > Header/Footer
    Margins,            // Options > Margins
    AutoUpdate,         // Options > Automatic Update Notice
    PrntContinuous,     // Options > Print continuous code.
    PrntLineNumbers,    // Options > Print Line Numbers
    PrntBoldKeywords,   // Options > Print Keywords Bold
    ClearGroupButtons,  // Options > Clear Group Buttons
    About,              // Help > About
};

// Where a command is started. Print and Update Compare Files follow rules of their own on the
// toolbar: listing a file disables the Print menu item only, and a tab click the Update button only.
enum class Place { Menu, Toolbar };

// What the steps so far have left of the enabling.
struct CommandState {
    // Buttons 3..15 (by mask position) as the masks left them; all enabled before the first.
    std::array<bool, 13> buttons;
    bool printMenu = true;   // File > Print
    bool updateMenu = true;  // Options > UpDate Compare Files
    JobKind down = JobKind::Code;        // the group button down; Code while none is
    JobKind lastChosen = JobKind::Code;  // the group button last clicked; Code for none
    CommandState() { buttons.fill(true); }
};

// Whether command may be started now from place.
bool CommandEnabled(const Session& s, Command command, Place place = Place::Menu);
// Whether command shows ticked or pressed: the two Options switches and the group button down.
bool CommandChecked(const Session& s, Command command);

// The command that starts a kind of job: its group button (KindProject, KindObjects, KindIndex),
// PrintBook for the book, PrintChanges for the changes packet, Print for code.
Command KindCommand(JobKind kind);
// The command of toolbar button number (2..15, 17); none for the separators 1 and 16.
std::optional<Command> ButtonCommand(int number);

// The toolbar's enabling operations. A mask has a character per button 3..15: '0' disables (and
// releases 9 and 10), '1' enables, anything else leaves the button as it is.
void ApplyButtonMask(CommandState& c, const QString& mask);
void EnablePrint(CommandState& c, bool on);
void ReleaseGroupButtons(CommandState& c);

// What happened, as the workflows tell it.
void WindowLoaded(CommandState& c);     // Print and Update Compare Files disabled in the menus
void NoProjectShown(CommandState& c);   // activation while no project is open
void ProjectClosed(CommandState& c);    // nothing of a project left: its commands off at once
void ProjectRead(CommandState& c);
// A tab clicked (1..4); fileSelected and procsSelected describe the lists of that tab's page.
void TabShown(CommandState& c, int tab, bool projectOpen, bool fileSelected, bool procsSelected);
void FileListed(CommandState& c, bool formOrClass, bool fileSelected);
void ProcsClicked(CommandState& c, bool anySelected);
void GroupButtonClicked(CommandState& c, JobKind kind);
void ScanStarted(CommandState& c);
void ScanEnded(CommandState& c, bool formOrClass, int changed);
// The project file, objects and index printers release their button and disable Print at the end;
// code, the book and the changes packet leave both as they are.
void KindJobDone(CommandState& c, JobKind kind);

}  // namespace v32
