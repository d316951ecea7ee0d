/*
 * Shows the active presets on cards that borrow their miniature pieces from one pool, which is
 * emptied whenever the panel hides and filled again by later loads.
 */
#include "shell/lists/PresetListPanel.h"

#include "state/GameControl.h"

void PresetListPanel::Hide() {
    previews.ReleaseAll();
    ListPanel::Hide();
}

int PresetListPanel::ItemCount() const {
    return static_cast<int>(GameControl::instance->activePresets.size());
}

void PresetListPanel::LendPreviewsTo(PresetCard& card) {
    card.SetLoadPresetDrumKit(std::bind_front(&PreviewPool::LoadDrumKit, &previews));
    card.SetClearPresetDrumKit(std::bind_front(&PreviewPool::ClearDrumKit, &previews));
}
