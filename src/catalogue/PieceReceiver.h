#pragma once

#include "catalogue/DrumSets.h"
#include "platform/scene/Templates.h"
#include "state/PresetV2.h"

/// One call of `DrumKitList::LoadDrumKit`, as its completion hands it on.
struct PieceLoadRequest {
    QString drumKitId;
    QString drumKitName;
    Genre drumKitGenre = Genre::pop;
    PresetKitPtr presetKit;
    /// One piece of a whole preset, rather than a single new one.
    bool isLoadPreset = false;
    /// Holds the new piece, or nothing when its template failed to load.
    InstanceHandle aohDrumKit = {};
};

/// Takes over the pieces that the loader has made, with their handles.
class PieceReceiver {
public:
    virtual void ReceivePiece(const PieceLoadRequest& request) = 0;

protected:
    ~PieceReceiver() = default;
};
