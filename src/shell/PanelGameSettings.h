#pragma once

#include "platform/core/BuildSettings.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "shell/Panel.h"
#include "shell/PopupPanel.h"

class CanvasPanel;

/// The settings: the two hit effects, the language, and the ways to the tutorial, the credits, the rate
/// prompt and the app's social pages.
class PanelGameSettings : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(PopupPanel*, puGameSettings)
    LAYOUT_FIELD(Label*, game_settings_title)
    LAYOUT_FIELD(Label*, game_settings_stick_effect)
    LAYOUT_FIELD(Label*, game_settings_touch_effect)
    LAYOUT_FIELD(Label*, game_settings_language)
    LAYOUT_FIELD(Label*, game_settings_show_tutorial)
    LAYOUT_FIELD(Label*, game_settings_credit)
    LAYOUT_FIELD(Label*, game_settings_rate_us)
    LAYOUT_FIELD(Label*, game_settings_close)
    LAYOUT_FIELD(Picture*, imgStickEffect)
    LAYOUT_FIELD(Picture*, imgTouchEffect)
    LAYOUT_FIELD(QString, spToggleOn)
    LAYOUT_FIELD(QString, spToggleOff)
    LAYOUT_FIELD(Node*, btFacebook)
    LAYOUT_FIELD(Node*, btInstagram)
    LAYOUT_FIELD(Node*, btTwitter)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    /// Back to the main menu.
    void Hide() override;

    static bool GetStickEffect();
    static bool GetTouchEffect();
    /// These two show the switch.
    void SetStickEffect();
    void SetTouchEffect();
    Q_INVOKABLE void SetLanguage();

    Q_INVOKABLE void BtStickAction();
    Q_INVOKABLE void BtTouchAction();
    Q_INVOKABLE void BtTutorialAction();
    Q_INVOKABLE void BtCreditAction();
    Q_INVOKABLE void BtRateAction();
    Q_INVOKABLE void BtFacebookAction();
    Q_INVOKABLE void BtInstagramAction();
    Q_INVOKABLE void BtTwitterAction();

    /// Opens the link `openApp` when that package is installed, else the web page.
    static void OpenURL(const QString& packageName, const QString& openApp, const QString& url);
    static bool CheckPackageAppIsPresent(const QString& package);

private:
    /// Scales out and then runs `opener`. The first way out that the user takes holds.
    void LeaveFor(std::function<void(CanvasPanel&)> opener);
    static void OpenSocialPage(const BuildSettings::SocialPage& page, const QString& packageName,
                               const QString& appLinkStart);
};
