#include "platform/scene/CachedLayer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGDynamicTexture>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <cmath>
#include <functional>

namespace {

template <typename T>
void Mix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

/// An item's own placement and look, without its children.
std::size_t OwnDigest(const QQuickItem* item) {
    std::size_t seed = 0;
    for (const qreal value : {item->x(), item->y(), item->width(), item->height(), item->scale(),
                              item->rotation(), item->opacity(), item->z()})
        Mix(seed, value);
    Mix(seed, item->isVisible());
    // A picture's look is its file and how far it has loaded.
    if (const QVariant file = item->property("source"); file.typeId() == QMetaType::QUrl)
        Mix(seed, file.toUrl().toString());
    if (const QVariant status = item->property("status"); status.isValid())
        Mix(seed, status.toInt());
    return seed;
}

/// An item's look with everything in it. What is hidden shows nothing, whatever it holds.
std::size_t DigestOf(const QQuickItem* item) {
    std::size_t seed = OwnDigest(item);
    if (item->isVisible()) {
        for (const QQuickItem* child : item->childItems())
            Mix(seed, DigestOf(child));
    }
    return seed;
}

/// One picture drawn over a rectangle: the whole, or a place drawn afresh.
struct Drawn {
    QSGTexture* texture = nullptr;
    QRectF rect;
};

/// Draws the pictures in order, opaque, and brings each layer up to date before the frame is drawn.
class CacheNode : public QSGNode {
public:
    CacheNode() { setFlag(UsePreprocess); }

    /// Until `shown`, the pictures are only brought up to date.
    void Set(const std::vector<Drawn>& pictures, bool shown) {
        textures.clear();
        removeAllChildNodes();
        for (QSGNode* child : std::exchange(owned, {}))
            delete child;
        for (const Drawn& drawn : pictures) {
            textures.push_back(drawn.texture);
            if (shown) {
                owned.push_back(OpaqueNode(drawn));
                appendChildNode(owned.back());
            }
        }
    }

    ~CacheNode() override {
        removeAllChildNodes();
        for (QSGNode* child : owned)
            delete child;
    }

    void preprocess() override {
        for (QSGTexture* texture : textures) {
            if (auto* layer = qobject_cast<QSGDynamicTexture*>(texture))
                layer->updateTexture();
        }
    }

private:
    /// Without blending, so that the depth test spares what lies beneath, and the rasteriser the blend.
    static QSGNode* OpaqueNode(const Drawn& drawn) {
        auto* node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
        QSGGeometry::updateTexturedRectGeometry(geometry, drawn.rect,
                                                drawn.texture->normalizedTextureSubRect());
        auto* material = new QSGOpaqueTextureMaterial;
        material->setTexture(drawn.texture);
        material->setFlag(QSGMaterial::Blending, false);
        material->setFiltering(QSGTexture::Linear);
        node->setGeometry(geometry);
        node->setMaterial(material);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        return node;
    }

    std::vector<QSGTexture*> textures;
    std::vector<QSGNode*> owned;
};

constexpr const char* layerQml = R"qml(
import QtQuick
ShaderEffectSource {
    live: false
}
)qml";

bool DrawsGeometry(const QQuickWindow* window) {
    return window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

double AreaOf(const QRectF& rect) {
    return rect.width() * rect.height();
}

/// Joins the rectangles that overlap, until none do.
QList<QRectF> Merged(QList<QRectF> rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (qsizetype i = 0; i < rects.size() && !joined; ++i) {
            for (qsizetype j = i + 1; j < rects.size(); ++j) {
                if (rects[i].intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.removeAt(j);
                    joined = true;
                    break;
                }
            }
        }
    }
    return rects;
}

} // namespace

CachedLayer::CachedLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

CachedLayer::~CachedLayer() {
    disconnect(frameLink);
}

void CachedLayer::SetSource(QQuickItem* value) {
    if (source == value)
        return;
    TearDown();
    source = value;
    Build();
    emit sourceChanged();
}

void CachedLayer::SetParts(QQuickItem* value) {
    if (parts == value)
        return;
    parts = value;
    pictureWanted = true;
    emit partsChanged();
}

void CachedLayer::SetCached(bool value) {
    if (cached == value)
        return;
    TearDown();
    cached = value;
    Build();
    emit cachedChanged();
}

void CachedLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (picture)
        picture->setSize(newGeometry.size());
}

void CachedLayer::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        Follow(data.window);
}

void CachedLayer::Follow(QQuickWindow* window) {
    disconnect(frameLink);
    if (window) {
        // Before the frame's items are polished and handed to the scene graph, on the main thread.
        frameLink = connect(window, &QQuickWindow::afterAnimating, this, &CachedLayer::Watch);
    }
    Build();
}

void CachedLayer::Build() {
    if (!cached || !source || picture || !window())
        return;
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent component(engine);
    component.setData(layerQml, QUrl(QStringLiteral("qrc:/CachedLayer.qml")));
    if (!component.isReady()) {
        // The source then draws itself, as it would without the picture.
        qWarning().noquote() << "The stage is drawn without its picture:" << component.errorString();
        return;
    }
    const auto make = [&] {
        auto* layer = qobject_cast<QQuickItem*>(component.create(qmlContext(this)));
        layer->setParent(this);
        layer->setParentItem(this);
        // Where the scene graph draws geometry, this item draws the layers' textures itself, without
        // blending; a layer that shows nothing still keeps its texture up to date.
        layer->setOpacity(DrawsGeometry(window()) ? 0 : 1);
        // Upright for a texture drawn as it stands; the layer draws itself upright by default.
        if (DrawsGeometry(window()))
            layer->setProperty("textureMirroring", 0);
        return layer;
    };
    picture = make();
    picture->setOpacity(0);
    picture->setSize(size());
    picture->setProperty("sourceItem", QVariant::fromValue(source.data()));
    // Until its first picture is taken the source draws itself, so that no frame shows an empty one.
    connect(picture, SIGNAL(scheduledUpdateCompleted()), this, SLOT(PictureTaken()));
    for (int i = 0; i < places; ++i) {
        placeSources.push_back(make());
        // Drawn afresh whenever anything in the source changes, as an item is.
        placeSources.back()->setProperty("live", true);
    }
    pictureWanted = true;
    update();
}

void CachedLayer::PictureTaken() {
    if (!picture || pictureReady)
        return;
    pictureReady = true;
    picture->setProperty("hideSource", true);
    if (!DrawsGeometry(window()))
        picture->setOpacity(1);
    update();
}

void CachedLayer::TearDown() {
    pictureReady = false;
    delete std::exchange(picture, nullptr);
    for (QQuickItem* layer : std::exchange(placeSources, {}))
        delete layer;
    watched.clear();
    pictured.clear();
    fresh.clear();
    update();
}

void CachedLayer::Watch() {
    if (!picture || !parts)
        return;
    QHash<QQuickItem*, std::size_t> now;
    const QList<QQuickItem*> children = parts->childItems();
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Where it stands among the others counts too.
        std::size_t digest = DigestOf(children[i]);
        Mix(digest, i);
        now.insert(children[i], digest);
    }
    const std::size_t whole = WholeDigest();
    if (pictureWanted || whole != picturedWhole) {
        TakePicture(now, whole);
        return;
    }

    QList<QRectF> changed;
    std::size_t change = 0;
    for (auto at = now.cbegin(); at != now.cend(); ++at) {
        const auto was = pictured.constFind(at.key());
        if (was != pictured.cend() && was->digest == at.value())
            continue;
        if (was != pictured.cend())
            changed.append(was->bounds);
        changed.append(BoundsOf(at.key()));
        change += std::hash<const void*>{}(at.key()) ^ at.value();
    }
    for (auto was = pictured.cbegin(); was != pictured.cend(); ++was) {
        if (!now.contains(was.key())) {
            changed.append(was->bounds);
            change += std::hash<const void*>{}(was.key());
        }
    }
    if (changed.isEmpty()) {
        stillFrames = 0;
        Show({});
        return;
    }
    stillFrames = change == lastChange ? stillFrames + 1 : 0;
    lastChange = change;

    const QRectF all = PixelAligned(source->mapRectToScene(source->boundingRect()));
    // What was hidden, or is now, stands nowhere.
    changed.removeIf([](const QRectF& place) { return place.isEmpty(); });
    for (QRectF& place : changed)
        place = PixelAligned(place) & all;
    changed.removeIf([](const QRectF& place) { return place.isEmpty(); });
    changed = Merged(changed);
    double area = 0;
    for (const QRectF& place : changed)
        area += AreaOf(place);
    // Drawing more afresh would cost about what the whole does.
    if (stillFrames >= settleFrames || changed.size() > places || area > AreaOf(all) / 2)
        TakePicture(now, whole);
    else
        Show(changed);
}

void CachedLayer::TakePicture(const QHash<QQuickItem*, std::size_t>& digests, std::size_t whole) {
    pictured.clear();
    for (auto at = digests.cbegin(); at != digests.cend(); ++at)
        pictured.insert(at.key(), {at.value(), BoundsOf(at.key())});
    picturedWhole = whole;
    pictureWanted = false;
    stillFrames = 0;
    picture->setProperty("textureSize", LayerSize(source->mapRectToScene(source->boundingRect())));
    QMetaObject::invokeMethod(picture, "scheduleUpdate");
    ++picturesTaken;
    Show({});
}

std::size_t CachedLayer::WholeDigest() const {
    // The source, and everything in it but the parts, whose own placement counts instead.
    const std::function<std::size_t(const QQuickItem*)> digest = [&](const QQuickItem* item) {
        if (item == parts)
            return OwnDigest(item);
        if (!item->isAncestorOf(parts))
            return DigestOf(item);
        std::size_t seed = OwnDigest(item);
        for (const QQuickItem* child : item->childItems())
            Mix(seed, digest(child));
        return seed;
    };
    std::size_t seed = digest(source);
    // Where it stands on the window: the places drawn afresh are the window's rectangles.
    const QRectF scene = source->mapRectToScene(source->boundingRect());
    for (const qreal value : {scene.x(), scene.y(), scene.width(), scene.height()})
        Mix(seed, value);
    Mix(seed, window()->effectiveDevicePixelRatio());
    return seed;
}

QRectF CachedLayer::BoundsOf(QQuickItem* part) const {
    QRectF bounds;
    const std::function<void(QQuickItem*)> take = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->flags() & ItemHasContents)
            bounds |= item->mapRectToScene(item->boundingRect());
        for (QQuickItem* child : item->childItems())
            take(child);
    };
    take(part);
    return bounds;
}

QRectF CachedLayer::PixelAligned(QRectF scene) const {
    // Out to whole pixels, and one more for the filtering at the edge.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QPointF topLeft(std::floor(scene.left() * ratio) - 1, std::floor(scene.top() * ratio) - 1);
    const QPointF bottomRight(std::ceil(scene.right() * ratio) + 1, std::ceil(scene.bottom() * ratio) + 1);
    return {topLeft / ratio, bottomRight / ratio};
}

QSize CachedLayer::LayerSize(const QRectF& scene) const {
    // One texel for each of the screen's pixels.
    const QSizeF size = scene.size() * window()->effectiveDevicePixelRatio();
    return {qCeil(size.width() - 0.01), qCeil(size.height() - 0.01)};
}

void CachedLayer::Show(QList<QRectF> shown) {
    if (shown == fresh)
        return;
    fresh = std::move(shown);
    for (std::size_t i = 0; i < placeSources.size(); ++i) {
        QQuickItem* layer = placeSources[i];
        if (std::cmp_less(i, fresh.size())) {
            const QRectF& place = fresh[static_cast<qsizetype>(i)];
            layer->setProperty("sourceItem", QVariant::fromValue(source.data()));
            layer->setProperty("sourceRect", source->mapRectFromScene(place));
            layer->setProperty("textureSize", LayerSize(place));
            const QRectF here = mapRectFromScene(place);
            layer->setPosition(here.topLeft());
            layer->setSize(here.size());
        } else {
            layer->setProperty("sourceItem", QVariant::fromValue<QQuickItem*>(nullptr));
        }
    }
    update();
}

QSGNode* CachedLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<CacheNode*>(old);
    if (!picture || !DrawsGeometry(window())) {
        delete node;
        return nullptr;
    }
    std::vector<Drawn> drawn;
    const auto add = [&](QQuickItem* layer, const QRectF& rect) {
        QSGTextureProvider* provider = layer->textureProvider();
        if (!provider)
            return;
        // A layer that makes its texture anew, as when the scene graph starts again, says so.
        if (!watched.contains(provider)) {
            watched.insert(provider);
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                    Qt::QueuedConnection);
        }
        if (provider->texture())
            drawn.push_back({provider->texture(), rect});
    };
    add(picture, boundingRect());
    for (qsizetype i = 0; i < fresh.size(); ++i)
        add(placeSources[static_cast<std::size_t>(i)], mapRectFromScene(fresh[i]));
    if (!node)
        node = new CacheNode;
    node->Set(drawn, pictureReady);
    return node;
}
