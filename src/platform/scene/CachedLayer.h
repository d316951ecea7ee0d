#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

class QSGTextureProvider;

/// Draws `source`, an opaque item that covers it, from a picture taken while the source stood still, so
/// that a frame in which a little of it moves costs what that little costs, not the whole.
///
/// Each child of `parts` (a descendant of the source) is watched on its own, by the placement, size,
/// opacity, visibility and stacking of everything in it, and the file and loading of its pictures; a
/// change of another kind (a colour) shows only with the next picture. A part that has changed since
/// the picture was taken is drawn afresh, with all that lies beneath and above it, over the places
/// where it stood then and where it stands now: a piece that a press shrinks for a moment and lets go
/// again costs only its own place. The picture is taken again once what has changed has stood still
/// for `settleFrames`, or at once when more changes than a few places hold, and whenever anything else
/// of the source changes.
///
/// Off (`cached` false), the source draws itself as any item does.
class CachedLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QQuickItem* parts READ Parts WRITE SetParts NOTIFY partsChanged)
    Q_PROPERTY(bool cached READ Cached WRITE SetCached NOTIFY cachedChanged)

public:
    /// Frames of stillness after which what changed goes into a new picture.
    static constexpr int settleFrames = 20;
    /// The places drawn afresh at most; more, and the picture is taken again.
    static constexpr int places = 8;

    explicit CachedLayer(QQuickItem* parent = nullptr);
    ~CachedLayer() override;

    QQuickItem* Source() const { return source; }
    void SetSource(QQuickItem* value);
    QQuickItem* Parts() const { return parts; }
    void SetParts(QQuickItem* value);
    bool Cached() const { return cached; }
    void SetCached(bool value);

    /// For tests and benches: the pictures of the whole taken so far, and the places drawn afresh now,
    /// in the window's coordinates.
    int PicturesTaken() const { return picturesTaken; }
    const QList<QRectF>& FreshPlaces() const { return fresh; }

signals:
    void sourceChanged();
    void partsChanged();
    void cachedChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void PictureTaken();

private:
    /// A part as the picture shows it: a digest of its look, and where it stands on the window.
    struct Look {
        std::size_t digest = 0;
        QRectF bounds;
    };

    void Follow(QQuickWindow* window);
    void Build();
    void TearDown();
    void Watch();
    void TakePicture(const QHash<QQuickItem*, std::size_t>& digests, std::size_t whole);
    std::size_t WholeDigest() const;
    QRectF BoundsOf(QQuickItem* part) const;
    QRectF PixelAligned(QRectF scene) const;
    QSize LayerSize(const QRectF& scene) const;
    void Show(QList<QRectF> shown);

    QPointer<QQuickItem> source;
    QPointer<QQuickItem> parts;
    bool cached = false;

    /// The picture of the whole, and the places drawn afresh; children of this item, made by it.
    QQuickItem* picture = nullptr;
    std::vector<QQuickItem*> placeSources;
    /// The texture providers of the layers above, which this item follows; filled while the scene graph
    /// synchronises, emptied with the layers.
    QSet<QSGTextureProvider*> watched;
    QMetaObject::Connection frameLink;

    /// What the picture shows. Keys are only compared: a part may be gone.
    QHash<QQuickItem*, Look> pictured;
    std::size_t picturedWhole = 0;
    bool pictureWanted = true;
    bool pictureReady = false;
    QList<QRectF> fresh;
    /// The digests of the changed parts in the last frame, and for how many frames they have held.
    std::size_t lastChange = 0;
    int stillFrames = 0;
    int picturesTaken = 0;
};
