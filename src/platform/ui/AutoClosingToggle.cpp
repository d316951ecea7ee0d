#include "platform/ui/AutoClosingToggle.h"

namespace {

constexpr double openSeconds = 5;

} // namespace

void AutoClosingToggle::Toggle() {
    if (open)
        Close();
    else
        StartRoutine(IShowContainer());
}

void AutoClosingToggle::Close() {
    StopAllRoutines();
    HideContainer();
}

Routine AutoClosingToggle::IShowContainer() {
    ShowContainer();
    co_await Seconds(openSeconds);
    HideContainer();
}

void AutoClosingToggle::SetOpen(bool value) {
    if (std::exchange(open, value) != value)
        emit openChanged();
}
