/*
 * Keeps one piece's values within bounds, turns its hits into sounds and dips its picture under
 * them. Creation looks up the assets by the piece's id; setup then needs them, since the radii
 * limit the scale and place the markers, and the paths name the samples to load. Position, scale
 * and angle live in the node, so presets and placements read them back from there. A hit starts
 * the ticking, which ends by itself once the picture is back at full size.
 */
#include "engine/DrumKit.h"

#include "engine/DrumKitAudioSourceManager.h"
#include "state/StaticData.h"

#include <QtMath>

#include <limits>

namespace {

constexpr float drumKitScaleMin = 0.9f;
constexpr float drumKitScaleMax = 1;
constexpr float drumKitScaleAnimationTime = 0.1f;
// Both per physics step.
constexpr float animationScaleUpSpeed =
    (drumKitScaleMax - drumKitScaleMin) / drumKitScaleAnimationTime * GameClock::stepTime;
// The dip from 1 to 0.9 takes about 0.07 seconds and the way back 0.1.
constexpr float animationScaleDownSpeed = 1.5f * animationScaleUpSpeed;

/// The smallest touch circle that a fingertip still strikes, selects and pinches, in world units.
constexpr float fingertipRadius = 0.5f;

/// NaN becomes `otherwise`; an infinity, like any other value, its nearest bound.
float Bounded(float value, float low, float high, float otherwise) {
    return std::isnan(value) ? otherwise : std::clamp(value, low, high);
}

float Finite(float value, float otherwise) {
    return std::isfinite(value) ? value : otherwise;
}

/// Returns the place that the piece keeps; a radius of 0 means that it has no such marker.
int PlaceMarker(Node& marker, float radius, int place) {
    if (radius == 0)
        return 0;
    marker.SetActive(place != 0);
    if (place != 0) {
        // Steps of 45 degrees from the right: place 1 is at 0 degrees, place 3 at 90, straight up,
        // and place 8 at 315.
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

    const PresetKitV2& kit = *request.presetKit;
    Setup(kit.volume, kit.pitch, kit.pan, kit.posX, kit.posY, kit.scale, kit.rotate, kit.alt, kit.mute);
    SetOrder(kit.order);
}

void DrumKit::Setup(float xVolume, float xPitch, float xPan, float xPosX, float xPosY, float xScale,
                    float xRotate, int xAlt, int xMute) {
    // The setters for volume, pan and angle store what they get, so values that are not finite are
    // replaced here. Place and Resize do this for themselves.
    SetVolume(Finite(xVolume, StaticData::drumKitVolume));
    SetPitch(Finite(xPitch, StaticData::drumKitPitch));
    SetPan(Finite(xPan, StaticData::drumKitPan));
    LoadAudioData();
    Place({xPosX, xPosY});
    Resize(xScale);
    SetAngle(Finite(xRotate, StaticData::drumKitRotate));
    SetAlt(xAlt);
    SetMute(xMute);
}

PresetKitV2 DrumKit::GetPresetKit() const {
    return {drumKitId, volume, pitch, pan, PosX(), PosY(), Scale(), Rotate(), order, alt, mute};
}

PiecePlacement DrumKit::Placement() const {
    // The markers' places are filled in only for a piece that shows them; otherwise they keep
    // their initial state.
    PiecePlacement placement{type, {PosX(), PosY()}, assets.shape.radius, Scale(), Rotate(), order};
    if (alt > 0)
        placement.alt = QVector2D(AltPosX(), AltPosY());
    if (mute > 0)
        placement.mute = QVector2D(MutePosX(), MutePosY());
    return placement;
}

QRectF DrumKit::SpriteRect() const {
    const double side = 4 * assets.shape.radius * StaticData::screenToWorldScale;
    return {0, 0, side, side};
}

void DrumKit::Place(QVector2D xPosition) {
    // Before the surface has measured the canvas there is nothing to keep the piece on.
    const float width = StaticData::maxWorldX > 0 ? StaticData::maxWorldX : std::numeric_limits<float>::max();
    const float height =
        StaticData::maxWorldY > 0 ? StaticData::maxWorldY : std::numeric_limits<float>::max();
    SetLocalPosition({Bounded(xPosition.x(), -width, width, 0), Bounded(xPosition.y(), -height, height, 0)});
}

void DrumKit::Resize(float xScale) {
    SetLocalScale(Bounded(xScale, SmallestScale(), LargestScale(), StaticData::drumKitScale));
}

float DrumKit::SmallestScale() const {
    // A touch radius of 2 allows a scale down to 0.25, which leaves a circle of 0.5. Without a
    // radius there is nothing to divide by, and the default scale stands in.
    return assets.shape.radius > 0 ? fingertipRadius / assets.shape.radius : StaticData::drumKitScale;
}

float DrumKit::LargestScale() const {
    // Until the canvas is measured, half the width of a 16:9 view that is 10 units high, about
    // 8.9.
    const float width = StaticData::maxWorldX > 0 ? StaticData::maxWorldX : 16.0f / 9 * 5;
    // Never below the smallest scale, since std::clamp in Resize needs its bounds in order.
    return std::max(SmallestScale(), assets.shape.radius > 0 ? width / assets.shape.radius : 1);
}

void DrumKit::SetPitch(float xPitch) {
    // The last stretch of the knob snaps to its end: -0.92 becomes -0.95, which PitchRate plays a
    // full octave down, while -0.9 is kept as it is.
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
    Resize(StaticData::drumKitScale);
}

void DrumKit::SetDestroy() {
    Detach();
    Destroy();
}

void DrumKit::PlaySound(ZonePart part) {
    DrumKitAudioSourceManager::instance->PlayDrumKit(drumKitRandomId, AudioPath(part), volume, pitch, pan);
    onScaleDown = true;
    SetTicking(true);
}

void DrumKit::MuteSound() const {
    DrumKitAudioSourceManager::instance->MuteDrumKit(drumKitRandomId);
}

float DrumKit::ClipLength(ZonePart part) const {
    // A clip of 2 seconds lasts 1 at pitch 1, where the rate is 2. The slight variation that each
    // play adds to its rate is not counted.
    return DrumKitAudioSourceManager::instance->AudioLength(AudioPath(part)) /
           DrumKitAudioSourceManager::PitchRate(pitch);
}

const QString& DrumKit::AudioPath(ZonePart part) const {
    // Sound A has index 0, so the paths must stand in the order of the parts.
    return assets.audioPath.at(static_cast<int>(part) - static_cast<int>(ZonePart::soundA));
}

void DrumKit::LoadAudioData() const {
    for (const QString& path : assets.audioPath)
        DrumKitAudioSourceManager::instance->LoadAudioData(path);
}

void DrumKit::UnloadAudioData() const {
    for (const QString& path : assets.audioPath)
        DrumKitAudioSourceManager::UnloadAudioData(path);
}

void DrumKit::OnDestroy() {
    aohPiece.Release();
    UnloadAudioData();
}

void DrumKit::OnStep() {
    // Starts from the picture's present scale, so a hit during the way back dips again from there
    // without a jump. Only the picture changes; the node's scale, which presets store, does not.
    const float nowScale =
        static_cast<float>(image->scale()) + (onScaleDown ? -animationScaleDownSpeed : animationScaleUpSpeed);
    image->setScale(std::clamp(nowScale, drumKitScaleMin, drumKitScaleMax));
    // Tested before clamping: the step that would pass the lower end turns the dip around, and the
    // one that reaches full size stops the ticking.
    if (nowScale < drumKitScaleMin)
        onScaleDown = false;
    else if (nowScale >= drumKitScaleMax)
        SetTicking(false);
}
