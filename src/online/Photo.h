#pragma once

#include "platform/scene/Fields.h"

#include <QImage>
#include <QQuickPaintedItem>

/// Draws an image that exists in memory only, fitted into the item.
class Photo : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Of a stranger's PNG or JPEG; a null image for anything else, and for one of absurd size.
    static QImage Decode(const QByteArray& bytes);

    const QImage& Sprite() const { return sprite; }
    void SetSprite(const QImage& image);

    void paint(QPainter* painter) override;

private:
    QImage sprite;
};
