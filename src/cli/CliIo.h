#pragma once
// The batch front end's user: answers every Yes/No question from --answer and records each message.
#include <QJsonArray>

#include "common/UserIo.h"

namespace v32 {

class CliIo : public UserIo {
public:
    explicit CliIo(bool answerYes) : answerYes_(answerYes) {}

    Answer Ask(const Message& message) override;
    void Beep() override {}
    void ProcessEvents() override {}
    void SetBusy(bool) override {}

    const QJsonArray& messages() const { return messages_; }

private:
    bool answerYes_;
    QJsonArray messages_;
};

}  // namespace v32
