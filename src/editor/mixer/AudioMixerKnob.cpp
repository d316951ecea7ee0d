#include "editor/mixer/AudioMixerKnob.h"

#include "editor/mixer/Steps.h"
#include "engine/DrumManager.h"

namespace {

constexpr float pixelsPerDegree = 3;
constexpr float stepsPerUnit = 10;

float FingerX() {
    return DrumManager::instance->inputPosition1V2.x();
}

} // namespace

void AudioMixerKnob::SetValue(float xValue) {
    Turn(-MaxAngle() / maxValue * xValue, xValue);
}

void AudioMixerKnob::OnDragBegin() {
    const float angle = icon->Angle();
    startRotation = angle > 180 ? angle - 360 : angle;
    startX = FingerX();
}

void AudioMixerKnob::OnDrag() {
    const float turn = (FingerX() - startX) / -pixelsPerDegree;
    const float angle = std::clamp(startRotation + turn, -MaxAngle(), MaxAngle());
    Turn(angle, NearestStep(angle / (-MaxAngle() / stepsPerUnit) * maxValue) / stepsPerUnit);
    emit updateValue.raised(value);
}

void AudioMixerKnob::Turn(float angle, float xValue) {
    icon->SetAngle(angle);
    if (std::exchange(value, xValue) != xValue)
        emit valueChanged();
}
