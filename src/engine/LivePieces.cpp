/*
 * Keeps the live pieces and the loads still awaited in two lists, and counts both when it works
 * out capacity, layout or the next order. A load goes in through Await; once it has finished,
 * Receive takes it out of the awaited list and sets the piece up, and the caller must then Append
 * it. Pieces are addressed by their index in the list, which is separate from their drawing order.
 */
#include "engine/LivePieces.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

DrumKit& LivePieces::At(int index) const {
    // QList::value gives null for an index past either end, so this one test covers negative ones
    // too.
    if (DrumKit* piece = live.value(index))
        return *piece;
    throw std::out_of_range("The drum surface has no piece " + std::to_string(index));
}

PresetKitList LivePieces::Layout() const {
    PresetKitList kits;
    for (const DrumKit* piece : live)
        kits.push_back(std::make_shared<const PresetKitV2>(piece->GetPresetKit()));
    for (const Awaited& piece : awaited)
        kits.push_back(piece.kit);
    return kits;
}

void LivePieces::CheckAdmission() const {
    if (IsFull())
        throw std::invalid_argument("The drum surface holds at most " + std::to_string(capacity) + " pieces");
}

void LivePieces::Await(const PresetKitPtr& kit, const InstanceHandle& load) {
    if (load.IsPending())
        awaited.push_back({kit, load});
}

DrumKit* LivePieces::Receive(const PieceLoadRequest& request) {
    auto* piece = request.aohDrumKit.Result<DrumKit>();
    // A preset's piece that failed to load stays awaited, and so stays in the preset.
    if (piece || !request.isLoadPreset)
        std::erase_if(awaited, [&request](const Awaited& entry) { return entry.load == request.aohDrumKit; });
    // The piece is not in the live list yet, so the key search compares it with the others only.
    if (piece)
        piece->Setup(request, FreeSoundKey());
    else
        request.aohDrumKit.Release();
    return piece;
}

void LivePieces::Remove(int index) {
    DrumKit& removed = At(index);
    live.removeAt(index);
    // Orders 0, 1, 2, 3 without the 1 become 0, 1, 2. The removed piece's order is still read
    // here, so it is destroyed last.
    for (DrumKit* piece : std::as_const(live)) {
        if (piece->order > removed.order)
            piece->SetOrder(piece->order - 1);
    }
    removed.SetDestroy();
}

void LivePieces::Clear() {
    // Each list is emptied before its pieces are let go, so a call back into this class would not
    // meet them again.
    for (const Awaited& piece : std::exchange(awaited, {}))
        piece.load.Release();
    for (DrumKit* piece : std::exchange(live, {}))
        piece->SetDestroy();
}

int LivePieces::NextOrder() const {
    // A piece still on its way has its order already: one dropped after it goes above it.
    int highest = -1;
    for (const DrumKit* piece : live)
        highest = std::max(highest, piece->order);
    for (const Awaited& piece : awaited)
        highest = std::max(highest, piece.kit->order);
    // With no pieces this gives 0; at the largest int it stays there, as one more would overflow.
    return highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
}

bool LivePieces::SwapOrder(int index, int step) {
    DrumKit& piece = At(index);
    // In 64 bits the sum cannot overflow, and a match with another piece's int order shows that it
    // fits the cast back.
    const std::int64_t wanted = std::int64_t(piece.order) + step;
    for (DrumKit* other : std::as_const(live)) {
        if (other->order == wanted) {
            other->SetOrder(piece.order);
            piece.SetOrder(static_cast<int>(wanted));
            return true;
        }
    }
    return false;
}

int LivePieces::FreeSoundKey() const {
    constexpr int firstKey = 100;
    for (;;) {
        // The loop ends only on a key that no live piece holds, so one has to be free.
        const int key = Random::Range(firstKey, firstKey + capacity);
        if (std::none_of(live.begin(), live.end(),
                         [key](const DrumKit* piece) { return piece->drumKitRandomId == key; }))
            return key;
    }
}
