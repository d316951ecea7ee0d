/*
 * Converts between a sideways drag, the icon's angle and a value; clockwise angles are negative
 * and give positive values.
 */
#include "editor/mixer/AudioMixerKnob.h"

#include "editor/mixer/Steps.h"

namespace {

constexpr float pixelsPerDegree = 3;
constexpr float stepsPerUnit = 10;

} // namespace

void AudioMixerKnob::SetValue(float xValue) {
    Turn(-MaxAngle() / maxValue * xValue, xValue);
}

void AudioMixerKnob::OnDragBegin(const PointerEvent& event) {
    const float angle = icon->Angle();
    // Brought to -180 to 180, so that the clamp works: 330 becomes -30.
    startRotation = angle > 180 ? angle - 360 : angle;
    startX = event.position.x();
}

void AudioMixerKnob::OnDrag(const PointerEvent& event) {
    const float turn = (event.position.x() - startX) / -pixelsPerDegree;
    const float angle = std::clamp(startRotation + turn, -MaxAngle(), MaxAngle());
    // The icon turns smoothly while the value steps: with maxValue 1, -80 degrees is 5.33 steps,
    // hence 0.5.
    Turn(angle, NearestStep(angle / (-MaxAngle() / stepsPerUnit) * maxValue) / stepsPerUnit);
    emit updateValue.raised(value);
}

void AudioMixerKnob::Turn(float angle, float xValue) {
    icon->SetAngle(angle);
    if (std::exchange(value, xValue) != xValue)
        emit valueChanged();
}
