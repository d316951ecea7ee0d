#include "engine/DrumKit.h"

#include "engine/DrumKitAudioSourceManager.h"
#include "state/StaticData.h"

#include <QtMath>

namespace {

constexpr float drumKitScaleMin = 0.9f;
constexpr float drumKitScaleMax = 1;
constexpr float drumKitScaleAnimationTime = 0.1f;
constexpr float scaleUpPerStep =
    (drumKitScaleMax - drumKitScaleMin) / drumKitScaleAnimationTime * GameClock::stepTime;
constexpr float scaleDownPerStep = 1.5f * scaleUpPerStep;

/// Returns the place that the piece keeps; a radius of 0 means that it has no such marker.
int PlaceMarker(Node& marker, float radius, int place) {
    if (radius == 0)
        return 0;
    marker.SetActive(place != 0);
    if (place != 0) {
        const float angle = qDegreesToRadians((static_cast<float>(place) - 1) * 45);
        marker.SetLocalPosition(QVector2D(std::cos(angle), std::sin(angle)) * radius);
    }
    return place;
}

} // namespace

void DrumKit::OnCreate() {
    assets = PieceAssets::Of(drumKitId);
    type = assets.type;
    SetHasPedal(type == DrumType::hihat);
    SetTicking(false);
}

void DrumKit::Setup(const PieceLoadRequest& request, int soundKey) {
    drumKitRandomId = soundKey;
    drumKitName = request.drumKitName;
    genre = request.drumKitGenre;
    aohPiece = request.aohDrumKit;
    for (const QString& path : std::as_const(assets.audioPath))
        DrumKitAudioSourceManager::instance->LoadAudioData(path);

    const PresetKitV2& kit = *request.presetKit;
    SetVolume(kit.volume);
    SetPitch(kit.pitch);
    SetPan(kit.pan);
    SetLocalPosition({kit.posX, kit.posY});
    SetLocalScale(kit.scale);
    SetAngle(kit.rotate);
    SetAlt(kit.alt);
    SetMute(kit.mute);
    SetOrder(kit.order);
}

PresetKitV2 DrumKit::GetPresetKit() const {
    const QVector2D at = LocalPosition();
    return {drumKitId, volume, pitch, pan, at.x(), at.y(), LocalScale(), Angle(), order, alt, mute};
}

PiecePlacement DrumKit::Placement() const {
    const auto marker = [](const Node& node, int place) {
        return place > 0 ? std::optional(node.Position()) : std::nullopt;
    };
    return {type,    LocalPosition(), assets.shape.radius,  LocalScale(),
            Angle(), order,           marker(*imgAlt, alt), marker(*imgMute, mute)};
}

QRectF DrumKit::SpriteRect() const {
    const double side = 4 * assets.shape.radius * StaticData::screenToWorldScale;
    return {0, 0, side, side};
}

void DrumKit::SetPitch(float xPitch) {
    pitch = xPitch < -0.9f ? DrumKitAudioSourceManager::lowestPitch : xPitch;
}

void DrumKit::SetAlt(int xAlt) {
    alt = PlaceMarker(*imgAlt, assets.shape.radiusAlt, xAlt);
}

void DrumKit::SetMute(int xMute) {
    mute = PlaceMarker(*imgMute, assets.shape.radiusMute, xMute);
}

void DrumKit::SetOrder(int xOrder) {
    order = xOrder;
    setZ(order);
}

void DrumKit::SetDefault() {
    SetAngle(0);
    SetLocalScale(1);
}

void DrumKit::SetDestroy() {
    Detach();
    Destroy();
}

float DrumKit::PlaySound(ZonePart part) {
    const QString& path = assets.audioPath.at(static_cast<int>(part) - static_cast<int>(ZonePart::soundA));
    DrumKitAudioSourceManager::instance->PlayDrumKit(drumKitRandomId, path, volume, pitch, pan);
    onScaleDown = true;
    SetTicking(true);
    return DrumKitAudioSourceManager::instance->AudioLength(path);
}

void DrumKit::MuteSound() const {
    DrumKitAudioSourceManager::instance->MuteDrumKit(drumKitRandomId);
}

float DrumKit::ClipLengthA() const {
    return DrumKitAudioSourceManager::instance->AudioLength(assets.audioPath.first());
}

void DrumKit::OnStep() {
    const float nowScale =
        static_cast<float>(image->scale()) + (onScaleDown ? -scaleDownPerStep : scaleUpPerStep);
    image->setScale(std::clamp(nowScale, drumKitScaleMin, drumKitScaleMax));
    if (nowScale < drumKitScaleMin)
        onScaleDown = false;
    else if (nowScale >= drumKitScaleMax)
        SetTicking(false);
}
