#pragma once

#include "platform/scene/SceneEvents.h"
#include "platform/ui/AutoClosingToggle.h"

/// Picks where a marker stands on its piece. 0 is off; 1 to 8 are 0 to 315 degrees, counter-clockwise
/// from the piece's own x axis.
class DropDownInfo : public AutoClosingToggle {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_EVENT(IntEvent, change)
    /// The last value within 0 to 8; a preset from elsewhere may hold any.
    OBSERVED_FIELD(int, shownValue, ShownValue, 0)

public:
    /// Only displays the value.
    void Setup(int xValue);
    /// The user's choice: closes the picker and, if the value is new, reports it and saves the preset.
    Q_INVOKABLE void Set(int xValue);
    Q_INVOKABLE void BtDropDownInfo() { Toggle(); }

private:
    int value = 0;
};
