/*
 * Asks for confirmation and then deletes one preset. Show keeps the key that DeletePresetAction
 * uses later, so it has to run first.
 */
#include "library/PanelPresetDelete.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"

void PanelPresetDelete::Show(const QString& name, const QString& key) {
    presetKey = key;
    const MlWord& words = MultiLanguage::instance->Language();
    cpPresetDelete->Show(words.delete_drum_set_title, words.delete_drum_set_info, words.delete_drum_set_yes,
                         words.delete_drum_set_no);
    cpPresetDelete->txName->SetName(name);
}

void PanelPresetDelete::DeletePresetAction() {
    Log::Guard([this] {
        DrumManager::instance->DeletePreset(presetKey);
        // Comes after the deletion, so that the list is read without the deleted preset.
        CanvasManager::instance->canvasPanel->RefreshPresetLoadData();
    });
}
