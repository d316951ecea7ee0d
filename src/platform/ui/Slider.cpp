/*
 * Bounds the value, with NaN becoming 0, and signals only real changes.
 */
#include "platform/ui/Slider.h"

void Slider::SetValue(float newValue) {
    const float bounded = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (std::exchange(value, bounded) != bounded)
        emit valueChanged();
}
