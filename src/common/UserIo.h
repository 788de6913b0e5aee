#pragma once
// The one way the engine reaches the user. The main window implements it with real message boxes;
// tests use a scripted fake; varnel32-cli answers from its --answer option and records every message.
#include <QString>

namespace v32 {

// SaveDiscardCancel answers Yes for Save and No for Discard.
enum class Buttons { OK, YesNo, YesNoCancel, SaveDiscardCancel };
enum class Icon { None, Question, Stop, Exclamation };
enum class Answer { OK, Yes, No, Cancel };
// What a message asks, for front ends that answer some questions themselves (varnel32-cli always
// confirms the Print command): by what it is, never by its wording.
enum class Question { Other, PrintConfirmation };

struct Message {
    QString text;   // lines separated by "\r" where the message has a line break
    QString title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    Answer defaultAnswer = Answer::OK;
    Question question = Question::Other;
};

class UserIo {
public:
    virtual ~UserIo() = default;
    // Shows a message box and waits for the button pressed.
    virtual Answer Ask(const Message& message) = 0;
    // The system's exclamation beep.
    virtual void Beep() = 0;
    // Lets pending window events run (long jobs call it between entries); the window also
    // repaints from the workspace here so that progress texts show.
    virtual void ProcessEvents() = 0;
    // The wait mouse pointer on or off.
    virtual void SetBusy(bool busy) = 0;
    // A status panel of the main window: 1 for messages and progress, 2 for the project's version
    // kind. The text stays until the next one.
    virtual void ShowStatus(int panel, const QString& text) = 0;
    // The Cancel Print window, shown without waiting while a print job is built; its button sets the
    // job's cancel flag (trackers.PrtCancel). Front ends without windows have none.
    virtual void ShowCancelPrint(bool /*show*/) {}
    // A line for standard error, for what must not go unsaid where no status panel is read (a script's
    // log, the terminal that started the program).
    virtual void ReportError(const QString& /*line*/) {}
};

}  // namespace v32
