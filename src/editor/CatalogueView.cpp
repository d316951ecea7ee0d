/*
 * Answers the layouts' questions from the static catalogue and holds no state of its own. A lookup
 * goes either by a set's position, through SetAt, or by a full id in which a colon separates set
 * and piece. Neither path fails on unknown input.
 */
#include "editor/CatalogueView.h"

#include "catalogue/DrumKitList.h"
#include "catalogue/PieceAssets.h"

namespace {

// The fallback is static because callers keep a reference into the set. It has no pieces, so loops
// over it end at once.
const DtDrumSet& SetAt(int set) {
    static const DtDrumSet none;
    return set >= 0 && set < std::ssize(DrumKitList::drumSetData) ? DrumKitList::drumSetData[set] : none;
}

} // namespace

QStringList CatalogueView::SetNames() const {
    QStringList names;
    for (const DtDrumSet& set : DrumKitList::drumSetData)
        names.append(set.name);
    return names;
}

QStringList CatalogueView::Pieces(int set) const {
    QStringList ids;
    for (const DtDrum& drum : SetAt(set).drums)
        ids.append(drum.drumKitId);
    return ids;
}

QString CatalogueView::Piece(int set, const QString& pieceId) const {
    const DtDrum* drum = DrumSets::FindPiece(SetAt(set).id + ':' + pieceId);
    return drum ? drum->drumKitId : QString();
}

QString CatalogueView::PieceName(const QString& drumKitId) const {
    const DtDrum* drum = DrumSets::FindPiece(drumKitId);
    return drum ? drum->name : QString();
}

QString CatalogueView::SetName(const QString& drumKitId) const {
    // Only the part before the first colon names the set: "a:snare" looks up "a".
    return SetAt(DrumKitList::GetDrumSetIndex(drumKitId.section(':', 0, 0))).name;
}

QString CatalogueView::AltMarker(const QString& drumKitId) const {
    const PieceAssets piece = PieceAssets::Of(drumKitId);
    if (piece.shape.radiusAlt == 0)
        return {};
    return piece.type == DrumType::hihat ? Sprites::markerPedal.name : Sprites::markerRim.name;
}

QString CatalogueView::MuteMarker(const QString& drumKitId) const {
    return PieceAssets::Of(drumKitId).shape.radiusMute == 0 ? QString() : Sprites::markerMute.name;
}
