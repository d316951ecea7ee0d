#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "shell/credits/CreditList.h"

/// One cell of the credits. Its size is also the step of the grid.
class ButtonCreditAuthor : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Node*, btAuthor)
    LAYOUT_FIELD(Label*, txAuthor)
    LAYOUT_FIELD(Label*, txHeader)

public:
    void Show(const CreditCell& cell);
    /// A tap on an author opens nothing.
    Q_INVOKABLE void BtAction() {}
};

/// The grid of one section of the credits. It makes itself as high as its rows.
class ItemCreditAuthor : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of a layout whose root is a ButtonCreditAuthor.
    LAYOUT_FIELD(QString, authorTemplate)

public:
    /// For an empty grid.
    void Show(const CreditList& xCreditList);
};
