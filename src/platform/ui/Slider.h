#pragma once

#include "platform/scene/Node.h"

/// A value from 0 to 1 that the user drags. UiSlider draws it.
class Slider : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY valueChanged)

public:
    float Value() const { return value; }
    /// Keeps the value within its range.
    void SetValue(float newValue);

signals:
    void valueChanged();
    /// Before the press moves the value.
    void pointerDown();
    void pointerUp();

private:
    float value = 0;
};
