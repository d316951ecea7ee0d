#pragma once

#include "catalogue/DrumSets.h"
#include "pictures/Finish.h"
#include "pictures/Model.h"

#include <vector>

/// The shape of a kick, snare or tom. The hoop's outer edge is the touch circle.
class Drum {
public:
    Drum(DrumType type, Hardware hardware);

    /// Valid while the drum is.
    Model AsModel() const;

    DrumType type;
    Hardware hardware;
    float radius;
    float depth;
    float hoopWidth;
    /// Towards each lug of the right half; the left half mirrors it.
    std::vector<Vec> lugDirections;

private:
    Nearest NearestTo(Vec p) const;
    /// `p` seen from the nearest lug: x outwards from the hoop's edge, y sideways.
    Vec FromLug(Vec p) const;
    bool HasWoodenHoops() const;

    void AddMetalHoop(Nearest& nearest, float outwards, Vec lug) const;
    void AddClaw(Nearest& nearest, Vec lug) const;
    void AddLug(Nearest& nearest, Vec lug) const;
    void AddRope(Nearest& nearest, float outwards, Vec lug) const;
    void AddStrainer(Nearest& nearest, Vec p) const;
};
