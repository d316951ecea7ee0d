#pragma once

#include "catalogue/DrumSets.h"
#include "platform/scene/Component.h"

/// The scene's catalogue of drum sets.
class DrumKitList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const std::vector<DtDrumSet>& drumSetData = DrumSets::All();

    /// The set's position in `drumSetData`, or -1.
    static int GetDrumSetIndex(const QString& xDrumSetId);
    /// The piece's position in its set, or -1. Throws std::out_of_range for a set that does not exist.
    static int GetDrumKitIndex(int xDrumSetIndex, const QString& xDrumKitId);
};
