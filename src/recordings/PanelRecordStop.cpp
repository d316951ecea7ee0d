/*
 * Offers three ways on from a finished recording: save and play on, save and replay it, or drop
 * it. Both saving answers go through SaveAndClose, and an answer leads on only when the panel
 * really closed by it.
 */
#include "recordings/PanelRecordStop.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelRecordStop::Show() {
    SetActive(true);
    const MultiLanguage& language = *MultiLanguage::instance;
    const MlWord& words = language.Language();
    language.SetText(record_stop_save, words.record_stop_save);
    language.SetText(record_stop_save_load, words.record_stop_save_load);
    language.SetText(record_stop_dont_save, words.record_stop_dont_save);
}

void PanelRecordStop::BtSaveAction() {
    if (SaveAndClose())
        CanvasManager::instance->ShowPlayClean();
}

void PanelRecordStop::BtSaveLoadAction() {
    if (!SaveAndClose())
        return;
    // New recordings stand at the end of the list, so with 5 stored the replay opens index 4.
    const auto count = static_cast<int>(GameControl::instance->recordData.drumRecordData.size());
    CanvasManager::instance->canvasPanel->ShowRecordPlay(count - 1);
}

void PanelRecordStop::BtDontSaveAction() {
    if (FinishHiding())
        CanvasManager::instance->ShowPlayClean();
}

bool PanelRecordStop::SaveAndClose() {
    // Checked before saving, so that a second answer cannot store the take twice.
    if (IsDestroyed())
        return false;
    Log::Guard([] { DrumManager::instance->StopRecordingSaveData(); });
    return FinishHiding();
}
