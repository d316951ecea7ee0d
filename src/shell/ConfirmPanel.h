#pragma once

#include "platform/ui/Label.h"
#include "shell/PopupPanel.h"
#include "shell/language/NameLabel.h"

/// A popup with a title, a text and two answers, and the name that the text is about, if any.
/// ConfirmLayout draws it.
class ConfirmPanel : public PopupPanel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txTitle)
    LAYOUT_FIELD(Label*, txContent)
    /// Below the text; `Show` empties it.
    LAYOUT_FIELD(NameLabel*, txName)
    LAYOUT_FIELD(Label*, txYes)
    LAYOUT_FIELD(Label*, txNo)

public:
    using PopupPanel::Show;
    /// Line breaks that end `content` are dropped: the layout makes room for a field by itself.
    virtual void Show(const QString& title, const QString& content, const QString& yes, const QString& no);

    /// Each raises its event and hides the dialog; neither does anything once it is hiding.
    Q_INVOKABLE virtual void NoAction();
    Q_INVOKABLE virtual void YesAction();

signals:
    void yesEvent();
    void noEvent();

private:
    void Answer(void (ConfirmPanel::*event)());
};
