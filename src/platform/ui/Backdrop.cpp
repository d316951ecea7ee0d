/*
 * Paints the gradient at the main camera's pixel size when the scene graph first asks for a node,
 * and keeps it as that node's texture. Later updates only fit the node to the item's bounds, so a
 * new size stretches the same image and new colours do not show while the node lives.
 */
#include "platform/ui/Backdrop.h"

#include "platform/scene/Stage.h"

#include <QSGImageNode>

#include <array>
#include <cmath>

namespace {

QImage PaintPoolOfLight(QSize size, QColor centre, QColor edge) {
    // An ordered dither hides the bands of so shallow a gradient.
    constexpr std::array<float, 16> dither{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const QRgb light = centre.rgb();
    const QRgb dark = edge.rgb();
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The light is centred at 45% of the height and half the width, and ends 0.85 heights or
        // 0.68 widths away from there.
        const float dy = (static_cast<float>(y) / static_cast<float>(size.height()) - 0.45f) / 0.85f;
        for (int x = 0; x < size.width(); ++x) {
            const float dx = (static_cast<float>(x) / static_cast<float>(size.width()) - 0.5f) / 0.68f;
            const float falloff = std::max(0.0f, 1 - dx * dx - dy * dy);
            // The noise runs from 0 to 15/16 and is added before the cut to a whole number. A rise
            // of 3.25 thus becomes 4 in four of sixteen pixels and 3 in the rest.
            const float noise = dither[y % 4 * 4 + x % 4] / 16;
            const auto mix = [&](int from, int to) {
                return from + static_cast<int>(static_cast<float>(to - from) * falloff * falloff + noise);
            };
            row[x] = qRgb(mix(qRed(dark), qRed(light)), mix(qGreen(dark), qGreen(light)),
                          mix(qBlue(dark), qBlue(light)));
        }
    }
    return image;
}

} // namespace

Backdrop::Backdrop() {
    setFlag(ItemHasContents);
}

QSGNode* Backdrop::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        const Camera& camera = Stage::instance->MainCamera();
        const QImage image = PaintPoolOfLight({camera.pixelWidth, camera.pixelHeight}, centre, edge);
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image));
        // The texture goes when the node goes, so nothing else has to delete it.
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
    }
    node->setRect(boundingRect());
    return node;
}
