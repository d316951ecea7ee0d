/*
 * Runs one routine on the owner that moves a share towards a target each frame and hands it to the
 * placement. Start and Jump stop the earlier routine first, so that two never place at once.
 */
#include "platform/ui/Slide.h"

#include <algorithm>

Slide::Slide(Component& owner, float duration, Placement place)
    : owner(owner), duration(duration), place(std::move(place)) {}

void Slide::Start(float end, VoidDelegate onArrived) {
    owner.StopRoutine(std::exchange(running, RoutineId::none));
    target = end;
    const RoutineId started = owner.StartRoutine(Run(std::move(onArrived)));
    // A slide that arrives at once may have started the next one from its callback.
    if (running == RoutineId::none)
        running = started;
}

void Slide::Jump(float end) {
    owner.StopRoutine(std::exchange(running, RoutineId::none));
    share = target = end;
    place(share);
}

Routine Slide::Run(VoidDelegate onArrived) {
    for (;;) {
        const float step = GameClock::FrameTime() / duration;
        // The share moves by at most one step and lands exactly on the target, which the
        // comparison below relies on: from 0.9 with a step of 0.2 it goes to 1, not 1.1.
        share = std::clamp(target, share - step, share + step);
        place(share);
        if (share == target)
            break;
        co_await NextFrame();
    }
    if (onArrived)
        onArrived();
}
