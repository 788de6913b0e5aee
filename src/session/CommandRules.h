#pragma once
// Which commands the user may start now: one enumeration of the commands of the toolbar and the
// menus, and one function that answers for each. The window enables its actions from it, varnel32-cli
// refuses what it refuses, and the tests ask it.
//
// Much of the answer depends on what the user did before: a file listed, a scan run, a group button
// pressed. The workflows tell CommandState what happened, and it keeps which of the commands those
// steps turn on and off they left on; CommandEnabled reads it with the facts of the moment, such as a
// project open or a job running. The steps name the commands they turn on and off by named sets.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QString>

#include "model/JobKind.h"

namespace v32 {

struct Session;

// What the window's captions, pictures and places are is declared with its actions (app/); here, only
// what each command is.
enum class Command {
    OpenProject,        // open a project file
    RecentProject,      // open a recent project (index 0..3)
    UpdateCompareFiles, // take fresh compare files of the file listed
    Help,               // the help window at its contents
    ClearAll,           // no entry of the procedure list selected
    SelectAll,          // every entry of the procedure list selected
    Scan,               // select the entries changed since the compare files
    ViewCode,           // the Code Viewer on the current entry
    KindProject,        // the group button that chooses a project file job
    KindObjects,        // the group button that chooses an objects job
    KindIndex,          // the group button that chooses an index job
    Print,              // print the job chosen
    PrintSetup,         // the printer dialog
    PrintPreview,       // the pages Print would print, on the screen
    PrintBook,          // the project book
    PrintChanges,       // every changed procedure of the project
    PrintColors,        // the Print Colors dialog
    SetMargins,         // closes the header/footer dialog, then shows the margins dialog
    SetHdrFtr,          // closes the margins dialog, then shows the header/footer dialog
    Exit,               // ends the program
    Font,               // the font of one printed element (index 0..4)
    HdrFtr,             // the Header/Footer dialog
    Margins,            // the Margins dialog
    AutoUpdate,         // the Automatic Update Notice switch
    PrintContinuous,    // the switch that prints code continuously
    PrintLineNumbers,   // the switch that prints line numbers
    PrintBoldKeywords,  // the switch that prints keywords bold
    ClearGroupButtons,  // every group button up
    About,              // the About box
};
inline constexpr int kCommandCount = int(Command::About) + 1;

// The command's name as written above ("PrintBook"), for tests and traces.
QString CommandName(Command command);

// A set of commands.
class CommandSet {
public:
    constexpr CommandSet() = default;
    constexpr CommandSet(std::initializer_list<Command> commands) {
        for (Command c : commands) bits_ |= bit(c);
    }
    constexpr bool contains(Command c) const { return (bits_ & bit(c)) != 0; }
    constexpr CommandSet operator|(CommandSet other) const { return CommandSet(bits_ | other.bits_); }
    constexpr CommandSet operator-(CommandSet other) const { return CommandSet(bits_ & ~other.bits_); }
    constexpr bool operator==(const CommandSet&) const = default;
    // Its commands in the order of the enumeration.
    std::vector<Command> commands() const;

private:
    constexpr explicit CommandSet(std::uint64_t bits) : bits_(bits) {}
    static constexpr std::uint64_t bit(Command c) { return std::uint64_t(1) << int(c); }
    std::uint64_t bits_ = 0;
};
static_assert(kCommandCount <= 64, "a CommandSet holds 64 commands");

// The commands the steps turn on and off, all on before the first step; every other command is on
// but while a job runs (and those that work on a whole project, while none is open).
inline constexpr CommandSet kStepCommands = {
    Command::UpdateCompareFiles, Command::Help,      Command::ClearAll,    Command::SelectAll,  Command::Scan,
    Command::ViewCode,           Command::KindProject, Command::KindObjects, Command::KindIndex, Command::Print,
    Command::PrintColors,        Command::SetMargins,  Command::SetHdrFtr,
};
// The group buttons: the one down chooses what Print prints.
inline constexpr CommandSet kGroupButtons = {Command::KindProject, Command::KindObjects, Command::KindIndex};
// The commands whose toolbar button is enabled by rules of its own, apart from the menu item (see Place).
inline constexpr CommandSet kToolbarApart = {Command::Print, Command::UpdateCompareFiles};

// Where a command is started. Print and Update Compare Files follow rules of their own on the
// toolbar: listing a file disables the Print menu item only, and a tab click the Update button only.
enum class Place { Menu, Toolbar };

// What the steps so far have left of the enabling.
struct CommandState {
    CommandSet on = kStepCommands;  // of kStepCommands, those on (Print and Update: their toolbar buttons)
    bool printMenu = true;   // File > Print
    bool updateMenu = true;  // Options > UpDate Compare Files
    JobKind down = JobKind::Code;        // the group button down; Code while none is
    JobKind lastChosen = JobKind::Code;  // the group button last clicked; Code for none
};

// Whether command may be started now from place.
bool CommandEnabled(const Session& s, Command command, Place place = Place::Menu);
// Whether command shows ticked or pressed: the Options switches and the group button down.
bool CommandChecked(const Session& s, Command command);

// The command that starts a kind of job: its group button (KindProject, KindObjects, KindIndex),
// PrintBook for the book, PrintChanges for the changes packet, Print for code.
Command KindCommand(JobKind kind);

// The steps' enabling operations, on commands of kStepCommands. A group button turned off goes up
// (Project and Objects do; Index stays down).
void TurnOn(CommandState& c, CommandSet commands);
void TurnOff(CommandState& c, CommandSet commands);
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
