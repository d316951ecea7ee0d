/*
 * Turns a palette drag into at most one new piece. The press records the scroll position, the
 * start of the drag arms the item, and the first move off the interface settles it.
 */
#include "editor/DrumKitMenuItem.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "state/StaticData.h"

void DrumKitMenuItem::componentComplete() {
    DragRelay::componentComplete();
    // The palette scrolls first, so that a refused piece has the last word on where it stands.
    scrollView->Follow(this);
    connect(this, &DragRelay::pointerDown, this, &DrumKitMenuItem::OnPointerDown);
    connect(this, &DragRelay::beginDrag, this, &DrumKitMenuItem::OnDragBegin);
    connect(this, &DragRelay::drag, this, &DrumKitMenuItem::OnDrag);
}

void DrumKitMenuItem::OnPointerDown() {
    paletteAtPress = scrollView->NormalizedPosition();
}

void DrumKitMenuItem::OnDrag(const PointerEvent& event) {
    if (isAdded || Input::instance->IsPointerOverUI(event.position))
        return;
    // Set before the outcome is known, so that a refused or failed piece is not tried again with
    // each further move.
    isAdded = true;
    DrumManager& surface = *DrumManager::instance;
    if (surface.IsFull()) {
        Cancel();
        // The scroll view has already handled this move, so the position set here stands.
        scrollView->SetNormalizedPosition(paletteAtPress);
        emit kitFull();
        return;
    }
    Log::Guard([this, &surface] {
        surface.InitDefaultDrumKit(drumSetIndex, drumKitIndex,
                                   StaticData::ScreenToWorldPointV2(surface.inputPosition1V2));
    });
}
