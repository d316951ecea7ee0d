#pragma once

#include "shell/Panel.h"

/// The five pages that explain the app, shown at start-up and from the settings.
class PanelTutorial : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ PageCount CONSTANT)
    /// The mark of the show-on-start switch.
    LAYOUT_FIELD(Node*, toggleShowOnStart)
    /// From 1 to `pageCount`.
    OBSERVED_FIELD(int, nowPage, NowPage, 1)

public:
    static int PageCount() { return 5; }

    void Open(const PanelArguments& arguments) override { Show(arguments.isSetPlay); }
    void OnBackKey() override { Close(); }
    /// `xIsSetPlay`: closing leads on to the play screen, and not back to the settings.
    void Show(bool xIsSetPlay);

    /// On the last page this closes.
    Q_INVOKABLE void BtNextAction();
    Q_INVOKABLE void BtPrevAction();
    /// Flips the setting and saves.
    Q_INVOKABLE void SetTutorialShowOnStart();
    Q_INVOKABLE void Close();

private:
    void SetLanguage();

    bool isSetPlay = true;
};
