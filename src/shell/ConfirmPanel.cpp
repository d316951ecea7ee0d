/*
 * Fills a two-answer dialog and reports the answer as a signal. Both answers pass through Answer,
 * which raises the signal before hiding.
 */
#include "shell/ConfirmPanel.h"

#include "shell/language/MultiLanguage.h"

void ConfirmPanel::Show(const QString& title, const QString& content, const QString& yes, const QString& no) {
    Show();
    for (Label* label : {txTitle, txContent, txYes, txNo})
        label->SetFontFamily(MultiLanguage::instance->Font());

    QString question = content;
    // Only breaks at the end go: "A\nB\n\n" keeps the one between A and B.
    while (question.endsWith('\n'))
        question.chop(1);
    txTitle->SetText(title);
    txContent->SetText(question);
    txName->SetName({});
    txYes->SetText(yes);
    txNo->SetText(no);
}

void ConfirmPanel::NoAction() {
    Answer(&ConfirmPanel::noEvent);
}

void ConfirmPanel::YesAction() {
    Answer(&ConfirmPanel::yesEvent);
}

void ConfirmPanel::Answer(void (ConfirmPanel::*event)()) {
    // Keeps a double press from raising a second event.
    if (Hiding())
        return;
    (this->*event)();
    Hide();
}
