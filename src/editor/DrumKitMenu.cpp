/*
 * Loads a preview sample for each piece of the set when shown and gives the samples back when
 * hidden or destroyed. The list of sample ids runs parallel to the set's pieces, so the index must
 * be set before Show.
 */
#include "editor/DrumKitMenu.h"

#include "catalogue/DrumKitList.h"
#include "catalogue/PieceAssets.h"
#include "editor/CanvasEdit.h"
#include "platform/audio/SoundPool.h"
#include "shell/language/MultiLanguage.h"

void DrumKitMenu::Show() {
    SetActive(true);
    LoadAudioData();
    SetLanguage();
}

void DrumKitMenu::Hide() {
    UnloadAudioData();
    SetActive(false);
}

namespace {

constexpr double kitFullSeconds = 4;

} // namespace

void DrumKitMenu::SetLanguage() {
    const MlWord& words = MultiLanguage::instance->Language();
    MultiLanguage::instance->SetText(edit_info, KitFull() ? words.edit_kit_full : words.edit_info);
}

void DrumKitMenu::ShowKitFull() {
    // Otherwise the earlier countdown would cut the new notice short: a refusal 3 seconds after
    // the first would show for only 1.
    StopRoutine(kitFullNotice);
    kitFullNotice = StartRoutine(IShowKitFull());
}

Routine DrumKitMenu::IShowKitFull() {
    SetKitFull(true);
    SetLanguage();
    co_await Seconds(kitFullSeconds);
    SetKitFull(false);
    SetLanguage();
}

void DrumKitMenu::PlayAudio(int xIndex) {
    if (xIndex >= 0 && xIndex < std::ssize(audioIndex))
        SoundPool::instance->Play(audioIndex[xIndex]);
}

void DrumKitMenu::BtDrumSetAction() {
    CanvasEdit::instance->BtDrumSetAction();
}

void DrumKitMenu::LoadAudioData() {
    // Showing the palette twice in a row must not leave the first samples behind.
    UnloadAudioData();
    for (const DtDrum& drum : DrumKitList::drumSetData.at(Index()).drums)
        audioIndex.push_back(SoundPool::instance->Load(PieceAssets::Of(drum.drumKitId).audioPath.first()));
}

void DrumKitMenu::UnloadAudioData() {
    // The list is emptied first, so a second call, as from OnDestroy after Hide, does nothing.
    for (const int sample : std::exchange(audioIndex, {}))
        SoundPool::instance->Unload(sample);
}
