#pragma once

#include "platform/scene/Component.h"

/// Moves something between two ends at a steady speed, by the frame's time.
///
/// It knows only how far along the way it is, from 0 (out) to 1 (in); `place` turns that share into a
/// position, a size or both. It is a member of its owner, and rests while the owner is inactive.
///
///     Slide slide{*this, 0.25f, [this](float share) { setY(std::lerp(hiddenY, shownY, share)); }};
class Slide {
public:
    using Placement = std::function<void(float share)>;

    /// `duration` is the time for the whole way. It starts out, and places nothing until it is asked to.
    Slide(Component& owner, float duration, Placement place);
    Q_DISABLE_COPY_MOVE(Slide)

    /// Both go on from where the slide is, with a first step at once, and call `onArrived` at the end.
    /// A slide that was under way is given up, and its `onArrived` is never called.
    void In(VoidDelegate onArrived = {}) { Start(1, std::move(onArrived)); }
    void Out(VoidDelegate onArrived = {}) { Start(0, std::move(onArrived)); }

    /// Both give up a slide that is under way and jump to that end.
    void SetIn() { Jump(1); }
    void SetOut() { Jump(0); }

    /// Whether it is in or on its way there.
    bool IsHeadingIn() const { return target == 1; }

private:
    void Start(float end, VoidDelegate onArrived);
    void Jump(float end);
    Routine Run(VoidDelegate onArrived);

    Component& owner;
    float duration;
    Placement place;
    float share = 0;
    float target = 0;
    RoutineId running = RoutineId::none;
};
