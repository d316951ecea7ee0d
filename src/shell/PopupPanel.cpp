/*
 * Animates a dialog in and out with two routines, and reports its closing once. Hide stops
 * whichever routine runs, then either scales out or closes on the spot. Both ways end in
 * ClosePanel.
 */
#include "shell/PopupPanel.h"

#include "platform/core/Log.h"
#include "state/StaticData.h"

#include <algorithm>

namespace {

constexpr float fullScale = 1;
constexpr float vanishingScale = 0.3f;

} // namespace

void PopupPanel::Show() {
    trImage->SetLocalScale(scaleMin);
    SetActive(true);
    StartRoutine(ScaleIn());
}

void PopupPanel::Hide() {
    if (Hiding())
        return;
    SetHiding(true);
    // Otherwise a scale-in still under way would go on enlarging what ScaleOut shrinks.
    StopAllRoutines();
    // A popup that does not scale would never shrink away.
    if (trImage && ActiveInHierarchy() && scaleMin < scaleMax)
        StartRoutine(ScaleOut());
    else
        ClosePanel();
}

void PopupPanel::ClosePanel() {
    Detach();
    if (OnHideFinished)
        Log::Guard(OnHideFinished);
    Destroy();
}

Routine PopupPanel::ScaleIn() {
    co_await NextFrame();
    // With scaleMin not below scaleMax the step would be zero or negative and the loop might not
    // end, so it is skipped.
    for (float size = scaleMin; size < fullScale && scaleMin < scaleMax;) {
        size += ScaleStep();
        // A long frame can overshoot, hence the clamp.
        trImage->SetLocalScale(std::min(size, scaleMax));
        co_await NextFrame();
    }
    trImage->SetLocalScale(scaleMax);
}

Routine PopupPanel::ScaleOut() {
    co_await NextFrame();
    // From the present size, so that a popup caught while it grows does not jump.
    for (float size = trImage->LocalScale(); size > vanishingScale;) {
        size -= ScaleStep();
        trImage->SetLocalScale(std::max(size, 0.0f));
        co_await NextFrame();
    }
    trImage->SetLocalScale(scaleMin);
    ClosePanel();
}

float PopupPanel::ScaleStep() const {
    // With the defaults, growing from 0.5 to 1 takes about one animationTime; shrinking from 1 to
    // 0.3 at the same speed takes about 1.4.
    const float animationSpeed = (scaleMax - scaleMin) / StaticData::animationTime;
    return animationSpeed * GameClock::FrameTime();
}
