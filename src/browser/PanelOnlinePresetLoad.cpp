/*
 * Fills the browser page by page and turns a tapped card into a loaded preset. Each page that
 * `paging` reads goes into `GameControl` first and is then shown, and the cards hand back an index
 * into `activePresets`.
 */
#include "browser/PanelOnlinePresetLoad.h"

#include "browser/PanelOnlinePresetLoadList.h"
#include "engine/DrumManager.h"
#include "online/PulsaraSocialMedia.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelOnlinePresetLoad::OnCreate() {
    paging->SetSource(GameControl::instance->socialMedia->preset, &ReadPresetPage,
                      [this](const OnlinePresetPage& page) {
                          GameControl::instance->GenerateOnlinePreset(page);
                          ShowAppended();
                      });
    for (auto* card : MakeCards<PanelOnlinePresetLoadList>("OnlinePresetCardLayout"))
        card->SetLoadPresetEvent(std::bind_front(&PanelOnlinePresetLoad::LoadPresetEvent, this));
}

void PanelOnlinePresetLoad::Show() {
    Log::Guard([this] {
        SetActive(true);
        tx_load_preset_title->SetText(MultiLanguage::instance->Language().load_drum_set_title);
        // Emptied before `Restart`, so that presets from an earlier visit do not stay in the list
        // that the cards' indices refer to.
        GameControl::instance->activePresets.clear();
        ShowFromTop();
        paging->Restart();
    });
}

void PanelOnlinePresetLoad::LoadPresetEvent(int xActiveOnlinePresetsID) {
    const GameControl& control = *GameControl::instance;
    const PresetV2& preset = *control.activePresets.at(xActiveOnlinePresetsID);
    // The service is told the preset's own id, while the surface takes the index in the list.
    control.socialMedia->preset.API_Download(preset.original_preset_id.toInt());
    DrumManager::instance->LoadOnlinePreset(xActiveOnlinePresetsID);
    HideAfterChoice();
}
