/*
 * Asks for a name and creates a preset with it; the name is read from the field only when
 * NewPresetAction runs, so it includes the user's last edit.
 */
#include "library/PanelPresetNew.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"

void PanelPresetNew::Show() {
    const MlWord& words = MultiLanguage::instance->Language();
    cpPresetNew->Show(words.new_drum_set_title, words.new_drum_set_info + "\n\n", words.new_drum_set_new,
                      words.new_drum_set_cancel);
    inputPresetName->Ask(words.new_drum_set_text_input);
}

void PanelPresetNew::NewPresetAction() {
    Log::Guard([this] { DrumManager::instance->NewPreset(inputPresetName->Text()); });
}
