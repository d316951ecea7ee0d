/*
 * Animates two level bars and a blinking clock. ShowSoundVisual fills the bars and turns ticking
 * on; each step drains them, and ticking goes off once both speeds are 0. The clock does not
 * follow the steps: it and its blink move on with each call of Set.
 */
#include "engine/SoundVisual.h"

#include "engine/CornerZones.h"

#include <algorithm>

namespace {

constexpr float emptyShare = 0.05f;
constexpr float nearlyEmptyShare = 0.1f;
constexpr std::array AlphaSequence{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9,
                                   1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};

// At a tenth or less the bar drops to its resting level of 0.05 and its speed becomes 0, which
// tells OnStep that it has finished.
void Drain(Picture& bar, float& speed) {
    const float share = bar.FillAmount() - speed * GameClock::stepTime;
    if (share <= nearlyEmptyShare)
        speed = 0;
    bar.SetFillAmount(speed > 0 ? share : emptyShare);
}

} // namespace

void SoundVisual::ShowSoundVisual(float xTime) {
    // A sample that failed to load has no length.
    const float time = std::max(xTime, GameClock::stepTime);
    // A sound of 2 s gives speeds of 0.5 and 0.75 of a bar per second.
    speeds = {1 / time, 1.5f / time};
    soundVisual1->SetFillAmount(1);
    soundVisual2->SetFillAmount(1);
    SetTicking(true);
}

void SoundVisual::MuteSoundVisual() {
    // A bar at rest has speed 0 and so stays at rest.
    for (float& speed : speeds)
        speed *= 8;
}

void SoundVisual::OnStep() {
    Drain(*soundVisual1, speeds[0]);
    Drain(*soundVisual2, speeds[1]);
    SetTicking(speeds[0] > 0 || speeds[1] > 0);
}

QRectF SoundVisual::RecordKeyFace() {
    return CornerZones::RecordFace({0, 0});
}

void SoundVisual::RecordStart() {
    SetRecording(true);
    alphaIndex = 0;
    Set(0);
}

void SoundVisual::Set(double xTime) {
    // Steps on before reading, so a recording starts at the second opacity, 0.2.
    alphaIndex = (alphaIndex + 1) % AlphaSequence.size();
    background->setOpacity(AlphaSequence[alphaIndex]);
    const int seconds = std::max(0, static_cast<int>(xTime));
    // Place 2 is the colon. 754 seconds give 1, 2, 3 and 4, shown as 12:34; after 99:59 the
    // minutes start again from 00.
    SetDigit(0, seconds / 600 % 10);
    SetDigit(1, seconds / 60 % 10);
    SetDigit(3, seconds % 60 / 10);
    SetDigit(4, seconds % 10);
}

void SoundVisual::SetDigit(int place, int newValue) {
    const QChar digit(u'0' + newValue);
    if (clockText.at(place) != digit)
        clock->SetText(clockText.replace(place, 1, digit));
}
