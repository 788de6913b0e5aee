/*
 * Turns a Message into a modal Qt box and the pressed button back into an Answer. Save and Discard
 * have no answers of their own: they stand for Yes and No, both when the default button is chosen
 * and when the result is read, so the two mappings must stay in step.
 */
#include "app/MessageBox.h"

#include <QMessageBox>

namespace v32 {

Answer ShowMessageBox(QWidget* parent, const Message& message) {
    QMessageBox box(parent);
    box.setWindowTitle(message.title);
    QString text = message.text;
    // Pairs go first: with the lone returns replaced first, "a\r\nb" would become two line breaks
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Otherwise Qt guesses the format, and a message containing something like "<b>" could be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (message.icon) {
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    Answer fallback = Answer::OK;  // what closing the box without a button means
    switch (message.buttons) {
    case Buttons::OK: buttons = QMessageBox::Ok; fallback = Answer::OK; break;
    case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; fallback = Answer::No; break;
    case Buttons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        fallback = Answer::Cancel;
        break;
    case Buttons::SaveDiscardCancel:
        buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        fallback = Answer::Cancel;
        break;
    }
    const bool saveDiscard = message.buttons == Buttons::SaveDiscardCancel;
    box.setStandardButtons(buttons);
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    switch (message.defaultAnswer) {
    case Answer::OK: def = QMessageBox::Ok; break;
    case Answer::Yes: def = saveDiscard ? QMessageBox::Save : QMessageBox::Yes; break;
    case Answer::No: def = saveDiscard ? QMessageBox::Discard : QMessageBox::No; break;
    case Answer::Cancel: def = QMessageBox::Cancel; break;
    }
    // A default the box doesn't offer, such as Cancel with YesNo, is skipped, leaving the choice
    // to Qt.
    if (buttons.testFlag(def))
        box.setDefaultButton(def);

    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes:
    case QMessageBox::Save: return Answer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return fallback;
    }
}

}  // namespace v32
