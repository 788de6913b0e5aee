#include "session/CommandRules.h"

#include "session/Session.h"

namespace v32 {

namespace {

// The commands of buttons 3..15, in the order a mask governs them.
constexpr Command kMaskOrder[13] = {
    Command::UpdateCmpFiles, Command::Help,        Command::ClearAll,    Command::SelectAll, Command::Scan,
    Command::ViewCode,       Command::KindProject, Command::KindObjects, Command::KindIndex, Command::Print,
    Command::PrintColors,    Command::SetMargins,  Command::SetHdrFtr,
};

int maskPosition(Command command) {
    for (int i = 0; i < 13; ++i)
        if (kMaskOrder[i] == command) return i;
    return -1;
}

bool& button(CommandState& c, Command command) { return c.buttons[size_t(maskPosition(command))]; }

JobKind kindOf(Command command) {
    switch (command) {
    case Command::KindProject: return JobKind::Project;
    case Command::KindObjects: return JobKind::Objects;
    case Command::KindIndex: return JobKind::Index;
    default: return JobKind::Code;
    }
}

// While a scan or print job lets window events run, only what cannot disturb it: help, the settings
// dialogs (a job has read its settings), the About box, the Automatic Update Notice switch and Exit
// (which cancels the job). The continuous switch is read by the job and stays as it is.
bool allowedDuringJob(Command command) {
    switch (command) {
    case Command::Help: case Command::PrintColors: case Command::SetMargins: case Command::SetHdrFtr:
    case Command::Exit: case Command::Font: case Command::HdrFtr: case Command::Margins:
    case Command::AutoUpdate: case Command::About:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::optional<Command> ButtonCommand(int number) {
    if (number >= 3 && number <= 15) return kMaskOrder[number - 3];
    if (number == 2) return Command::OpenProject;
    if (number == 17) return Command::Exit;
    return std::nullopt;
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
    if (s.ws.jobRunning && !allowedDuringJob(command)) return false;
    const CommandState& c = s.commands;
    switch (command) {
    case Command::Print:
        return place == Place::Toolbar ? c.buttons[size_t(maskPosition(command))] : c.printMenu;
    case Command::UpdateCmpFiles:
        return place == Place::Toolbar ? c.buttons[size_t(maskPosition(command))] : c.updateMenu;
    case Command::PrintSetup:
    case Command::PrintPreview:
    case Command::PrintBook:
    case Command::PrintChanges:
        return s.ws.ProjectOpen();
    default:
        break;
    }
    const int position = maskPosition(command);
    return position < 0 || c.buttons[size_t(position)];
}

bool CommandChecked(const Session& s, Command command) {
    switch (command) {
    case Command::AutoUpdate: return s.autoUpdate;
    case Command::PrntContinuous: return s.printSettings.PrntContinuous;
    case Command::PrntLineNumbers: return s.printSettings.PrntLineNumbers;
    case Command::PrntBoldKeywords: return s.printSettings.PrntBoldKeywords;
    case Command::KindProject:
    case Command::KindObjects:
    case Command::KindIndex: return s.commands.down == kindOf(command);
    default: return false;
    }
}

void ApplyButtonMask(CommandState& c, const QString& mask) {
    const QString m = mask.trimmed();
    for (int pos = 0; pos < 13 && pos < m.size(); ++pos) {
        const QChar ch = m.at(pos);
        if (ch == '0') {
            c.buttons[size_t(pos)] = false;
            const Command command = kMaskOrder[pos];
            // Project and Objects go up when disabled; Index stays down.
            if ((command == Command::KindProject || command == Command::KindObjects) && c.down == kindOf(command))
                c.down = JobKind::Code;
        } else if (ch == '1') {
            c.buttons[size_t(pos)] = true;
        }
    }
}

void EnablePrint(CommandState& c, bool on) {
    button(c, Command::Print) = on;
    c.printMenu = on;
}

void ReleaseGroupButtons(CommandState& c) { c.down = JobKind::Code; }

void WindowLoaded(CommandState& c) {
    c.updateMenu = false;
    c.printMenu = false;
}

void NoProjectShown(CommandState& c) { ApplyButtonMask(c, QStringLiteral("0x00000000111")); }

void ProjectClosed(CommandState& c) {
    NoProjectShown(c);
    EnablePrint(c, false);
    c.updateMenu = false;
    // The no-project mask leaves the Index button down; no print mode survives its project.
    ReleaseGroupButtons(c);
    c.lastChosen = JobKind::Code;
}

void ProjectRead(CommandState& c) {
    button(c, Command::KindProject) = true;
    button(c, Command::KindIndex) = true;
}

void TabShown(CommandState& c, int tab, bool projectOpen, bool fileSelected, bool procsSelected) {
    if (tab == 1) {
        if (!projectOpen) return;
        ApplyButtonMask(c, QStringLiteral("0x0000101xxxx"));
        EnablePrint(c, false);
    } else {
        EnablePrint(c, procsSelected);
        ApplyButtonMask(c, QStringLiteral("xxxxxx000xxxx"));
    }
    ApplyButtonMask(c, QStringLiteral("0x0000xxxxxxx"));
    if (tab > 1 && fileSelected) ApplyButtonMask(c, QStringLiteral("1x111xxxxxxxx"));
    ReleaseGroupButtons(c);
}

void FileListed(CommandState& c, bool formOrClass, bool fileSelected) {
    c.updateMenu = true;
    ApplyButtonMask(c, QStringLiteral("xx1110xxxxxxx"));
    c.printMenu = false;
    if (formOrClass) button(c, Command::KindObjects) = true;
    button(c, Command::UpdateCmpFiles) = fileSelected;
}

void ProcsClicked(CommandState& c, bool anySelected) {
    button(c, Command::ViewCode) = anySelected;
    EnablePrint(c, anySelected);
}

void GroupButtonClicked(CommandState& c, JobKind kind) {
    if (kind == JobKind::Code) return;
    c.down = kind;
    c.lastChosen = kind;
    EnablePrint(c, true);
}

void ScanStarted(CommandState& c) {
    ApplyButtonMask(c, QStringLiteral("0xxx00xxxxxxx"));
    EnablePrint(c, false);
}

void ScanEnded(CommandState& c, bool formOrClass, int changed) {
    ApplyButtonMask(c, QStringLiteral("1xxxxx0x0xxxx"));
    // Objects follows the rule of the file list click: on for forms and class modules.
    ApplyButtonMask(c, formOrClass ? QStringLiteral("xxxxxxx1xxxxx") : QStringLiteral("xxxxxxx0xxxxx"));
    EnablePrint(c, changed >= 1);
}

void KindJobDone(CommandState& c, JobKind kind) {
    if (kind == JobKind::Code || kind == JobKind::Book || kind == JobKind::Changes) return;
    if (c.down == kind) c.down = JobKind::Code;
    EnablePrint(c, false);
}

}  // namespace v32
