#include "session/CommandRules.h"

#include "session/Session.h"

namespace v32 {

namespace {

// The sets the steps turn on and off, named for what their commands work on.
// Everything that needs an open project: the file's commands and the group buttons, and Print.
constexpr CommandSet kProjectWork = {
    Command::UpdateCompareFiles, Command::ClearAll,    Command::SelectAll,   Command::Scan,      Command::ViewCode,
    Command::KindProject,        Command::KindObjects, Command::KindIndex,   Command::Print,
};
// The toolbar's settings buttons: usable with no project.
constexpr CommandSet kSettingsButtons = {Command::PrintColors, Command::SetMargins, Command::SetHdrFtr};
// What works on the procedure list of the file listed on a tab.
constexpr CommandSet kListWork = {Command::ClearAll, Command::SelectAll, Command::Scan};
// What works on the file listed on a tab: its compare files, its list, its entries.
constexpr CommandSet kFileWork = kListWork | CommandSet{Command::UpdateCompareFiles, Command::ViewCode};
// The group buttons of jobs that need only the project (the objects job needs a form or class).
constexpr CommandSet kProjectJobs = {Command::KindProject, Command::KindIndex};
// What a scan holds off while it runs: another scan or update of the file, and its code.
constexpr CommandSet kHeldByScan = {Command::UpdateCompareFiles, Command::Scan, Command::ViewCode};
// The group buttons that go up when they are turned off.
constexpr CommandSet kUpWhenOff = {Command::KindProject, Command::KindObjects};

// While a scan or print job lets window events run, only what cannot disturb it: help, the settings
// dialogs (a job has read its settings), the About box, the Automatic Update Notice switch and Exit
// (which cancels the job). The continuous switch is read by the job and stays as it is.
constexpr CommandSet kDuringJob = {
    Command::Help,    Command::PrintColors, Command::SetMargins, Command::SetHdrFtr,  Command::Exit,
    Command::Font,    Command::HdrFtr,      Command::Margins,    Command::AutoUpdate, Command::About,
};
// What works on the whole project, whatever is chosen in it: on while one is open.
constexpr CommandSet kWholeProject = {Command::PrintSetup, Command::PrintPreview, Command::PrintBook,
                                      Command::PrintChanges};

JobKind kindOf(Command command) {
    switch (command) {
    case Command::KindProject: return JobKind::Project;
    case Command::KindObjects: return JobKind::Objects;
    case Command::KindIndex: return JobKind::Index;
    default: return JobKind::Code;
    }
}

void turn(CommandState& c, Command command, bool on) {
    if (on) TurnOn(c, {command});
    else TurnOff(c, {command});
}

}  // namespace

QString CommandName(Command command) {
    switch (command) {
    case Command::OpenProject: return QStringLiteral("OpenProject");
    case Command::RecentProject: return QStringLiteral("RecentProject");
    case Command::UpdateCompareFiles: return QStringLiteral("UpdateCompareFiles");
    case Command::Help: return QStringLiteral("Help");
    case Command::ClearAll: return QStringLiteral("ClearAll");
    case Command::SelectAll: return QStringLiteral("SelectAll");
    case Command::Scan: return QStringLiteral("Scan");
    case Command::ViewCode: return QStringLiteral("ViewCode");
    case Command::KindProject: return QStringLiteral("KindProject");
    case Command::KindObjects: return QStringLiteral("KindObjects");
    case Command::KindIndex: return QStringLiteral("KindIndex");
    case Command::Print: return QStringLiteral("Print");
    case Command::PrintSetup: return QStringLiteral("PrintSetup");
    case Command::PrintPreview: return QStringLiteral("PrintPreview");
    case Command::PrintBook: return QStringLiteral("PrintBook");
    case Command::PrintChanges: return QStringLiteral("PrintChanges");
    case Command::PrintColors: return QStringLiteral("PrintColors");
    case Command::SetMargins: return QStringLiteral("SetMargins");
    case Command::SetHdrFtr: return QStringLiteral("SetHdrFtr");
    case Command::Exit: return QStringLiteral("Exit");
    case Command::Font: return QStringLiteral("Font");
    case Command::HdrFtr: return QStringLiteral("HdrFtr");
    case Command::Margins: return QStringLiteral("Margins");
    case Command::AutoUpdate: return QStringLiteral("AutoUpdate");
    case Command::PrintContinuous: return QStringLiteral("PrintContinuous");
    case Command::PrintLineNumbers: return QStringLiteral("PrintLineNumbers");
    case Command::PrintBoldKeywords: return QStringLiteral("PrintBoldKeywords");
    case Command::ClearGroupButtons: return QStringLiteral("ClearGroupButtons");
    case Command::About: return QStringLiteral("About");
    }
    return QString();
}

std::vector<Command> CommandSet::commands() const {
    std::vector<Command> out;
    for (int i = 0; i < kCommandCount; ++i)
        if (contains(Command(i))) out.push_back(Command(i));
    return out;
}

Command KindCommand(JobKind kind) {
    switch (kind) {
    case JobKind::Project: return Command::KindProject;
    case JobKind::Objects: return Command::KindObjects;
    case JobKind::Index: return Command::KindIndex;
    case JobKind::Book: return Command::PrintBook;
    case JobKind::Changes: return Command::PrintChanges;
    case JobKind::Code: break;
    }
    return Command::Print;
}

bool CommandEnabled(const Session& s, Command command, Place place) {
    if (s.ws.jobRunning && !kDuringJob.contains(command)) return false;
    const CommandState& c = s.commands;
    if (place == Place::Menu && command == Command::Print) return c.printMenu;
    if (place == Place::Menu && command == Command::UpdateCompareFiles) return c.updateMenu;
    if (kWholeProject.contains(command)) return s.ws.ProjectOpen();
    return !kStepCommands.contains(command) || c.on.contains(command);
}

bool CommandChecked(const Session& s, Command command) {
    switch (command) {
    case Command::AutoUpdate: return s.autoUpdate;
    case Command::PrintContinuous: return s.printSettings.PrntContinuous;
    case Command::PrintLineNumbers: return s.printSettings.PrntLineNumbers;
    case Command::PrintBoldKeywords: return s.printSettings.PrntBoldKeywords;
    case Command::KindProject:
    case Command::KindObjects:
    case Command::KindIndex: return s.commands.down == kindOf(command);
    default: return false;
    }
}

void TurnOn(CommandState& c, CommandSet commands) { c.on = c.on | commands; }

void TurnOff(CommandState& c, CommandSet commands) {
    c.on = c.on - commands;
    for (Command up : kUpWhenOff.commands())
        if (commands.contains(up) && c.down == kindOf(up)) c.down = JobKind::Code;
}

void EnablePrint(CommandState& c, bool on) {
    turn(c, Command::Print, on);
    c.printMenu = on;
}

void ReleaseGroupButtons(CommandState& c) { c.down = JobKind::Code; }

void WindowLoaded(CommandState& c) {
    c.updateMenu = false;
    c.printMenu = false;
}

void NoProjectShown(CommandState& c) {
    TurnOff(c, kProjectWork);
    TurnOn(c, kSettingsButtons);
}

void ProjectClosed(CommandState& c) {
    NoProjectShown(c);
    EnablePrint(c, false);
    c.updateMenu = false;
    // Turning the group buttons off leaves Index down; no print mode survives its project.
    ReleaseGroupButtons(c);
    c.lastChosen = JobKind::Code;
}

void ProjectRead(CommandState& c) { TurnOn(c, kProjectJobs); }

void TabShown(CommandState& c, int tab, bool projectOpen, bool fileSelected, bool procsSelected) {
    if (tab == 1) {
        if (!projectOpen) return;
        TurnOff(c, kFileWork | CommandSet{Command::KindObjects});
        TurnOn(c, kProjectJobs);
        EnablePrint(c, false);
    } else {
        EnablePrint(c, procsSelected);
        TurnOff(c, kGroupButtons);
    }
    TurnOff(c, kFileWork);
    if (tab > 1 && fileSelected) TurnOn(c, kFileWork - CommandSet{Command::ViewCode});
    ReleaseGroupButtons(c);
}

void FileListed(CommandState& c, bool formOrClass, bool fileSelected) {
    c.updateMenu = true;
    TurnOn(c, kListWork);
    TurnOff(c, {Command::ViewCode});
    c.printMenu = false;
    if (formOrClass) TurnOn(c, {Command::KindObjects});
    turn(c, Command::UpdateCompareFiles, fileSelected);
}

void ProcsClicked(CommandState& c, bool anySelected) {
    turn(c, Command::ViewCode, anySelected);
    EnablePrint(c, anySelected);
}

void GroupButtonClicked(CommandState& c, JobKind kind) {
    if (kind == JobKind::Code) return;
    c.down = kind;
    c.lastChosen = kind;
    EnablePrint(c, true);
}

void ScanStarted(CommandState& c) {
    TurnOff(c, kHeldByScan);
    EnablePrint(c, false);
}

void ScanEnded(CommandState& c, bool formOrClass, int changed) {
    TurnOn(c, {Command::UpdateCompareFiles});
    TurnOff(c, kProjectJobs);
    // Objects follows the rule of the file list click: on for forms and class modules.
    turn(c, Command::KindObjects, formOrClass);
    EnablePrint(c, changed >= 1);
}

void KindJobDone(CommandState& c, JobKind kind) {
    if (kind == JobKind::Code || kind == JobKind::Book || kind == JobKind::Changes) return;
    if (c.down == kind) c.down = JobKind::Code;
    EnablePrint(c, false);
}

}  // namespace v32
