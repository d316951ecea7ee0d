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

    /// The mixer's values: 0 to 1, -0.95 to 1 and -1 to 1. Every play reads them anew.
    float volume = 1;
    float pitch = 0;
    float pan = 0;
    /// Written through SetAlt, SetMute and SetOrder.
    int alt = 0;
    int mute = 0;
    int order = 0;

    /// Once, when the piece has arrived. It then owns the request's handle.
    void Setup(const PieceLoadRequest& request, int soundKey);
    PresetKitV2 GetPresetKit() const;
    PiecePlacement Placement() const;
    /// For `DrumKitUI::Show`, which draws the ring on the piece's edge at scale 1 from it.
    QRectF SpriteRect() const;

    void SetVolume(float xVolume) { volume = xVolume; }
    /// A value below -0.9 is stored as -0.95.
    void SetPitch(float xPitch);
    void SetPan(float xPan) { pan = xPan; }

    /// 0 hides the marker; 1 to 8 place it counter-clockwise around the piece, from its right.
    /// A piece of a kind that has no such marker keeps 0.
    void SetAlt(int xAlt);
    void SetMute(int xMute);
    void SetOrder(int xOrder);

    void MoveDrumKit(QVector2D xDelta) { SetLocalPosition(LocalPosition() + xDelta); }
    void RotateDrumKit(float xDifference) { SetAngle(Angle() + xDifference); }
    void ScaleDrumKit(float xScale) { SetLocalScale(LocalScale() * xScale); }
    /// Takes back rotation and scale.
    void SetDefault();
    void SetDestroy();

    /// Plays the sample of that part, which the piece must have, and returns its length in seconds.
    float PlaySound(ZonePart part);
    void PlaySoundA() { PlaySound(ZonePart::soundA); }
    void MuteSound() const;
    float ClipLengthA() const;

signals:
    void drumKitIdChanged();

protected:
    void OnCreate() override;
    void OnStep() override;
    void OnDestroy() override { aohPiece.Release(); }

private:
    PieceAssets assets;
    InstanceHandle aohPiece;
    bool onScaleDown = false;
};
