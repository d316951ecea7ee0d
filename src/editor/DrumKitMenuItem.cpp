#include "editor/DrumKitMenuItem.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "state/StaticData.h"

void DrumKitMenuItem::componentComplete() {
    DragRelay::componentComplete();
    connect(this, &DragRelay::beginDrag, this, &DrumKitMenuItem::OnDragBegin);
    connect(this, &DragRelay::drag, this, &DrumKitMenuItem::OnDrag);
    scrollView->Follow(this);
}

void DrumKitMenuItem::OnDrag(const PointerEvent& event) {
    if (isAdded || Input::instance->IsPointerOverUI(event.position))
        return;
    isAdded = true;
    Log::Guard([this] {
        DrumManager& surface = *DrumManager::instance;
        surface.InitDefaultDrumKit(drumSetIndex, drumKitIndex,
                                   StaticData::ScreenToWorldPointV2(surface.inputPosition1V2));
    });
}
