/*
 * Stands in for a person at the dialogs: each message is answered at once from a fixed yes or no,
 * or from a one-time answer set beforehand, and recorded as JSON. Status texts are kept per panel,
 * and ProcessEvents turns the first panel's page messages into progress lines on standard error.
 * Standard output is never written here, which leaves it to the JSON record.
 */
#include "cli/CliIo.h"

#include <cstdio>

#include <QJsonObject>

#include "common/NativeName.h"

namespace v32 {

namespace {
QString buttonsName(Buttons b) {
    switch (b) {
    case Buttons::OK: return QStringLiteral("OK");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case Buttons::SaveDiscardCancel: return QStringLiteral("SaveDiscardCancel");
    }
    return {};
}

QString iconName(Icon i) {
    switch (i) {
    case Icon::None: return QStringLiteral("none");
    case Icon::Question: return QStringLiteral("question");
    case Icon::Stop: return QStringLiteral("stop");
    case Icon::Exclamation: return QStringLiteral("exclamation");
    }
    return {};
}

QString answerName(Answer a) {
    switch (a) {
    case Answer::OK: return QStringLiteral("OK");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Cancel: return QStringLiteral("Cancel");
    }
    return {};
}
}  // namespace

Answer CliIo::Ask(const Message& message) {
    Answer answer = message.buttons == Buttons::OK ? Answer::OK : (answerYes_ ? Answer::Yes : Answer::No);
    // The preset answer is spent by the first message of its kind, even one with only an OK
    // button, which still gets OK; messages of other kinds leave it waiting.
    if (nextAnswer_ && message.question == nextQuestion_) {
        if (message.buttons != Buttons::OK) answer = *nextAnswer_;
        nextAnswer_.reset();
    }
    QString text = message.text;
    // CRLF goes first; replacing lone carriage returns first would turn one line break into two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    messages_.append(QJsonObject{{"title", message.title},
                                 {"text", text},
                                 {"buttons", buttonsName(message.buttons)},
                                 {"icon", iconName(message.icon)},
                                 {"answer", answerName(answer)}});
    return answer;
}

void CliIo::ShowStatus(int panel, const QString& text) { (panel == 2 ? panel2_ : panel1_) = text; }

void CliIo::ReportError(const QString& line) {
    std::fprintf(stderr, "varnel32-cli: %s\n", EncodeNativeName(line).constData());
    std::fflush(stderr);
}

void CliIo::ProcessEvents() {
    // Repeated calls with an unchanged panel print nothing more.
    if (panel1_ == reported_) return;
    reported_ = panel1_;
    if (reported_.startsWith(QLatin1String("Printing Page "))) {
        std::fprintf(stderr, "%s\n", qPrintable(reported_));
        std::fflush(stderr);
    }
}

}  // namespace v32
