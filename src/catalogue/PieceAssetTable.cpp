/*
 * Checks that the catalogue has the piece, then names the column's layout and passes the id on as
 * its property.
 */
#include "catalogue/PieceAssetTable.h"

#include "catalogue/DrumSets.h"

#include <array>

std::optional<Template> PieceAssetTable::Find(const QString& drumKitId, Column column) {
    // Indexed by the value of Column, so the names must keep the order of its members.
    static constexpr std::array layouts{"PieceLayout", "PiecePreviewLayout", "DrumKitInfoLayout"};
    if (!DrumSets::FindPiece(drumKitId))
        return std::nullopt;
    return Template{layouts.at(static_cast<std::size_t>(column)), {{"drumKitId", drumKitId}}};
}
