#pragma once

#include "shell/Panel.h"
#include "shell/PopupPanel.h"
#include "shell/credits/ItemCreditAuthor.h"

/// Names the authors of the recordings, and of the icons and fonts.
class PanelCredits : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(PopupPanel*, ppCredit)
    LAYOUT_FIELD(Label*, txTitle)
    /// The first section and the second.
    LAYOUT_FIELD(ItemCreditAuthor*, vectorCredit)
    LAYOUT_FIELD(ItemCreditAuthor*, iconCredit)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();

protected:
    PopupPanel* Popup() const override { return ppCredit; }

private:
    const CreditList vectorCreditList = CreditList::Recordings();
    const CreditList iconCreditList = CreditList::IconsAndFonts();
    bool wasLoaded = false;
};
