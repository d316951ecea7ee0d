#pragma once

#include "platform/ui/Label.h"
#include "shell/AffiliateStrip.h"
#include "shell/Panel.h"

class CanvasPanel;

/// The main menu: the hub between the play screen and every other screen.
class PanelGameMenu : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, menu_back)
    LAYOUT_FIELD(Label*, menu_customize)
    LAYOUT_FIELD(Label*, menu_open_drum)
    LAYOUT_FIELD(Label*, menu_open_online_drum)
    LAYOUT_FIELD(Label*, menu_recording_data)
    LAYOUT_FIELD(Label*, menu_online_recording_data)
    LAYOUT_FIELD(Label*, menu_audio_mixer)
    LAYOUT_FIELD(Label*, menu_settings)
    LAYOUT_FIELD(Label*, menu_exit)
    LAYOUT_FIELD(Node*, mediaPlayerView)
    /// The parent of the affiliate strip.
    LAYOUT_FIELD(Node*, affiliateSlot)
    /// The strip's template, by name because it belongs to a higher layer; empty for no strip.
    OPTIONAL_LAYOUT_FIELD(QString, affiliateTemplate, {})
    /// The parent of the house ad, which only the development build shows: its pictures and link are
    /// stand-ins.
    LAYOUT_FIELD(Node*, houseAdSlot)
    /// The house ad's template, by name for the same reason as the strip's; empty for none.
    OPTIONAL_LAYOUT_FIELD(QString, houseAdTemplate, {})

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    void Hide() override { BtBackAction(); }

    /// To the play screen, without the rate prompt and without counting a return.
    Q_INVOKABLE void BtBackAction();
    Q_INVOKABLE void BtCustomizeAction();
    Q_INVOKABLE void BtRecordAction();
    Q_INVOKABLE void BtLoadPresetAction();
    Q_INVOKABLE void BtLoadOnlinePresetAction();
    Q_INVOKABLE void BtLoadOnlineRecordDataAction();
    Q_INVOKABLE void BtAudioMixerAction();
    Q_INVOKABLE void BtSettingsAction();
    Q_INVOKABLE void BtExitAction();

protected:
    void OnCreate() override;

private:
    void LeaveFor(void (CanvasPanel::*opener)());

    AffiliateStrip* affiliateProductList = nullptr;
};
