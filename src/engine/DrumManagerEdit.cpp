// What puts pieces on the drum surface, changes them, and writes them back into the presets.

#include "engine/DrumManager.h"

#include "platform/core/Log.h"
#include "state/GameControl.h"
#include "state/StaticData.h"

#include <limits>

namespace {

/// A preset counts the times that it has been opened, up to the most its field holds.
void CountOpening(PresetV2& preset) {
    if (preset.counter < std::numeric_limits<int>::max())
        ++preset.counter;
}

} // namespace

// State that names a piece or the shown preset goes together with the pieces. A touchIndex of 2
// left behind would let a finger that is still down drag the next preset's third piece.
void DrumManager::ClearDrumSet() {
    pieces.Clear();
    zones.Clear();
    shownPresetKey.reset();
    showsReplay = false;
    touchIndex = -1;
    layoutTouched = false;
}

void DrumManager::LoadPreset(const QString& xPresetKey) {
    const PresetPtr preset = GameControl::instance->FindPreset(xPresetKey);
    if (!preset)
        return;
    CountOpening(*preset);
    OpenPreset(*preset);
}

void DrumManager::LoadOnlinePreset(int xActiveOnlinePresetsID) {
    PresetV2 copy = *GameControl::instance->activePresets.at(xActiveOnlinePresetsID);
    // CountOpening is not on this path, so the first opening is set by hand, on the copy and not
    // on the entry in activePresets.
    copy.counter = 1;
    OpenPreset(*GameControl::instance->AddPreset(std::move(copy)));
}

void DrumManager::OpenPreset(PresetV2& preset) {
    GameControl::instance->MakeCurrent(preset);
    GameControl::instance->SaveData();
    ClearDrumSet();
    // Set after ClearDrumSet, which resets the key, and before the pieces load, so that an edit
    // made while they arrive is saved into this preset.
    shownPresetKey = preset.key;
    LoadPieces(preset);
}

void DrumManager::SaveUpdatePreset() {
    if (showsReplay)
        return;
    // The target is the preset on the surface, not the current one. Between DeletePreset and
    // ShowCurrentPieces no key is set although a current preset exists, and a save then returns
    // without writing.
    const PresetPtr preset = shownPresetKey ? GameControl::instance->FindPreset(*shownPresetKey) : nullptr;
    if (!preset || !preset->is_active) {
        // With every preset deleted, the user's next change makes a new one rather than going nowhere.
        if (!GameControl::instance->NowPreset())
            SaveNewPreset(newPresetName ? newPresetName() : QString());
        return;
    }
    // The layout includes pieces that are still loading, so a save made meanwhile does not drop
    // them.
    preset->presetKits = GetPresetKitChilds();
    preset->modifiedDate = StaticData::GetTime();
    GameControl::instance->SaveData();
}

void DrumManager::SaveNewPreset(const QString& xPresetName) {
    const PresetPtr preset = GameControl::instance->AddPreset({xPresetName, GetPresetKitChilds()});
    GameControl::instance->MakeCurrent(*preset);
    shownPresetKey = preset->key;
    GameControl::instance->SaveData();
    emit presetMade();
}

void DrumManager::NewPreset(const QString& xPresetName) {
    // Cleared first, so that SaveNewPreset stores an empty layout.
    ClearDrumSet();
    SaveNewPreset(xPresetName);
}

void DrumManager::SaveDuplicatePreset(const QString& xPresetName) {
    const PresetPtr source = GameControl::instance->NowPreset();
    if (!source)
        return SaveNewPreset(xPresetName);
    if (!source->presetKits)
        return;
    const PresetPtr copy = GameControl::instance->AddPreset({*source, xPresetName, true});
    // An unset key differs from any key, so a replay or a bare surface takes this branch and loads
    // the copy's pieces. Otherwise the pieces already stand there, and changing the key is enough
    // to send later edits to the copy.
    if (shownPresetKey != source->key)
        return OpenPreset(*copy);
    GameControl::instance->MakeCurrent(*copy);
    shownPresetKey = copy->key;
    GameControl::instance->SaveData();
}

void DrumManager::SaveDuplicatePreset(const QString& xPresetName, const QString& xPresetKey) {
    const PresetPtr source = GameControl::instance->FindPreset(xPresetKey);
    if (!source || !source->presetKits)
        return;
    GameControl::instance->AddPreset({*source, xPresetName, false});
    GameControl::instance->SaveData();
}

void DrumManager::DeletePreset(const QString& xPresetKey) {
    GameControl& game = *GameControl::instance;
    if (!game.FindPreset(xPresetKey))
        return;
    game.DeletePreset(xPresetKey);
    // Deleting a preset that is not shown leaves the surface alone, and so does a deletion during
    // a replay, when the key is unset.
    if (shownPresetKey != xPresetKey)
        return;
    ClearDrumSet();
    const PresetPtr next = game.FindPreset(game.GetNowPresetKey());
    if (!next)
        return;
    CountOpening(*next);
    // Made current at once, so that the deletion and this make one save; its pieces come in the next
    // frame, which the deletion's own work leaves no room for.
    game.MakeCurrent(*next);
    game.SaveData();
    StartRoutine(ShowCurrentPieces());
}

Routine DrumManager::ShowCurrentPieces() {
    co_await NextFrame();
    // Unless a kit has been shown meanwhile. Until then no edit is saved into a kit, which would take the
    // empty surface for its pieces.
    const PresetPtr current = GameControl::instance->NowPreset();
    // LoadPieces does not clear, so going on after another kit was shown would mix the pieces of
    // both.
    if (shownPresetKey || !current)
        co_return;
    shownPresetKey = current->key;
    LoadPieces(*current);
}

void DrumManager::LoadPieces(const PresetV2& preset) {
    // A stranger's preset can hold any number of bad pieces; they get one line together.
    int refused = 0;
    QString firstReason;
    for (const PresetKitPtr& kit : preset.Kits()) {
        // Caught inside the loop, so one bad piece does not stop the rest: with 3 of 20 refused,
        // the other 17 are still requested, and the log gives the first reason and the number 3.
        try {
            LoadPiece(kit, true);
        } catch (const std::invalid_argument& error) {
            if (refused++ == 0)
                firstReason = error.what();
        }
    }
    if (refused > 0)
        Log::Error(QStringLiteral("%1; pieces left out of the preset: %2")
                       .arg(firstReason, QString::number(refused)));
}

void DrumManager::InitDefaultDrumKit(int xDrumSetIndex, int xDrumKitIndex, QVector2D xPos) {
    const auto kit = std::make_shared<const PresetKitV2>(
        DrumKitList::drumSetData.at(xDrumSetIndex).drums.at(xDrumKitIndex).drumKitId,
        StaticData::drumKitVolume, StaticData::drumKitPitch, StaticData::drumKitPan, xPos.x(), xPos.y(),
        StaticData::drumKitScale, StaticData::drumKitRotate, pieces.NextOrder(), 0, 0);
    Log::Guard([this, &kit] { LoadPiece(kit, false); });
}

// Await runs after LoadDrumKit has returned, so a throw from the check or from the load leaves
// nothing awaited.
void DrumManager::LoadPiece(const PresetKitPtr& kit, bool isLoadPreset) {
    pieces.CheckAdmission();
    pieces.Await(kit, drumKitList->LoadDrumKit(kit, pieceLayer, isLoadPreset));
}

void DrumManager::ReceivePiece(const PieceLoadRequest& request) {
    if (DrumKit* piece = pieces.Receive(request))
        request.isLoadPreset ? AddDrumKit(*piece) : AddTouchDrumKit(*piece);
}

void DrumManager::AddDrumKit(DrumKit& piece) {
    pieces.Append(piece);
    // Done for each arrival, so a piece can be played before the rest of its preset has loaded.
    GenerateGamePlay();
}

void DrumManager::AddTouchDrumKit(DrumKit& piece) {
    AddDrumKit(piece);
    // The finger that dragged it in may have lifted, and the editor closed, while it loaded.
    if (nowMode == Mode::edit)
        Select(static_cast<int>(drumKits.size()) - 1);
    // With the finger down in edit mode, Select has set layoutTouched and OnTouchEnded will save.
    // With it up no touch end follows, so the save is made here.
    if (!gestures.IsFirstDown())
        SaveUpdatePreset();
}

int DrumManager::StepOrder(int index, int step) {
    if (pieces.SwapOrder(index, step)) {
        GenerateGamePlay();
        SaveUpdatePreset();
    }
    return pieces.At(index).order;
}

void DrumManager::ResetDrumKit(int xIndex) {
    pieces.At(xIndex).SetDefault();
    GenerateGamePlay();
    SaveUpdatePreset();
}

void DrumManager::DeleteDrumKit(int xIndex) {
    pieces.Remove(xIndex);
    // Indices after the deleted one drop by one: with piece 1 gone, a held index of 3 would name
    // the former piece 4.
    touchIndex = -1;
    GenerateGamePlay();
    SaveUpdatePreset();
}

void DrumManager::ChangeDrumKitAlt(int xIndex, int xAlt) {
    pieces.At(xIndex).SetAlt(xAlt);
    GenerateGamePlay();
}

void DrumManager::ChangeDrumKitMute(int xIndex, int xMute) {
    pieces.At(xIndex).SetMute(xMute);
    // Strike asks the zone, not the piece, which part was hit, so the zones have to follow the new
    // setting.
    GenerateGamePlay();
}

void DrumManager::Select(int index) {
    // The flag is set as soon as a piece is held, so a tap without a drag also makes a save when
    // the touch ends.
    if (gestures.IsFirstDown()) {
        touchIndex = index;
        layoutTouched = true;
    }
    emit pieceSelected(index);
}

void DrumManager::DrumKitUISetClear() {
    touchIndex = -1;
    emit selectionCleared();
}

bool DrumManager::IsPointerOverUI(QVector2D screenPosition) const {
    return Input::instance->IsPointerOverUI(screenPosition);
}

void DrumManager::OnTouchBegan(QVector2D point) {
    if (const TouchZone* zone = zones.HitTest(point))
        Select(zone->pieceIndex);
    else
        DrumKitUISetClear();
}

void DrumManager::OnTouchMoved(QVector2D delta) {
    // The lookup gives null for -1 and for other indices outside the list, so moves with nothing
    // held are ignored. The zones wait for OnTouchEnded, which rebuilds them once.
    if (DrumKit* held = drumKits.value(touchIndex)) {
        held->MoveDrumKit(delta);
        emit heldPieceMoved(held->Position());
    }
}

void DrumManager::OnTouchPinched(float factor, float degrees) {
    if (DrumKit* held = drumKits.value(touchIndex)) {
        held->ScaleDrumKit(factor);
        held->RotateDrumKit(degrees);
    }
}

void DrumManager::OnTouchEnded() {
    // The flag decides, not touchIndex, which may be -1 by now. The exchange clears it, so a later
    // touch that holds nothing makes no save.
    if (std::exchange(layoutTouched, false))
        SaveUpdatePreset();
    touchIndex = -1;
    GenerateGamePlay();
}
