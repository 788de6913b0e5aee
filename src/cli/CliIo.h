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
    void ShowStatus(int panel, const QString& text) override;
    void ReportError(const QString& line) override;

    const QJsonArray& messages() const { return messages_; }
    // The next question of this kind is answered with answer, whatever --answer says (the Print
    // command's confirmation is always answered Yes, also after the questions a scan before it asked).
    void AnswerNextWith(Question question, Answer answer) {
        nextQuestion_ = question;
        nextAnswer_ = answer;
    }
    // The two status panels as the engine left them.
    const QString& Status(int panel) const { return panel == 2 ? panel2_ : panel1_; }

private:
    bool answerYes_;
    QJsonArray messages_;
    std::optional<Answer> nextAnswer_;
    Question nextQuestion_ = Question::Other;
    QString panel1_, panel2_;
    QString reported_;  // the progress last reported
};

}  // namespace v32
