#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QObject;

// Where a piece's picture covers what lies beneath it, and where it shows at all, as two polygons around
// its centre. Most of a picture is the opaque head or cymbal, and its corners are empty: drawn as one
// blended square, every piece costs the rasteriser its whole square, though the pieces above hide it.
// Split along these polygons, the opaque middle goes to the renderer's opaque pass, which draws from the
// front with a depth test, so that what it covers costs little; only the rim between them is blended.

/// Two star-shaped polygons with a vertex on each of `sides` rays from the picture's centre, the first
/// along +x and the others anticlockwise in the picture's pixels (y downwards). Radii are fractions of
/// half the picture's side.
struct PictureOutline {
    static constexpr int sides = 32;
    /// How far, in the picture's pixels, every pixel that the polygons misjudge stays from them: enough
    /// for the filtering of the picture drawn at a quarter of its size or larger.
    static constexpr double margin = 14;

    /// The picture's side, in pixels, which the margin counts.
    int side = 0;
    /// Every point within it samples opaque pixels only. A vertex may lie on the centre.
    std::array<float, sides> opaque{};
    /// Every point outside it samples clear pixels only. Within the picture's square.
    std::array<float, sides> shown{};

    /// Of a square picture, with its alpha channel.
    static PictureOutline Of(const QImage& picture);
    /// The direction of the ray of vertex `k`: cos, sin.
    static std::array<float, 2> Ray(int k);
};

using PictureOutlinePtr = std::shared_ptr<const PictureOutline>;

namespace PictureOutlines {

/// The outline of the picture of that piece, once it has been worked out on the pool thread. Until then
/// none, and `ready` is called on the main thread when it is, unless `receiver` has gone. Each piece's
/// picture is read once a run.
PictureOutlinePtr Request(const QString& drumKitId, QObject* receiver, std::function<void()> ready);

} // namespace PictureOutlines
