/*
 * Keeps the raw value apart from the shown one, so a choice is compared with what the preset
 * really holds.
 */
#include "editor/DropDownInfo.h"

#include "engine/DrumManager.h"

namespace {

constexpr int directionCount = 8;

} // namespace

void DropDownInfo::Setup(int xValue) {
    value = xValue;
    if (value >= 0 && value <= directionCount)
        SetShownValue(value);
}

void DropDownInfo::Set(int xValue) {
    Close();
    if (xValue == value)
        return;
    Setup(xValue);
    // Raised before the save, so that what the receivers change is saved too.
    emit change.raised(xValue);
    DrumManager::instance->SaveUpdatePreset();
}
