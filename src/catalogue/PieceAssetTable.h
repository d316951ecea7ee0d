#pragma once

#include "platform/scene/Templates.h"

#include <optional>

/// The templates of the catalogue's pieces. Each column is one layout with the property `drumKitId`.
namespace PieceAssetTable {

enum class Column {
    /// PieceLayout, on the drum surface.
    playable,
    /// PiecePreviewLayout, in the cards of the local and the online preset list.
    preview,
    /// DrumKitInfoLayout, in the editor.
    info,
};

/// Nothing unless the whole text is, exactly, the id of a piece.
std::optional<Template> Find(const QString& drumKitId, Column column);

} // namespace PieceAssetTable
