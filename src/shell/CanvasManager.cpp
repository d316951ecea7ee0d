/*
 * Switches between the play, edit and panel screens. Each switch first asks LeaveFor, which hides
 * the others or refuses when the target is already shown, then sets the drum surface's mode,
 * records the new screen and signals the banner. CanvasPanel calls in here to be shown, and is in
 * turn hidden from here.
 */
#include "shell/CanvasManager.h"

#include "engine/DrumManager.h"
#include "platform/scene/Templates.h"
#include "shell/Quitting.h"
#include "state/GameControl.h"

void CanvasManager::OnCreate() {
    instance = this;
}

void CanvasManager::ShowPlay() {
    GameControl& control = *GameControl::instance;
    // When the prompt is due, this return is neither counted nor saved.
    if (control.IsShowPanelRate())
        return canvasPanel->ShowPanelRate();
    control.SetPlayScreenReturnCount(control.PlayScreenReturnCount() + 1);
    control.SaveData();
    ShowPlayClean();
}

void CanvasManager::ShowPlayClean() {
    if (!LeaveFor(ECanvas::play))
        return;
    // A running recording keeps the menu key away; stopping it brings the key back.
    if (!DrumManager::instance->IsRecording())
        canvasPlay->Show();
    DrumManager::instance->SetModePlay();
    nowCanvas = ECanvas::play;
    emit bannerShown();
    Templates::instance->UnloadUnusedAssets();
}

void CanvasManager::ShowEdit() {
    if (!LeaveFor(ECanvas::edit))
        return;
    canvasEdit->SetEdit();
    DrumManager::instance->SetModeEdit();
    nowCanvas = ECanvas::edit;
    emit bannerHidden();
}

void CanvasManager::ShowPanel() {
    if (!LeaveFor(ECanvas::panel))
        return;
    DrumManager::instance->SetModeOther();
    nowCanvas = ECanvas::panel;
    emit bannerHidden();
}

void CanvasManager::BtBackAction() {
    // Above every screen.
    if (Quitting::instance && Quitting::instance->Decline())
        return;
    switch (nowCanvas) {
    case ECanvas::none:
        return;
    case ECanvas::play:
        return ShowEdit();
    case ECanvas::edit:
        return ShowPlay();
    case ECanvas::panel:
        return canvasPanel->BtBackAction();
    }
}

// Leaves nowCanvas alone: the caller sets it after showing the target, so it still names the old
// screen while that one hides.
bool CanvasManager::LeaveFor(ECanvas target) {
    if (nowCanvas == target)
        return false;
    // Before the first switch every screen stands as the scene has it.
    const auto isInTheWay = [&](ECanvas screen) {
        // With nowCanvas at none, a switch to play hides both panel and edit; later only the
        // screen being left is hidden.
        return screen != target && (nowCanvas == screen || nowCanvas == ECanvas::none);
    };
    if (isInTheWay(ECanvas::panel))
        canvasPanel->Hide();
    if (isInTheWay(ECanvas::play))
        canvasPlay->Hide();
    if (isInTheWay(ECanvas::edit))
        canvasEdit->Hide();
    return true;
}
