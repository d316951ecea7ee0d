/*
 * Counts starts of the app and marks up to three open days, at most one per start.
 */
#include "state/PlayerSettings.h"

#include "state/StaticData.h"

void PlayerSettings::AppOpenCounter() {
    constexpr int minutesInADay = 1440;

    const int now = StaticData::GetUnixTimeMinutes();
    // Widened to 64 bits, since an extreme stored time could overflow an int subtraction. After a
    // week away, still only the next day is marked.
    const bool dayHasPassed = qint64{now} - LastOpenTime() >= minutesInADay;
    if (!OpenDay1()) {
        SetOpenDay1(true);
        SetLastOpenTime(now);
    } else if (dayHasPassed && !OpenDay2()) {
        SetOpenDay2(true);
        SetLastOpenTime(now);
    } else if (dayHasPassed && !OpenDay3()) {
        SetOpenDay3(true);
        SetLastOpenTime(now);
    }
    SetAppOpenCount(AppOpenCount() + 1);
    SetRateReviewAppOpenCounter(RateReviewAppOpenCounter() + 1);
}

void PlayerSettings::ClearAppOpenCounter() {
    SetOpenDay1(false);
    SetOpenDay2(false);
    SetOpenDay3(false);
    SetLastOpenTime(StaticData::GetUnixTimeMinutes());
    SetRateReviewAppOpenCounter(0);
}
