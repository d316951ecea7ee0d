/*
 * Opens for a limited time by means of a coroutine, and closes early when toggled again.
 */
#include "editor/AutoClosingToggle.h"

namespace {

constexpr double openSeconds = 5;

} // namespace

void AutoClosingToggle::Toggle() {
    if (open)
        Close();
    else
        StartRoutine(StayOpen());
}

void AutoClosingToggle::Close() {
    // Without this, the wait of an earlier opening would go on and cut short the next one.
    StopAllRoutines();
    SetOpen(false);
}

Routine AutoClosingToggle::StayOpen() {
    SetOpen(true);
    co_await Seconds(openSeconds);
    SetOpen(false);
}

void AutoClosingToggle::SetOpen(bool value) {
    if (std::exchange(open, value) != value)
        emit openChanged();
}
