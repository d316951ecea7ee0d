/*
 * Builds the row of strips when opened and takes it down when hidden or destroyed. Show sorts the
 * pieces by kind and requests a strip for each; a strip is bound to its piece only when its
 * template has loaded. The handles in mixerItems own the strips, loaded or pending, so releasing
 * them clears the row.
 */
#include "editor/mixer/PanelAudioMixer.h"

#include "editor/mixer/AudioMixerItem.h"
#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"

#include <array>
#include <numeric>

namespace {

constexpr std::array customSortOrder{
    DrumType::none,    DrumType::snare,   DrumType::tom_h,   DrumType::tom_m,   DrumType::tom_l,
    DrumType::floor,   DrumType::floor_1, DrumType::floor_2, DrumType::kick,    DrumType::ride,
    DrumType::hihat,   DrumType::china,   DrumType::splash,  DrumType::crash_1, DrumType::crash_2,
    DrumType::crash_3, DrumType::crash_4};

/// The positions of the pieces in the order of their strips. Pieces of one kind keep their order.
std::vector<int> StripOrder(const QList<DrumKit*>& pieces) {
    std::vector<int> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts by place in the table; a kind that is not in it ranks after all others. Kick, snare,
    // kick have the ranks 8, 1, 8 and give the order 1, 0, 2.
    std::ranges::stable_sort(order, {}, [&pieces](int index) {
        return std::ranges::find(customSortOrder, pieces[index]->type) - customSortOrder.begin();
    });
    return order;
}

} // namespace

void PanelAudioMixer::Open(const PanelArguments&) {
    Init();
    Show();
}

void PanelAudioMixer::Show() {
    SetLanguage();
    int slot = 0;
    for (const int index : StripOrder(DrumManager::instance->drumKits))
        LoadAudioMixerItem(index, slot++);
    // The slot count is now the number of pieces, so the row has its full width before the strips
    // arrive.
    audioMixerContent->setWidth(AudioMixerItem::SlotX(slot));
    slide.In();
}

void PanelAudioMixer::Hide() {
    // Released before the slide, so that no strip can arrive while the panel is leaving.
    ReleaseAsyncOperationHandles();
    slide.Out([this] { FinishHiding(); });
}

void PanelAudioMixer::SetLanguage() {
    MultiLanguage::instance->SetText(audio_mixer_title,
                                     MultiLanguage::instance->Language().audio_mixer_title);
}

void PanelAudioMixer::LoadAudioMixerItem(int index, int orderId) {
    const QPointer<DrumKit> piece = DrumManager::instance->drumKits.at(index);
    const QString id = piece->drumKitId;
    if (!DrumSets::FindPiece(id))
        return Log::Info("Could not find asset for ID: " + id);

    // The kit may change during the load. The piece is therefore held weakly and its position
    // looked up again, since the index from the request may by now belong to another piece. The
    // slot stays as requested.
    const auto bind = [piece, id, orderId](const InstanceHandle& handle) {
        auto* strip = handle.Result<AudioMixerItem>();
        const auto indexNow = static_cast<int>(DrumManager::instance->drumKits.indexOf(piece.data()));
        if (!strip)
            Log::Error("Failed to load addressable: " + id);
        else if (indexNow < 0)
            handle.Release();
        else
            strip->Show(indexNow, orderId);
    };
    const Template layout{.name = "AudioMixerItemLayout", .properties = {{"drumKitId", id}}, .heavy = true};
    mixerItems.push_back(Templates::instance->Instantiate(layout, audioMixerContent, this, bind));
}

void PanelAudioMixer::ReleaseAsyncOperationHandles() {
    // The member is empty before the first release, so a later call, as from OnDestroy after Hide,
    // finds nothing to release.
    for (const InstanceHandle& handle : std::exchange(mixerItems, {}))
        handle.Release();
}

void PanelAudioMixer::PlaceBackButton(float share) {
    // Share 0 is the hidden place and 1 the shown one; 0.5 is halfway between.
    btBack->SetAnchoredPosition(btBackHide + (btBackShow - btBackHide) * share);
}
