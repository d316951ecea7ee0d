#pragma once

#include "platform/scene/Node.h"

#include <QQuickWindow>

/// The view of the world, measured once. Screen positions are its pixels, from the bottom left.
struct Camera {
    static constexpr float worldHeight = 10;

    int pixelWidth = 0;
    int pixelHeight = 0;

    QVector2D ScreenToWorldPoint(QVector2D screen) const;
    QVector2D WorldToScreenPoint(QVector2D world) const;
};

/// The window and the canvas in it. A resized window scales the canvas and keeps its shape.
class Stage {
public:
    static inline Stage* instance = nullptr;
    static constexpr double canvasHeight = Camera::worldHeight * Node::canvasUnitsPerWorldUnit;

    /// An empty size picks a 16:9 window that fits the screen.
    explicit Stage(QSize size);
    ~Stage();
    Q_DISABLE_COPY_MOVE(Stage)

    const Camera& MainCamera() const { return camera; }
    QQuickWindow& Window() { return window; }
    /// The root of the scene, in canvas units; its centre is the world's origin.
    QQuickItem* Canvas() const { return canvas; }

    /// The centre of the camera's pixel under a point of the window, so x is never exactly 0.
    QVector2D WindowToScreen(QPointF point) const;
    QPointF ScreenToWindow(QVector2D screen) const;

private:
    void FitCanvas();

    Camera camera;
    QQuickWindow window;
    QQuickItem* canvas;
};

/// What layouts need to know of the stage and the packaged files.
class StageInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Canvas units in a world unit.
    Q_PROPERTY(double worldUnit READ WorldUnit CONSTANT)
    /// Device pixels in a canvas unit as the window opened: for the `sourceSize` of pictures.
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit CONSTANT)
    /// Device pixels in a canvas unit as the window is now: for the choice of a picture that must be sharp.
    Q_PROPERTY(double shownPixelsPerUnit READ ShownPixelsPerUnit NOTIFY shownPixelsPerUnitChanged)

public:
    StageInfo();

    double WorldUnit() const { return Node::canvasUnitsPerWorldUnit; }
    double PixelsPerUnit() const;
    double ShownPixelsPerUnit() const;
    /// The address of a packaged picture; empty for an empty path.
    Q_INVOKABLE QUrl AssetUrl(const QString& packagedPath) const;

signals:
    void shownPixelsPerUnitChanged();
};
