/*
 * Fills the main menu and leads from it to the other screens. Each way out except Exit first
 * finishes hiding the menu and then calls the opener of the next screen, because the panel table
 * leaves that step to the menu. The menu has no popup, so it goes at once, without an animation.
 */
#include "shell/PanelGameMenu.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/CanvasManager.h"
#include "shell/Quitting.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelGameMenu::OnCreate() {
    if (!affiliateTemplate.isEmpty()) {
        // The cast gives null when the template's root is not an AffiliateStrip, and Show then
        // passes over the strip.
        affiliateProductList = qobject_cast<AffiliateStrip*>(
            Templates::instance->InstantiateNow({affiliateTemplate}, affiliateSlot));
    }
    if (!houseAdTemplate.isEmpty() && !GameControl::instance->isProduction)
        Templates::instance->InstantiateNow({houseAdTemplate}, houseAdSlot);
}

void PanelGameMenu::Show() {
    SetActive(true);
    const MultiLanguage& language = *MultiLanguage::instance;
    const MlWord& words = language.Language();
    language.SetText(menu_back, words.menu_back);
    language.SetText(menu_customize, words.menu_customize);
    language.SetText(menu_open_drum, words.menu_open_drum);
    language.SetText(menu_open_online_drum, words.menu_open_online_drum);
    language.SetText(menu_recording_data, words.menu_recording_data);
    language.SetText(menu_online_recording_data, words.menu_online_recording_data);
    language.SetText(menu_audio_mixer, words.menu_audio_mixer);
    language.SetText(menu_settings, words.menu_settings);
    language.SetText(menu_exit, words.menu_exit);

    if (affiliateProductList)
        affiliateProductList->Hide();
    mediaPlayerView->SetActive(true);
}

void PanelGameMenu::BtBackAction() {
    // FinishHiding is false once the menu is gone, so a second press in the same frame opens
    // nothing. The back key arrives here too, by way of Hide.
    if (FinishHiding())
        Log::Guard([] { CanvasManager::instance->ShowPlayClean(); });
}

void PanelGameMenu::BtCustomizeAction() {
    LeaveFor(&CanvasPanel::HideToEdit);
}

void PanelGameMenu::BtRecordAction() {
    LeaveFor(&CanvasPanel::ShowRecordingLoad);
}

void PanelGameMenu::BtLoadPresetAction() {
    LeaveFor(&CanvasPanel::ShowMainPresetLoad);
}

void PanelGameMenu::BtLoadOnlinePresetAction() {
    LeaveFor(&CanvasPanel::ShowMainOnlinePresetLoad);
}

void PanelGameMenu::BtLoadOnlineRecordDataAction() {
    LeaveFor(&CanvasPanel::ShowMainOnlineSongLoad);
}

void PanelGameMenu::BtAudioMixerAction() {
    LeaveFor(&CanvasPanel::ShowGameAudioMixer);
}

void PanelGameMenu::BtSettingsAction() {
    LeaveFor(&CanvasPanel::ShowGameSettings);
}

void PanelGameMenu::BtExitAction() {
    // The menu stays open here, so it is still there if the user answers no to the question about
    // quitting.
    Quitting::instance->Request();
}

void PanelGameMenu::LeaveFor(void (CanvasPanel::*opener)()) {
    // The lambda captures the opener alone and not the panel, which has already been marked for
    // destruction when it runs.
    if (FinishHiding())
        Log::Guard([opener] { (CanvasManager::instance->canvasPanel->*opener)(); });
}
