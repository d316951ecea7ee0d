#pragma once

#include "catalogue/DrumSets.h"

#include <QSizeF>
#include <QStringList>

// The sizes and packaged paths of what the asset tools make. They compile this file too, so it may use
// Qt Core only. Lengths are world units at scale 1.

/// What all pieces of one kind share.
struct PieceShape {
    /// Of the touch circle, which is also the edge of the hoop or cymbal.
    float radius = 0;
    /// How far from the centre the alternate and the mute marker stand; 0 for a kind without one.
    float radiusAlt = 0;
    float radiusMute = 0;
    /// Pictures are square and centred on the touch circle, with a margin for shell and shadow.
    float pictureSide = 0;
    /// 1 for sample A alone, 2 with B, 3 with C.
    int sampleCount = 0;

    /// All zero for DrumType::none.
    static PieceShape Of(DrumType type);
};

/// The files of one piece. Layouts show it through PiecePicture.
struct PieceAssets {
    DrumType type = DrumType::none;
    PieceShape shape;
    /// Sample A, then B and C where the kind has them.
    QStringList audioPath;
    /// Sharp on 1080 lines at scale 1, where a world unit is `picturePixelsPerUnit` pixels.
    QString picturePath;
    /// The same at twice the width, for more lines or a larger scale.
    QString largePicturePath;
    /// The same picture, small, for cards and lists.
    QString previewPath;

    static constexpr double picturePixelsPerUnit = 108;

    /// Empty, and of DrumType::none, for an id that the catalogue lacks.
    static PieceAssets Of(const QString& drumKitId);

    /// Whether to draw the large picture where a world unit covers `pixelsPerUnit` pixels of the screen
    /// (its lines over the world's height, times the piece's scale): not while the small one would be
    /// enlarged by a fifth at most. The scene draws the large one scaled down. It takes four times the
    /// memory, so a small screen never loads it.
    static bool IsLargeAt(double pixelsPerUnit) { return pixelsPerUnit > 1.2 * picturePixelsPerUnit; }

    static constexpr const char* metronomePath = "sounds/metronome.wav";
};

/// A picture that belongs to no set, centred on what it shows. Layouts show it through SpritePicture.
struct Sprite {
    const char* name;
    QSizeF size;

    QString Path() const { return QStringLiteral("sprites/%1.png").arg(name); }
};

namespace Sprites {

/// Lies along x with its tip at the left end.
inline constexpr Sprite stick{"stick", {9.3, 0.6}};
/// Spreads from a hit.
inline constexpr Sprite ring{"ring", {2, 2}};
/// Its line has the radius `selectionRadius`; the rest is glow.
inline constexpr Sprite selection{"selection", {4.5, 4.5}};
inline constexpr float selectionRadius = 2;
inline constexpr Sprite markerMute{"marker_mute", {0.8, 0.8}};
inline constexpr Sprite markerRim{"marker_rim", {0.8, 0.8}};
/// Covers the pedal's two zones when it is drawn as they lie: upright, unscaled, beneath the cymbals.
inline constexpr Sprite markerPedal{"marker_pedal", {1.4, 2.6}};
inline constexpr Sprite logo{"logo", {2.5, 0.6}};
/// The app's own advertisements, which the development build shows in turn; all of one size.
inline constexpr Sprite houseAdKit{"house_ad_kit", {6.4, 2}};
inline constexpr Sprite houseAdSharing{"house_ad_sharing", {6.4, 2}};
inline constexpr Sprite houseAdRecording{"house_ad_recording", {6.4, 2}};

inline constexpr Sprite all[] = {stick,       ring, selection,  markerMute,     markerRim,
                                 markerPedal, logo, houseAdKit, houseAdSharing, houseAdRecording};

} // namespace Sprites
