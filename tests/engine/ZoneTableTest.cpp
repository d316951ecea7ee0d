/*
 * Checks which zone of a table of placed pieces answers a touch, and which part of the piece that
 * zone reports for the point. TableOf numbers the pieces in list order, and those numbers come
 * back as `pieceIndex`. The first test lets two round pieces compete for a point, and the second
 * puts a single piece in the table and probes both sides of the borders between its parts.
 */
#include "engine/ZoneTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using enum ZonePart;

ZoneTable TableOf(const std::vector<PiecePlacement>& pieces) {
    ZoneTable table;
    int index = 0;
    for (const PiecePlacement& piece : pieces)
        table.Add(piece, index++);
    return table;
}

TEST(ZoneTable, OverlappingPiecesShareOutTheTouches) {
    struct Case {
        const char* what;
        int leftOrder;
        int rightOrder;
        QVector2D point;
        int piece;
    };
    // The circles have radius 1 and centres at x = 0 and 1.5, and their boxes are the squares
    // around them. (0.75, 0) is in both circles. (0.95, 0.6) is 1.12 from the left centre but 0.81
    // from the right one, so it is in the left box and the right circle. (0.75, 0.95) is 1.21 from
    // both, in the two boxes alone. A point exactly on an edge is outside.
    const Case cases[] = {
        {"both circles: the higher order", 0, 1, {0.75f, 0}, 1},
        {"both circles: the higher order, first in the table", 1, 0, {0.75f, 0}, 0},
        {"both circles, equal orders: the earlier", 2, 2, {0.75f, 0}, 0},
        {"orders that overflow when ranked", 0, std::numeric_limits<int>::max(), {0.75f, 0}, 1},
        {"a circle beats the box of a higher piece", 9, 0, {0.95f, 0.6f}, 1},
        {"two boxes and no circle: the earlier", 0, 9, {0.75f, 0.95f}, 0},
        {"the corner of one box", 0, 0, {2.4f, -0.9f}, 1},
        {"the very edge of a box", 0, 0, {-1, 0}, -1},
    };
    for (const Case& c : cases) {
        const ZoneTable table =
            TableOf({{.type = DrumType::tom_h, .size = 1, .order = c.leftOrder},
                     {.type = DrumType::tom_m, .position = {1.5f, 0}, .size = 1, .order = c.rightOrder}});
        const TouchZone* zone = table.HitTest(c.point);
        EXPECT_EQ(zone ? zone->pieceIndex : -1, c.piece) << c.what;
    }
}

TEST(ZoneTable, EachKindAnswersWithItsOwnParts) {
    const PiecePlacement snare{.type = DrumType::snare, .size = 1.75f, .scale = 2, .alt = QVector2D(2.9f, 0)};
    const PiecePlacement ride{.type = DrumType::ride, .size = 2.1f, .mute = QVector2D(1.2f, 0)};
    const PiecePlacement crash{.type = DrumType::crash_3, .size = 1.8f, .mute = QVector2D(0, 1.4f)};
    const PiecePlacement hihat{
        .type = DrumType::hihat, .size = 1.7f, .alt = QVector2D(0, -2.25f), .mute = QVector2D(-1.35f, 0)};
    const PiecePlacement turnedHihat{.type = DrumType::hihat, .size = 1.7f, .rotation = 90};

    struct Case {
        const char* what;
        PiecePlacement piece;
        QVector2D point;
        ZonePart part;
    };
    // Borders are probed closely: at scale 2 the snare's rim begins between 1.9 and 2, and the
    // ride's bell ends between 1 and 1.05. The pedal reaches further below its marker at -2.25
    // than above it. A rotation of 90 is counterclockwise, so for the turned hi-hat the point (-1,
    // 0) is (0, 1) in the piece's own axes, which is open, and (0, -1) is (-1, 0), which is
    // closed.
    const Case cases[] = {
        {"the rim grows with the snare", snare, {2, 0}, soundB},
        {"just inside of the rim", snare, {1.9f, 0}, soundA},
        {"bell", ride, {-1, 0}, soundB},
        {"bow", ride, {-1.05f, 0}, soundA},
        {"the mute outranks the bell", ride, {0.8f, 0}, mute},
        {"choke", crash, {0, 1}, mute},
        {"open half", hihat, {0.5f, 0.5f}, soundA},
        {"closed half", hihat, {-0.5f, 0.5f}, soundB},
        {"the centre is open", hihat, {0, 0}, soundA},
        {"straight up is open", hihat, {0, 1}, soundA},
        {"the cymbals cover the pedal", hihat, {0, -1.5f}, soundA},
        {"the pedal's toe", hihat, {0, -1.9f}, soundC},
        {"the pedal's heel", hihat, {0, -3.3f}, soundC},
        {"the hi-hat's mute", hihat, {-1.35f, 0}, mute},
        {"turned: left is open", turnedHihat, {-1, 0}, soundA},
        {"turned: below is closed", turnedHihat, {0, -1}, soundB},
    };
    for (const Case& c : cases) {
        const ZoneTable table = TableOf({c.piece});
        const TouchZone* zone = table.HitTest(c.point);
        // Ends the test here if nothing was hit, before the zone is dereferenced.
        ASSERT_NE(zone, nullptr) << c.what;
        EXPECT_EQ(zone->PartAt(c.point), c.part) << c.what;
    }
}

} // namespace
