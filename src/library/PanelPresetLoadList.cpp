/*
 * Fills one preset's card and passes on its button presses. Describe stores the key and name that
 * the buttons use later: loading goes to the callback, while deleting and duplicating go through
 * the canvas panel.
 */
#include "library/PanelPresetLoadList.h"

#include "platform/core/Log.h"
#include "shell/CanvasManager.h"

namespace {

/// Of "dd-MM-yyyy, HH:mm:ss". Cutting by position keeps the time separator that was written.
constexpr int lengthWithoutSeconds = 17;

} // namespace

void PanelPresetLoadList::Describe(const PresetV2& preset) {
    presetKey = preset.key;
    presetName = preset.name;
    loadPresetName->SetName(preset.name);
    // Leaves "dd-MM-yyyy, HH:mm"; a text shorter than that stays whole.
    loadPresetTime->SetText(preset.modifiedDate.left(lengthWithoutSeconds));
}

void PanelPresetLoadList::BtLoadAction() {
    Log::Guard([this] { LoadPresetEvent(presetKey); });
}

void PanelPresetLoadList::BtDeleteAction() {
    CanvasManager::instance->canvasPanel->ShowPanelDelete(presetName, presetKey);
}

void PanelPresetLoadList::BtDuplicateAction() {
    CanvasManager::instance->canvasPanel->ShowPresetLoadDuplicate(presetKey);
}
