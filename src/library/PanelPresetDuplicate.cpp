/*
 * Asks for a name and copies a preset under it. Show stores the optional key, and
 * DuplicatePresetAction reads it on confirmation to choose between a listed preset and the current
 * one.
 */
#include "library/PanelPresetDuplicate.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"

void PanelPresetDuplicate::Show(const std::optional<QString>& key) {
    presetKey = key;
    const MlWord& words = MultiLanguage::instance->Language();
    cpPresetDuplicate->Show(words.duplicate_drum_set_title, words.duplicate_drum_set_info + "\n\n",
                            words.duplicate_drum_set_duplicate, words.duplicate_drum_set_cancel);
    inputPresetName->Ask(words.duplicate_drum_set_text_input);
}

void PanelPresetDuplicate::DuplicatePresetAction() {
    Log::Guard([this] {
        // Without a key this returns early, so the list is refreshed only for a copy of a listed
        // preset.
        if (!presetKey)
            return DrumManager::instance->SaveDuplicatePreset(inputPresetName->Text());
        DrumManager::instance->SaveDuplicatePreset(inputPresetName->Text(), *presetKey);
        CanvasManager::instance->canvasPanel->RefreshPresetLoadData();
    });
}
