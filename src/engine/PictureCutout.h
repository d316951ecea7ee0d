#pragma once

#include "engine/PictureOutline.h"

#include <QPointer>
#include <QQuickItem>
#include <QSGTextureProvider>

/// Draws the texture of an Image (`source`, which should itself show nothing) over its own rectangle,
/// as that Image would, but split along the outline of a piece's picture: the opaque middle drawn
/// without blending, so that the renderer's depth test spares what it covers, the rim blended, and the
/// clear corners not at all. Where its outline is not known yet, or the picture shows so small that
/// its filtering reaches past the outline's margin, it draws the whole square blended.
///
/// For a renderer that draws geometry (OpenGL and the like); the software renderer draws the Image.
class PictureCutout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(QString drumKitId READ DrumKitId WRITE SetDrumKitId NOTIFY drumKitIdChanged)
    /// How many of the screen's pixels its width covers, at the least.
    Q_PROPERTY(double shownWidth READ ShownWidth WRITE SetShownWidth NOTIFY shownWidthChanged)

public:
    explicit PictureCutout(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return source; }
    void SetSource(QQuickItem* value);
    QString DrumKitId() const { return drumKitId; }
    void SetDrumKitId(const QString& value);
    double ShownWidth() const { return shownWidth; }
    void SetShownWidth(double value);

    /// Whether it draws split, for tests: once it has its outline and a texture shown large enough.
    bool IsSplit() const { return split; }

signals:
    void sourceChanged();
    void drumKitIdChanged();
    void shownWidthChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointer<QQuickItem> source;
    QString drumKitId;
    double shownWidth = 0;
    PictureOutlinePtr outline;
    bool split = false;
    /// Touched only while the scene graph synchronises.
    QPointer<QSGTextureProvider> watched;
};
