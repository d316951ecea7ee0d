/*
 * Turns placed pieces into touch circles and finds the one that a touch hits. Add gives each
 * circle a priority from its piece's order and its rank within the piece, and HitTest compares
 * these where circles overlap. Nothing updates a zone once it is added, so a moved piece needs
 * Clear and a new round of Add.
 */
#include "engine/ZoneTable.h"

#include <QtMath>

namespace {

// These three grow with the piece; the pedal keeps its size and stays upright.
constexpr float rimRadius = 0.47f;
constexpr float bellRadius = 1.02f;
constexpr float muteRadius = 0.56f;
constexpr float pedalRadius = 0.6f;
constexpr QVector2D pedalOffset{0, 0.55f};

} // namespace

bool TouchZone::BoxContains(QVector2D point) const {
    return centre.x() - radius < point.x() && point.x() < centre.x() + radius &&
           centre.y() - radius < point.y() && point.y() < centre.y() + radius;
}

ZonePart TouchZone::PartAt(QVector2D point) const {
    // The exact centre has no direction, so it keeps the zone's own part.
    if (!hihat || part != ZonePart::soundA || point == centre)
        return part;
    const QVector2D offset = point - centre;
    const double direction = qRadiansToDegrees(std::atan2(double(offset.y()), double(offset.x())));
    // The remainder brings the difference into -180 to 180: a direction of 170 and a rotation of
    // -170 are 20 degrees apart, not 340.
    return std::abs(std::remainder(direction - rotation, 360)) > 90 ? ZonePart::soundB : ZonePart::soundA;
}

void ZoneTable::Add(const PiecePlacement& piece, int pieceIndex) {
    // Order 3 gives 299 for a pedal, 300 for the main zone and up to 302 above it, so every rank
    // stays clear of order 2, which ends at 202. The order is widened before it is multiplied, so
    // the product cannot overflow an int.
    const auto add = [&](QVector2D centre, float radius, int rank, ZonePart part) {
        zones.push_back({centre, radius, piece.rotation, std::int64_t(piece.order) * 100 + rank, part,
                         pieceIndex, piece.type == DrumType::hihat});
    };
    const auto addMute = [&](int rank) {
        if (piece.mute)
            add(*piece.mute, piece.scale * muteRadius, rank, ZonePart::mute);
    };

    add(piece.position, piece.size * piece.scale, 0, ZonePart::soundA);
    switch (piece.type) {
    case DrumType::snare:
        if (piece.alt)
            add(*piece.alt, piece.scale * rimRadius, 1, ZonePart::soundB);
        break;
    case DrumType::ride:
        add(piece.position, piece.scale * bellRadius, 1, ZonePart::soundB);
        addMute(2);
        break;
    case DrumType::hihat:
        if (piece.alt) {
            // Two circles of radius 0.6, 0.55 above and below the marker, overlap into one tall
            // pedal. Rank -1 lets the piece's main zone win where they meet.
            add(*piece.alt + pedalOffset, pedalRadius, -1, ZonePart::soundC);
            add(*piece.alt - pedalOffset, pedalRadius, -1, ZonePart::soundC);
        }
        addMute(2);
        break;
    default:
        addMute(1);
    }
}

// The result points into the vector, so it holds only until the next Add or Clear.
const TouchZone* ZoneTable::HitTest(QVector2D point) const {
    const TouchZone* nearMiss = nullptr;
    const TouchZone* hit = nullptr;
    for (const TouchZone& zone : zones) {
        // A circle lies within its box, so a point outside the box needs no distance test.
        if (!zone.BoxContains(point))
            continue;
        if (!nearMiss)
            nearMiss = &zone;
        if ((!hit || zone.priority > hit->priority) && zone.CircleContains(point))
            hit = &zone;
    }
    return hit ? hit : nearMiss;
}
