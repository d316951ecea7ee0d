#pragma once

#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks the user to rate the app, and offers the store's own review until one has gone through.
class PanelRate : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, confirm)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    void Hide() override { ActionLater(); }

    Q_INVOKABLE void ActionLater();
    Q_INVOKABLE void ActionRateUs();

protected:
    PopupPanel* Popup() const override { return confirm; }

private:
    Routine ShowGooglePlayReview();
};
