/*
 * Draws a piece's picture as two meshes of one texture: an opaque fan in the middle and a blended
 * ring around it. The setters store their values and ask for a repaint; updatePaintNode then reads
 * them, follows the source's texture and refills the node. An outline that is not known yet
 * arrives later from PictureOutlines, so the picture is drawn whole until then and can be split on
 * a later paint. The node is kept from paint to paint, and dropped when there is no texture or no
 * area.
 */
#include "engine/PictureCutout.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <cmath>

namespace {

constexpr int sides = PictureOutline::sides;

QSGGeometry* TrianglesOf(int vertices, int indices) {
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), vertices, indices);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    return geometry;
}

// Takes either material, as QSGTextureMaterial derives from the opaque one. The flags hand
// geometry and material to the node, and the node to its parent, so deleting the CutoutNode frees
// the whole tree.
QSGGeometryNode* PartOf(QSGOpaqueTextureMaterial* material) {
    auto* part = new QSGGeometryNode;
    part->setGeometry(TrianglesOf(0, 0));
    part->setMaterial(material);
    part->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnedByParent);
    return part;
}

/// The opaque middle, then the blended rim, both of one texture.
class CutoutNode : public QSGNode {
public:
    CutoutNode() {
        appendChildNode(middle);
        appendChildNode(rim);
    }

    void SetTexture(QSGTexture* texture) {
        for (QSGGeometryNode* part : {middle, rim}) {
            auto* material = static_cast<QSGOpaqueTextureMaterial*>(part->material());
            // An unchanged texture and filtering leave the material alone, which spares the
            // renderer a needless material update on each repaint.
            if (material->texture() == texture && material->filtering() == texture->filtering() &&
                material->mipmapFiltering() == texture->mipmapFiltering())
                continue;
            material->setTexture(texture);
            // Which takes its alpha channel for a need to blend; the middle's texels are all opaque.
            if (part == middle)
                material->setFlag(QSGMaterial::Blending, false);
            material->setFiltering(texture->filtering());
            material->setMipmapFiltering(texture->mipmapFiltering());
            material->setHorizontalWrapMode(QSGTexture::ClampToEdge);
            material->setVerticalWrapMode(QSGTexture::ClampToEdge);
            part->markDirty(QSGNode::DirtyMaterial);
        }
    }

    /// The whole rectangle, blended.
    void SetWhole(const QRectF& rect, const QRectF& texture) {
        // An empty middle draws nothing, so a split from an earlier paint leaves no trace under
        // the whole picture.
        middle->geometry()->allocate(0, 0);
        QSGGeometry* geometry = rim->geometry();
        geometry->allocate(4, 6);
        QSGGeometry::TexturedPoint2D* points = geometry->vertexDataAsTexturedPoint2D();
        points[0].set(float(rect.left()), float(rect.top()), float(texture.left()), float(texture.top()));
        points[1].set(float(rect.right()), float(rect.top()), float(texture.right()), float(texture.top()));
        points[2].set(float(rect.right()), float(rect.bottom()), float(texture.right()),
                      float(texture.bottom()));
        points[3].set(float(rect.left()), float(rect.bottom()), float(texture.left()),
                      float(texture.bottom()));
        quint16* indices = geometry->indexDataAsUShort();
        // Two triangles that share the diagonal from the top left to the bottom right.
        for (const quint16 index : {0, 1, 2, 0, 2, 3})
            *indices++ = index;
        MarkGeometry();
    }

    void SetSplit(const QRectF& rect, const QRectF& texture, const PictureOutline& outline) {
        const QPointF centre = rect.center();
        // Turns a radius along ray k into a vertex, where radius 1 is half the rectangle's side.
        // In a rectangle 200 wide that starts at 0, ray 0 with radius 0.5 gives x = 100 + 0.5 *
        // 200 / 2 = 150, and so a texture coordinate three quarters of the way across the
        // sub-rectangle.
        const auto at = [&](int k, float radius) {
            const std::array<float, 2> ray = PictureOutline::Ray(k);
            const float x = float(centre.x() + ray[0] * radius * rect.width() / 2);
            const float y = float(centre.y() + ray[1] * radius * rect.height() / 2);
            QSGGeometry::TexturedPoint2D point;
            point.set(x, y, float(texture.left() + (x - rect.left()) / rect.width() * texture.width()),
                      float(texture.top() + (y - rect.top()) / rect.height() * texture.height()));
            return point;
        };

        // A fan around the centre, whose outer vertices the rim's inner ones repeat exactly, so that no
        // pixel between them is drawn twice or missed.
        QSGGeometry* inner = middle->geometry();
        inner->allocate(1 + sides, 3 * sides);
        QSGGeometry::TexturedPoint2D* points = inner->vertexDataAsTexturedPoint2D();
        points[0] = at(0, 0);
        for (int k = 0; k < sides; ++k)
            points[1 + k] = at(k, outline.opaque[k]);
        quint16* indices = inner->indexDataAsUShort();
        // One triangle for each wedge; the modulo joins the last one back to vertex 1.
        for (int k = 0; k < sides; ++k) {
            *indices++ = 0;
            *indices++ = quint16(1 + k);
            *indices++ = quint16(1 + (k + 1) % sides);
        }

        QSGGeometry* outer = rim->geometry();
        outer->allocate(2 * sides, 6 * sides);
        QSGGeometry::TexturedPoint2D* ring = outer->vertexDataAsTexturedPoint2D();
        // The ring holds the inner vertices at 0 to sides - 1 and the outer ones at the same place
        // plus sides. The inner ones are copied, not computed again, which keeps them equal to the
        // last bit.
        for (int k = 0; k < sides; ++k) {
            ring[k] = points[1 + k];
            ring[sides + k] = at(k, outline.shown[k]);
        }
        indices = outer->indexDataAsUShort();
        for (int k = 0; k < sides; ++k) {
            const int next = (k + 1) % sides;
            // The quad between two neighbouring rays, as two triangles. Where the opaque and the
            // shown radius are equal at both rays it has no area and draws nothing.
            for (const int index : {k, next, sides + next, k, sides + next, sides + k})
                *indices++ = quint16(index);
        }
        MarkGeometry();
    }

private:
    void MarkGeometry() {
        middle->markDirty(QSGNode::DirtyGeometry);
        rim->markDirty(QSGNode::DirtyGeometry);
    }

    QSGGeometryNode* middle = PartOf(new QSGOpaqueTextureMaterial);
    QSGGeometryNode* rim = PartOf(new QSGTextureMaterial);
};

/// Whether the filtering of a texture of that width, drawn over that many pixels, stays within the
/// outline's margin: bilinear between the levels that it blends, each texel of which spans 2^level.
bool FiltersWithin(const PictureOutline& outline, int textureWidth, double shownWidth) {
    // The shown width is 0 until it is set, and until then the picture is drawn whole.
    if (outline.side <= 0 || textureWidth <= 0 || shownWidth <= 0)
        return false;
    const double texelsPerPixel = textureWidth / shownWidth;
    // Rounded up to the coarser of the two levels that may be blended. A texture 512 wide over 200
    // pixels has 2.56 texels to a pixel, so level 2 and a reach of 2 * 1.414 * 4 + 1, about 12.3
    // texels. Enlarged pictures use level 0 and reach about 3.8.
    const int level = texelsPerPixel <= 1 ? 0 : int(std::ceil(std::log2(texelsPerPixel)));
    const double reach = 2 * std::sqrt(2.0) * std::exp2(level) + 1;
    // The margin counts pixels of the picture that the outline was made from, so it is scaled to
    // this texture: at half the picture's width it is worth half as many texels.
    return reach <= PictureOutline::margin * textureWidth / outline.side;
}

} // namespace

PictureCutout::PictureCutout(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void PictureCutout::SetSource(QQuickItem* value) {
    if (source == value)
        return;
    source = value;
    update();
    emit sourceChanged();
}

void PictureCutout::SetDrumKitId(const QString& value) {
    if (drumKitId == value)
        return;
    drumKitId = value;
    // Dropped at once, so that the former piece's outline never cuts the new picture while its own
    // is on the way.
    outline = nullptr;
    if (!drumKitId.isEmpty()) {
        // A known outline is returned directly and the callback is not kept. Otherwise this gives
        // null, and the callback comes once the outline is stored, so the second request inside it
        // finds it. An answer for an id that has been replaced meanwhile is ignored.
        outline = PictureOutlines::Request(drumKitId, this, [this, asked = drumKitId] {
            if (asked == drumKitId) {
                outline = PictureOutlines::Request(drumKitId, this, {});
                update();
            }
        });
    }
    update();
    emit drumKitIdChanged();
}

void PictureCutout::SetShownWidth(double value) {
    if (shownWidth == value)
        return;
    shownWidth = value;
    update();
    emit shownWidthChanged();
}

void PictureCutout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The vertices are in the item's own coordinates, so a mere move needs no new ones.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// Qt calls this on the render thread, if there is one, while the GUI thread is blocked, so the
// item's fields can be read here without a lock.
QSGNode* PictureCutout::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<CutoutNode*>(old);
    QSGTextureProvider* provider =
        source && source->isTextureProvider() ? source->textureProvider() : nullptr;
    // The source's texture comes and goes as its picture loads and changes.
    if (provider != watched) {
        // Without this, changes of the former source's texture would go on asking for repaints.
        // The new connection is queued because the signal can come from the render thread, while
        // update() belongs to the GUI thread.
        if (watched)
            disconnect(watched, nullptr, this, nullptr);
        watched = provider;
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                    Qt::QueuedConnection);
    }
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    split = false;
    if (!texture || width() <= 0 || height() <= 0) {
        // Once the old node is deleted, null must be returned, or the scene graph would keep a
        // dangling pointer.
        delete node;
        return nullptr;
    }
    // As the Image's own node does: a mipmap needs a texture of its own.
    if (texture->isAtlasTexture() && texture->mipmapFiltering() != QSGTexture::None)
        texture = texture->removedFromAtlas();
    if (!node)
        node = new CutoutNode;
    node->SetTexture(texture);
    const QRectF rect = boundingRect();
    // Read after the atlas step above, as a texture in an atlas fills only a part of it and one
    // taken out has other coordinates.
    const QRectF sub = texture->normalizedTextureSubRect();
    // Decided anew at each paint, since the outline, the texture's size and the shown width can
    // each change on their own.
    split = outline && FiltersWithin(*outline, texture->textureSize().width(), shownWidth);
    if (split)
        node->SetSplit(rect, sub, *outline);
    else
        node->SetWhole(rect, sub);
    return node;
}
