/*
 * Answers a layout's questions about pieces and sprites by looking up the id or name and turning
 * the packaged path into an address through StageInfo. No result is stored here, so each call
 * repeats its lookup.
 */
#include "catalogue/PieceArt.h"

#include "catalogue/PieceAssets.h"
#include "platform/scene/Stage.h"

namespace {

// An unknown id is treated as DrumType::none, whose shape is all zero, so PictureSide and Radius
// need no check of their own.
PieceShape ShapeOf(const QString& drumKitId) {
    const DtDrum* drum = DrumSets::FindPiece(drumKitId);
    return PieceShape::Of(drum ? drum->type : DrumType::none);
}

const Sprite* FindSprite(const QString& name) {
    // Only sprites listed in Sprites::all can be found by name; a new constant must be added there
    // too.
    for (const Sprite& sprite : Sprites::all) {
        if (name == sprite.name)
            return &sprite;
    }
    return nullptr;
}

} // namespace

QUrl PieceArt::PictureUrl(const QString& drumKitId, bool large) const {
    const PieceAssets assets = PieceAssets::Of(drumKitId);
    return StageInfo().AssetUrl(large ? assets.largePicturePath : assets.picturePath);
}

QUrl PieceArt::PreviewUrl(const QString& drumKitId) const {
    return StageInfo().AssetUrl(PieceAssets::Of(drumKitId).previewPath);
}

double PieceArt::PictureSide(const QString& drumKitId) const {
    return ShapeOf(drumKitId).pictureSide;
}

double PieceArt::Radius(const QString& drumKitId) const {
    return ShapeOf(drumKitId).radius;
}

QUrl PieceArt::SpriteUrl(const QString& name) const {
    const Sprite* sprite = FindSprite(name);
    return sprite ? StageInfo().AssetUrl(sprite->Path()) : QUrl();
}

QSizeF PieceArt::SpriteSize(const QString& name) const {
    const Sprite* sprite = FindSprite(name);
    return sprite ? sprite->size : QSizeF(0, 0);
}
