/*
 * Starts a recording named and numbered by the clock, and gathers its touches in three parallel
 * lists that grow together.
 */
#include "state/RecordedTouches.h"

#include "platform/core/Clocks.h"
#include "platform/device/Culture.h"
#include "state/StaticData.h"

RecordedTouches RecordedTouches::BegunNow() {
    RecordedTouches begun;
    begun.name = "REC-" + Culture::DateTime(WallClock::Now(), QStringLiteral("yyyyMMdd-HHmm"));
    begun.id = StaticData::GetUnixTimeSeconds();
    return begun;
}

void RecordedTouches::AddTouch(float worldX, float worldY, float seconds) {
    touchWorldX.push_back(worldX);
    touchWorldY.push_back(worldY);
    touchTime.push_back(seconds);
}

int RecordedTouches::TouchCount() const {
    // Sizes of 5, 5 and 4 give 4, so an index below the result fits all three lists.
    return static_cast<int>(std::min({touchWorldX.size(), touchWorldY.size(), touchTime.size()}));
}
