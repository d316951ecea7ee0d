/*
 * Fills a card from a preset and turns its buttons into calls. Loading reports the card's index to
 * the event that was set, while the three count buttons share one routine and differ only in the
 * request they pass to it.
 */
#include "browser/PanelOnlinePresetLoadList.h"

#include "online/PulsaraSocialMedia.h"
#include "platform/core/Log.h"
#include "state/GameControl.h"

namespace {

constexpr int nameLimit = 25;
constexpr int userNameLimit = 35;

} // namespace

void PanelOnlinePresetLoadList::Describe(const PresetV2& preset) {
    for (Node* button : {goRemovePreset, goAddPreset, goMinPreset})
        button->SetActive(!GameControl::instance->isProduction);
    presetKey = preset.key;
    txPresetName->SetName(preset.name, nameLimit);
    txUserName->SetName(preset.original_user_name, userNameLimit);
    txDownload->SetText(GetDownloadString(preset.counter));
}

void PanelOnlinePresetLoadList::BtLoadAction() {
    Log::Guard([this] { LoadPresetEvent(Index()); });
}

void PanelOnlinePresetLoadList::Maintain(void (PSM_Preset::*request)(int, const VoidDelegate&) const) {
    // By the time of the answer the card may be gone, or show another preset.
    const VoidDelegate onFinished = [card = QPointer(this), key = presetKey] {
        if (card && card->presetKey == key)
            card->RemoveActionCompleted();
    };
    Log::Guard([&] {
        std::invoke(request, GameControl::instance->socialMedia->preset, Preset().original_preset_id.toInt(),
                    onFinished);
    });
}
