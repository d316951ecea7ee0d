/*
 * Asks for a yes before one piece is deleted or reset, with a single class serving both dialogs
 * through the layout's `deletes` flag.
 */
#include "shell/PanelDrumKitConfirm.h"

#include "engine/DrumKit.h"
#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"

#include <stdexcept>

void PanelDrumKitConfirm::Open(const PanelArguments& arguments) {
    // Kept for YesAction, which runs only once the user has answered.
    index = arguments.index;
    const DrumKit* piece = DrumManager::instance->drumKits.value(index);
    // An index without a piece, such as the default -1, stops here before the dialog is shown.
    if (!piece)
        throw std::out_of_range("There is no piece " + std::to_string(index) + " on the surface");
    // The line break puts the piece's name on a line of its own below the question.
    const QString name = '\n' + piece->drumKitName;
    const MlWord& words = MultiLanguage::instance->Language();
    if (deletes) {
        confirm->Show(words.delete_drum_kit_title, words.delete_drum_kit_info + name,
                      words.delete_drum_kit_yes, words.delete_drum_kit_no);
    } else {
        confirm->Show(words.reset_drum_kit_title, words.reset_drum_kit_info + name, words.reset_drum_kit_yes,
                      words.reset_drum_kit_no);
    }
}

void PanelDrumKitConfirm::YesAction() {
    Log::Guard([this] {
        if (deletes)
            DrumManager::instance->DeleteDrumKit(index);
        else
            DrumManager::instance->ResetDrumKit(index);
    });
}
