#pragma once

#include "catalogue/DrumInfo.h"
#include "catalogue/DrumSets.h"
#include "catalogue/PieceReceiver.h"
#include "platform/scene/Component.h"

/// The scene's catalogue of drum sets, and the loader of their playable pieces.
class DrumKitList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const std::vector<DtDrumSet>& drumSetData = DrumSets::All();

    /// The set's position in `drumSetData`, or -1.
    static int GetDrumSetIndex(const QString& xDrumSetId);
    /// The piece's position in its set, or -1. Throws std::out_of_range for a set that does not exist.
    static int GetDrumKitIndex(int xDrumSetIndex, const QString& xDrumKitId);

    /// Makes the kit's piece under `parent` in a later frame and hands it to `receiver`, unless the
    /// returned handle is released before. Throws std::invalid_argument for a set or piece that the
    /// catalogue lacks; an id that goes on after a second colon gives an invalid handle.
    InstanceHandle LoadDrumKit(const PresetKitPtr& presetKit, QQuickItem* parent, bool isLoadPreset);

    /// The drum surface sets this at its creation.
    PieceReceiver* receiver = nullptr;
};
