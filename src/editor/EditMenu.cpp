/*
 * Moves the edit bar with two independent slides and forwards its buttons to the canvases. One
 * slide brings the bar in and out of view and sets only y; the other makes room for the chooser
 * and sets x and width. Both may therefore run at once.
 */
#include "editor/EditMenu.h"

#include "editor/CanvasEdit.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

#include <cmath>

void EditMenu::Init() {
    // Both slides start from their out end: hidden, and at normal width.
    vertical.SetOut();
    sideways.SetOut();
}

void EditMenu::Show() {
    if (vertical.IsHeadingIn())
        return;
    // Also for a bar that comes back before it was gone: another preset may be current by now.
    SetLanguage();
    vertical.In();
}

void EditMenu::Hide() {
    // The preset menu must not stay open on a bar that is leaving.
    presetMenu->Close();
    vertical.Out(OnHideFinished);
}

void EditMenu::SetLanguage() {
    SetTitle();
    const MultiLanguage& language = *MultiLanguage::instance;
    language.SetText(edit_new_set, language.Language().edit_new_set);
    language.SetText(edit_load_set, language.Language().edit_load_set);
    language.SetText(edit_duplicate_set, language.Language().edit_duplicate_set);
}

void EditMenu::SetTitle() {
    // Held for the whole call, since it may be null and its name is read after the test.
    const PresetPtr preset = GameControl::instance->NowPreset();
    edit_title->SetName(preset ? preset->name : QString(), Names::mostCharacters, QStringLiteral("- %1 -"));
}

void EditMenu::CanvasManagerShowPlay() {
    CanvasManager::instance->ShowPlay();
}

void EditMenu::CanvasManagerShowAudioMixer() {
    CanvasManager::instance->canvasPanel->ShowAudioMixer();
}

void EditMenu::CanvasManagerShowPresetLoad() {
    CanvasManager::instance->canvasPanel->ShowCustomPresetLoad();
}

void EditMenu::CanvasManagerShowPresetNew() {
    CanvasManager::instance->canvasPanel->ShowPresetNew();
}

void EditMenu::CanvasManagerShowPresetDuplicate() {
    CanvasManager::instance->canvasPanel->ShowPanelDuplicate();
}

void EditMenu::CanvasManagerShowDrumKitList() {
    CanvasEdit::instance->BtDrumKitAction();
}

void EditMenu::PlaceVertically(float share) {
    // The current x is kept, because the sideways slide may be changing it. Share 0 is the hidden
    // place, 1 the shown one.
    SetAnchoredPosition(
        {AnchoredPosition().x(), std::lerp(topMenuHidePosition.y(), topMenuShowPosition.y(), share)});
}

void EditMenu::PlaceSideways(float share) {
    SetAnchoredPosition(
        {std::lerp(topMenuShowPosition.x(), topMenuTypePosition.x(), share), AnchoredPosition().y()});
    // The width moves by the same share as x, so the bar is resized in step with its shift.
    setWidth(std::lerp(topMenuNormalSize.x(), topMenuTypeSize.x(), share));
}
