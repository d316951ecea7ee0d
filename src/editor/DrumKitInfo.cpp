/*
 * Shows one piece at a time and passes the user's changes on to the drum manager, or to the canvas
 * panel for reset and delete. Show stores the piece's position, and the handlers act on that
 * position, so Show must come before them and again when the positions change.
 */
#include "editor/DrumKitInfo.h"

#include "engine/DrumManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "shell/CanvasManager.h"
#include "shell/CanvasPanel.h"
#include "state/StaticData.h"

namespace {

constexpr float canvasHeight = Stage::canvasHeight;
constexpr float edgeDistance = 32;

/// Both pickers open in the same place.
void CloseWhenOtherOpens(DropDownInfo* picker, const DropDownInfo* other) {
    // Closing raises the signal as well, but IsOpen is false by then, so the two connections do
    // not chase each other.
    QObject::connect(other, &DropDownInfo::openChanged, picker, [picker, other] {
        if (other->IsOpen())
            picker->Close();
    });
}

} // namespace

void DrumKitInfo::OnCreate() {
    CloseWhenOtherOpens(dropDownAlt, dropDownMute);
    CloseWhenOtherOpens(dropDownMute, dropDownAlt);
    connect(Input::instance, &Input::released, this,
            [this] { SetPieceHeld(PieceHeld() && Input::instance->IsDown(0)); });
}

void DrumKitInfo::Show(int xIndex) {
    const DrumKit& piece = *DrumManager::instance->drumKits.at(xIndex);
    index = xIndex;
    SetActive(true);
    SetPieceHeld(Input::instance->IsDown(0));
    PlaceOpposite(piece);
    FollowRotation(piece);
    dropDownAlt->Setup(piece.alt);
    dropDownMute->Setup(piece.mute);
    ShowOrder(piece.order);
}

void DrumKitInfo::DropDownAltChange(int value) {
    Log::Guard([&] { DrumManager::instance->ChangeDrumKitAlt(index, value); });
}

void DrumKitInfo::DropDownMuteChange(int value) {
    Log::Guard([&] { DrumManager::instance->ChangeDrumKitMute(index, value); });
}

void DrumKitInfo::OrderUp() {
    Log::Guard([this] { ShowOrder(DrumManager::instance->OrderUp(index)); });
}

void DrumKitInfo::OrderDown() {
    Log::Guard([this] { ShowOrder(DrumManager::instance->OrderDown(index)); });
}

void DrumKitInfo::ShowPanelDeleteDrumKit() {
    Log::Guard([this] { CanvasManager::instance->canvasPanel->ShowDrumKitDelete(index); });
}

void DrumKitInfo::ShowPanelResetDrumKit() {
    Log::Guard([this] { CanvasManager::instance->canvasPanel->ShowDrumKitReset(index); });
}

void DrumKitInfo::PlaceOpposite(const DrumKit& piece) {
    // The canvas has a fixed height, so its width follows from the screen's proportions.
    const float canvasWidth = canvasHeight / StaticData::screenHeight * StaticData::screenWidth;
    // Measured from the centre: on a canvas 2000 wide, a panel of 400 gets 768, which leaves 32
    // between its edge and the canvas's.
    const float x = (canvasWidth - Size().x()) * 0.5f - edgeDistance;
    SetAnchoredPosition({piece.LocalPosition().x() > 0 ? -x : x, edgeDistance - canvasHeight / 2});
}

void DrumKitInfo::FollowRotation(const DrumKit& piece) {
    const auto follow = [this, &piece] { SetPieceRotation(piece.rotation()); };
    // Without this the piece shown before would go on turning the pickers.
    disconnect(rotationLink);
    rotationLink = connect(&piece, &QQuickItem::rotationChanged, this, follow);
    // The signal comes only with the next change, so the present angle is taken here.
    follow();
}

void DrumKitInfo::ShowOrder(int order) {
    drumKitOrder->SetText(QString::number(order));
}
