#pragma once
// The batch front end's user: answers every Yes/No question from --answer and records each message.
#include <optional>

#include <QJsonArray>
#include <QString>

#include "common/UserIo.h"

namespace v32 {

class CliIo : public UserIo {
public:
    explicit CliIo(bool answerYes) : answerYes_(answerYes) {}

    Answer Ask(const Message& message) override;
    void Beep() override {}
    // Reports a new "Printing Page N" on standard error: the batch front end's progress.
    void ProcessEvents() override;
    void SetBusy(bool) override {}

    const QJsonArray& messages() const { return messages_; }
    // The next question is answered with answer, whatever --answer says (the Print command's
    // confirmation is always answered Yes).
    void AnswerNextWith(Answer answer) { nextAnswer_ = answer; }
    // The status text whose progress messages are reported.
    void WatchStatus(const QString* panel1) { panel1_ = panel1; }

private:
    bool answerYes_;
    QJsonArray messages_;
    std::optional<Answer> nextAnswer_;
    const QString* panel1_ = nullptr;
    QString reported_;
};

}  // namespace v32
