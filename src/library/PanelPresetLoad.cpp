/*
 * Lists the stored presets as cards and loads the chosen one. The cards are made once and report
 * their choice to LoadPresetEvent, while each Show reads the presets again through RefreshData.
 */
#include "library/PanelPresetLoad.h"

#include "engine/DrumManager.h"
#include "library/PanelPresetLoadList.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelPresetLoad::OnCreate() {
    // The callback holds a plain `this`, so no card may call it once the panel has gone.
    for (auto* card : MakeCards<PanelPresetLoadList>("PresetCardLayout"))
        card->SetLoadPresetEvent(std::bind_front(&PanelPresetLoad::LoadPresetEvent, this));
}

void PanelPresetLoad::Show() {
    SetActive(true);
    tx_load_preset_title->SetText(MultiLanguage::instance->Language().load_drum_set_title);
    RefreshData();
}

void PanelPresetLoad::RefreshData() {
    GameControl::instance->GenerateActivePreset();
    ShowFromTop();
}

void PanelPresetLoad::LoadPresetEvent(const QString& presetKey) {
    DrumManager::instance->LoadPreset(presetKey);
    HideAfterChoice();
}
