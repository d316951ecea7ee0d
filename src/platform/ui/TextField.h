#pragma once

#include "platform/ui/Label.h"

/// One line of text that the user types. UiTextField draws it.
class TextField : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// The hint that shows while the field is empty.
    LAYOUT_FIELD(Label*, placeholder)
    LAYOUT_FIELD(QQuickItem*, editor)

public:
    QString Text() const;
    void SetText(const QString& text);
    /// Takes the keyboard and selects the text, so that typing replaces it.
    Q_INVOKABLE void Focus();
    /// Shows the hint and a proposal, and takes the keyboard.
    void Ask(const QString& hint, const QString& proposal = {});

signals:
    /// The user pressed Enter.
    void accepted();
};
