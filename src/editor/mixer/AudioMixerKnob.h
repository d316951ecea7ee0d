#pragma once

#include "platform/scene/SceneEvents.h"
#include "platform/ui/DragRelay.h"

/// A knob that turns as the finger that holds it moves sideways, and reports its value in tenths.
class AudioMixerKnob : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The part that turns.
    LAYOUT_FIELD(Node*, icon)
    /// The value at the full clockwise turn, and negated at the other end. Never 0.
    LAYOUT_FIELD(float, maxValue)
    LAYOUT_EVENT(FloatEvent, updateValue)
    Q_PROPERTY(float value READ Value NOTIFY valueChanged)
    Q_PROPERTY(float maxAngle READ MaxAngle CONSTANT)

public:
    /// How far it turns to either side of upright, in degrees.
    static float MaxAngle() { return 150; }

    float Value() const { return value; }
    /// Turns the knob without a report.
    void SetValue(float xValue);

    Q_INVOKABLE void OnDragBegin(const PointerEvent& event);
    Q_INVOKABLE void OnDrag(const PointerEvent& event);

signals:
    void valueChanged();

private:
    void Turn(float angle, float xValue);

    float value = 0;
    float startRotation = 0;
    float startX = 0;
};
