#pragma once

#include "editor/DropDownInfo.h"
#include "platform/ui/Label.h"

class DrumKit;

/// The panel of the selected piece: its markers and drawing order, and the way to reset or delete it.
/// One panel serves all pieces of one id.
class DrumKitInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The layout hides the picker of a marker that the piece does not have.
    LAYOUT_FIELD(DropDownInfo*, dropDownAlt)
    LAYOUT_FIELD(DropDownInfo*, dropDownMute)
    LAYOUT_FIELD(Label*, drumKitOrder)
    /// Follows the piece's `rotation`, so that the pickers point where the markers are on screen.
    OBSERVED_FIELD(qreal, pieceRotation, PieceRotation, 0)
    /// While the finger that selected the piece is down. The panel may have come up right under it, and
    /// must not take that press, or the second finger of a pinch, for one of its own.
    OBSERVED_FIELD(bool, pieceHeld, PieceHeld, false)

public:
    /// For the piece at that position in DrumManager::drumKits, in the bottom corner away from it.
    void Show(int xIndex);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void DropDownAltChange(int value);
    Q_INVOKABLE void DropDownMuteChange(int value);
    Q_INVOKABLE void OrderUp();
    Q_INVOKABLE void OrderDown();
    Q_INVOKABLE void ShowPanelDeleteDrumKit();
    Q_INVOKABLE void ShowPanelResetDrumKit();

protected:
    void OnCreate() override;

private:
    void PlaceOpposite(const DrumKit& piece);
    void FollowRotation(const DrumKit& piece);
    void ShowOrder(int order);

    int index = -1;
    QMetaObject::Connection rotationLink;
};
