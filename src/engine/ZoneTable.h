#pragma once

#include "catalogue/DrumSets.h"

#include <QVector2D>

#include <optional>
#include <vector>

/// What a zone does when it is hit.
enum class ZonePart { mute, soundA, soundB, soundC };

/// A circle of the drum surface that answers to touches. Lengths are world units.
struct TouchZone {
    QVector2D centre;
    float radius = 0;
    /// Of the piece, in degrees; it turns the hi-hat's open and closed halves.
    float rotation = 0;
    std::int64_t priority = 0;
    ZonePart part = ZonePart::soundA;
    int pieceIndex = 0;
    bool hihat = false;

    bool BoxContains(QVector2D point) const;
    bool CircleContains(QVector2D point) const { return centre.distanceToPoint(point) < radius; }
    /// `part`, except on the closed half of a hi-hat, which plays sound B.
    ZonePart PartAt(QVector2D point) const;
};

/// What the zones of a piece are made from.
struct PiecePlacement {
    DrumType type = DrumType::none;
    QVector2D position = {};
    /// The radius at scale 1.
    float size = 0;
    float scale = 1;
    float rotation = 0;
    int order = 0;
    /// World positions of the markers that are switched on.
    std::optional<QVector2D> alt = {};
    std::optional<QVector2D> mute = {};
};

/// The zones of all pieces, built ahead so that a touch only has to scan them.
class ZoneTable {
public:
    void Clear() { zones.clear(); }
    /// Appends the piece's main zone, then those that its kind and its markers add.
    void Add(const PiecePlacement& piece, int pieceIndex);

    /// The zone of highest priority whose circle holds the point, the earlier of two equals. A near miss
    /// counts too: failing that, it is the first zone whose bounding box holds the point. Else null.
    const TouchZone* HitTest(QVector2D point) const;

private:
    std::vector<TouchZone> zones;
};
