/*
 * Shows and stores the two hit effects, and leads on to the tutorial, the credits, the rate prompt
 * and the social pages. A switch is flipped in GameControl, saved, and then redrawn from the
 * stored value. Every way to another screen goes through LeaveFor, which lets the popup scale out
 * before the next screen opens. The social buttons leave the panel open.
 */
#include "shell/PanelGameSettings.h"

#include "platform/services/InstalledPackages.h"
#include "platform/services/Links.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

#include <QUrl>

void PanelGameSettings::Show() {
    puGameSettings->Show();
    SetStickEffect();
    SetTouchEffect();
    SetLanguage();

    const BuildSettings& build = BuildSettings::Current();
    // A page without a web address has nothing to fall back on when its app is not installed, so
    // its button is hidden.
    btFacebook->SetActive(!build.facebook.webAddress.isEmpty());
    btInstagram->SetActive(!build.instagram.webAddress.isEmpty());
    btTwitter->SetActive(!build.twitter.webAddress.isEmpty());
}

void PanelGameSettings::Hide() {
    LeaveFor(&CanvasPanel::ShowGameMenu);
}

bool PanelGameSettings::GetStickEffect() {
    return GameControl::instance->StickEffect();
}

bool PanelGameSettings::GetTouchEffect() {
    // The slot holds "off", so that fresh player data has the effect.
    return !GameControl::instance->TouchEffect();
}

void PanelGameSettings::SetStickEffect() {
    imgStickEffect->SetSprite(GetStickEffect() ? spToggleOn : spToggleOff);
}

void PanelGameSettings::SetTouchEffect() {
    // With fresh data the slot is false, so the getter gives true and the switch shows on. One
    // press stores true, and the switch shows off.
    imgTouchEffect->SetSprite(GetTouchEffect() ? spToggleOn : spToggleOff);
}

void PanelGameSettings::SetLanguage() {
    const MultiLanguage& language = *MultiLanguage::instance;
    const MlWord& words = language.Language();
    language.SetText(game_settings_title, words.settings_title);
    language.SetText(game_settings_stick_effect, words.settings_stick_effect);
    language.SetText(game_settings_touch_effect, words.settings_touch_effect);
    language.SetText(game_settings_language, words.settings_language);
    language.SetText(game_settings_show_tutorial, words.settings_show_tutorial);
    language.SetText(game_settings_credit, words.settings_credit);
    language.SetText(game_settings_rate_us, words.menu_rate);
    language.SetText(game_settings_close, words.settings_close);
}

void PanelGameSettings::BtStickAction() {
    GameControl& control = *GameControl::instance;
    control.SetStickEffect(!control.StickEffect());
    control.SaveData();
    SetStickEffect();
}

void PanelGameSettings::BtTouchAction() {
    GameControl& control = *GameControl::instance;
    // Flips the raw slot, not the inverted getter; either way the effect changes to its opposite.
    control.SetTouchEffect(!control.TouchEffect());
    control.SaveData();
    SetTouchEffect();
}

void PanelGameSettings::BtTutorialAction() {
    LeaveFor([](CanvasPanel& host) { host.ShowPanelTutorial(false); });
}

void PanelGameSettings::BtCreditAction() {
    LeaveFor(&CanvasPanel::ShowPanelCredits);
}

void PanelGameSettings::BtRateAction() {
    LeaveFor(&CanvasPanel::ShowPanelRate);
}

void PanelGameSettings::BtFacebookAction() {
    OpenSocialPage(BuildSettings::Current().facebook, "com.facebook.katana", "fb://page/");
}

void PanelGameSettings::BtInstagramAction() {
    OpenSocialPage(BuildSettings::Current().instagram, "com.instagram.android", "instagram://user?username=");
}

void PanelGameSettings::BtTwitterAction() {
    OpenSocialPage(BuildSettings::Current().twitter, "com.twitter.android", "twitter:///user?screen_name=");
}

void PanelGameSettings::OpenURL(const QString& packageName, const QString& openApp, const QString& url) {
    // Both links are ready at this point, and only the installed packages decide between them.
    Service<Links>::Get().Open(CheckPackageAppIsPresent(packageName) ? openApp : url);
}

bool PanelGameSettings::CheckPackageAppIsPresent(const QString& package) {
    return Service<InstalledPackages>::Get().PackageNames().contains(package);
}

void PanelGameSettings::LeaveFor(std::function<void(CanvasPanel&)> opener) {
    // Tested before the callback is replaced, or a second press during the scale-out would change
    // where the first one leads.
    if (puGameSettings->Hiding())
        return;
    // This panel does not override Popup, so SetClosePaths has not linked the two, and the link is
    // made here.
    puGameSettings->OnHideFinished = [this, opener = std::move(opener)] {
        if (FinishHiding())
            opener(*CanvasManager::instance->canvasPanel);
    };
    // Comes after the callback is set, because a popup that cannot animate closes within this
    // call.
    puGameSettings->Hide();
}

void PanelGameSettings::OpenSocialPage(const BuildSettings::SocialPage& page, const QString& packageName,
                                       const QString& appLinkStart) {
    // Encoding keeps spaces and characters such as & from breaking the link: an account "my band"
    // becomes "my%20band".
    const QString appLink = appLinkStart + QUrl::toPercentEncoding(page.account);
    // Without an account the app link would name no page, so the web address then serves in both
    // places.
    OpenURL(packageName, page.account.isEmpty() ? page.webAddress : appLink, page.webAddress);
}
