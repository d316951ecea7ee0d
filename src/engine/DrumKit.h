#pragma once

#include "catalogue/PieceAssets.h"
#include "catalogue/PieceReceiver.h"
#include "engine/ZoneTable.h"
#include "platform/scene/Component.h"

/// One live piece of the drum surface. Its place, scale and angle are those of the node.
class DrumKit : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString drumKitId MEMBER drumKitId NOTIFY drumKitIdChanged REQUIRED)
    /// The picture, which alone gives way under a hit.
    LAYOUT_FIELD(QQuickItem*, image)
    LAYOUT_FIELD(Node*, imgAlt)
    LAYOUT_FIELD(Node*, imgMute)
    /// Whether the alternate marker is a hi-hat's pedal.
    OBSERVED_FIELD(bool, hasPedal, HasPedal, false)

public:
    /// As "rock:snare"; the template sets it.
    QString drumKitId;
    /// For the user.
    QString drumKitName;
    DrumType type = DrumType::none;
    Genre genre = Genre::pop;
    /// Tells the sample player who struck a sample; no other live piece has the same.
    int drumKitRandomId = -1;

    /// The mixer's values: 0 to 1, -0.95 to 1 and -1 to 1. Every play reads them anew. Setup takes one that
    /// is not finite as the default.
    float volume = 1;
    float pitch = 0;
    float pan = 0;
    /// Written through SetAlt, SetMute and SetOrder.
    int alt = 0;
    int mute = 0;
    int order = 0;

    /// Once, when the piece has arrived. It then owns the request's handle.
    void Setup(const PieceLoadRequest& request, int soundKey);
    /// Loads the samples and takes a preset's values.
    void Setup(float xVolume, float xPitch, float xPan, float xPosX, float xPosY, float xScale, float xRotate,
               int xAlt, int xMute);
    PresetKitV2 GetPresetKit() const;
    PiecePlacement Placement() const;
    /// For `DrumKitUI::Show`, which draws the ring on the piece's edge at scale 1 from it.
    QRectF SpriteRect() const;

    // In world units and degrees.
    float PosX() const { return LocalPosition().x(); }
    float PosY() const { return LocalPosition().y(); }
    float AltPosX() const { return imgAlt->Position().x(); }
    float AltPosY() const { return imgAlt->Position().y(); }
    float MutePosX() const { return imgMute->Position().x(); }
    float MutePosY() const { return imgMute->Position().y(); }
    float Scale() const { return LocalScale(); }
    float Rotate() const { return Angle(); }

    void SetVolume(float xVolume) { volume = xVolume; }
    /// A value below -0.9 is stored as -0.95.
    void SetPitch(float xPitch);
    void SetPan(float xPan) { pan = xPan; }

    /// 0 hides the marker; 1 to 8 place it counter-clockwise around the piece, from its right.
    /// A piece of a kind that has no such marker keeps 0.
    void SetAlt(int xAlt);
    void SetMute(int xMute);

    void SetOrder(int xOrder);
    void SetOrder() { SetOrder(order); }
    /// Neither makes room among the other pieces, as DrumManager's OrderUp and OrderDown do.
    void SetOrderUp() { SetOrder(order + 1); }
    void SetOrderDown() { SetOrder(std::max(order, 1) - 1); }

    /// Every way of placing the piece goes through these two, which keep its centre on the canvas and its
    /// touch circle between a fingertip and the canvas's width, so that it stays drawn and touchable. A
    /// value that is not finite stands where it comes nearest: an infinity at its bound, NaN at the default.
    void Place(QVector2D xPosition);
    void Resize(float xScale);
    /// The range of Resize, for the piece's kind on the canvas as it stands.
    float SmallestScale() const;
    float LargestScale() const;

    void MoveDrumKit(QVector2D xDelta) { Place(LocalPosition() + xDelta); }
    void RotateDrumKit(float xDifference) { SetAngle(Angle() + xDifference); }
    void ScaleDrumKit(float xScale) { Resize(LocalScale() * xScale); }
    /// Grows by half of a sideways drag.
    void ScaleDrumKit(QVector2D xDelta) { Resize(LocalScale() + xDelta.x() / 2); }
    /// Takes back rotation and scale.
    void SetDefault();
    void SetDestroy();

    /// Plays the sample of that part, which the piece must have.
    void PlaySound(ZonePart part);
    void PlaySoundA() { PlaySound(ZonePart::soundA); }
    void PlaySoundB() { PlaySound(ZonePart::soundB); }
    void PlaySoundC() { PlaySound(ZonePart::soundC); }
    void MuteSound() const;

    /// In seconds, as the piece plays it: at the rate of its pitch.
    float ClipLength(ZonePart part) const;
    float ClipLengthA() const { return ClipLength(ZonePart::soundA); }
    float ClipLengthB() const { return ClipLength(ZonePart::soundB); }
    float ClipLengthC() const { return ClipLength(ZonePart::soundC); }

signals:
    void drumKitIdChanged();

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnDestroy() override;

private:
    const QString& AudioPath(ZonePart part) const;
    void LoadAudioData() const;
    void UnloadAudioData() const;

    PieceAssets assets;
    InstanceHandle aohPiece;
    bool onScaleDown = false;
};
