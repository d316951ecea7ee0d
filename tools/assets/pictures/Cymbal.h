#pragma once

#include "catalogue/DrumSets.h"
#include "pictures/Model.h"

/// The shape of a cymbal with its felt and wing nut, or of the hi-hat's pair with their clutch.
class Cymbal {
public:
    explicit Cymbal(DrumType type);

    /// Valid while the cymbal is.
    Model AsModel() const;

    /// Of the hi-hat's lower cymbal from its upper one.
    static constexpr Vec lowerOffset{0.11f, -0.03f, -0.16f};

    DrumType type;
    float radius;
    float bellRadius;

private:
    Nearest NearestTo(Vec p) const;
    /// Above the edge, at that distance from the centre.
    float Height(float r) const;
    float Outline(Vec p, float r) const;
};
