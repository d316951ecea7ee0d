/*
 * Turns a stored piece id into a playable piece. The id is resolved to positions in the catalogue,
 * the layout is requested, and the finished handle goes to the receiver with the name and genre
 * found on the way.
 */
#include "catalogue/DrumKitList.h"

#include "catalogue/PieceAssetTable.h"

#include <algorithm>

namespace {

template <typename Entry>
int IndexOfId(const std::vector<Entry>& entries, const QString& id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

} // namespace

int DrumKitList::GetDrumSetIndex(const QString& xDrumSetId) {
    return IndexOfId(drumSetData, xDrumSetId);
}

int DrumKitList::GetDrumKitIndex(int xDrumSetIndex, const QString& xDrumKitId) {
    return IndexOfId(drumSetData.at(xDrumSetIndex).drums, xDrumKitId);
}

InstanceHandle DrumKitList::LoadDrumKit(const PresetKitPtr& presetKit, QQuickItem* parent,
                                        bool isLoadPreset) {
    const QString& id = presetKit->name;
    // "rock:snare" splits into set "rock", position 1, and piece "snare", also position 1 there.
    const int setIndex = GetDrumSetIndex(id.section(':', 0, 0));
    // An unknown set skips the piece lookup, whose at() would throw std::out_of_range instead of
    // the std::invalid_argument below.
    const int pieceIndex = setIndex < 0 ? -1 : GetDrumKitIndex(setIndex, id.section(':', 1, 1));
    if (pieceIndex < 0) {
        constexpr int longestQuote = 60;
        throw std::invalid_argument("The catalogue has no piece \"" +
                                    id.left(longestQuote).simplified().toStdString() + '"');
    }
    // The sections above ignore what follows a second colon, so "rock:snare:x" gets this far and
    // only fails this exact match.
    std::optional<Template> layout = PieceAssetTable::Find(id, PieceAssetTable::Column::playable);
    if (!layout)
        return {};
    // A piece reads its samples as it arrives, a few milliseconds each: a kit comes in one a frame.
    layout->heavy = true;

    const DtDrumSet& set = drumSetData[setIndex];
    PieceLoadRequest request{id, set.drums[pieceIndex].name, set.genre, presetKit, isLoadPreset};
    // The completion owns a copy of the request, since it runs after this method has returned; it
    // is mutable to add the handle to that copy.
    auto handOver = [this, request](const InstanceHandle& handle) mutable {
        request.aohDrumKit = handle;
        receiver->ReceivePiece(request);
    };
    return Templates::instance->Instantiate(*layout, parent, this, std::move(handOver));
}
