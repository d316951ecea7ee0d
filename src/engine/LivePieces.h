#pragma once

#include "engine/DrumKit.h"

/// The pieces of the drum surface: those that stand on it, and those that it still waits for.
class LivePieces {
public:
    /// As many as there are sound keys.
    static constexpr int capacity = 100;

    /// In the order of their arrival.
    const QList<DrumKit*>& List() const { return live; }
    /// Throws std::out_of_range.
    DrumKit& At(int index) const;
    /// The live pieces as preset pieces, then the awaited ones as they were asked for. A save in the
    /// middle of a load, or after one that failed, thus loses none.
    PresetKitList Layout() const;

    /// With the pieces that it waits for.
    bool IsFull() const { return live.size() + std::ssize(awaited) >= capacity; }
    /// Throws std::invalid_argument when the surface is full.
    void CheckAdmission() const;
    void Await(const PresetKitPtr& kit, const InstanceHandle& load);
    /// Sets up the piece of a finished load, for Append; null when the load failed.
    DrumKit* Receive(const PieceLoadRequest& request);
    void Append(DrumKit& piece) { live.append(&piece); }

    /// Destroys the piece and closes the gap in the drawing orders.
    void Remove(int index);
    /// Destroys all pieces and cancels the loads that are under way.
    void Clear();

    /// Above all live pieces and all that are awaited.
    int NextOrder() const;
    /// Swaps the piece with the first whose order is `step` away; returns whether there was one.
    bool SwapOrder(int index, int step);

private:
    struct Awaited {
        PresetKitPtr kit;
        InstanceHandle load;
    };

    int FreeSoundKey() const;

    QList<DrumKit*> live;
    std::vector<Awaited> awaited;
};
