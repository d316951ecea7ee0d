#pragma once

#include "catalogue/PieceAssets.h"

#include <QObject>
#include <QQmlEngine>
#include <QSizeF>
#include <QUrl>

/// PieceAssets.h for layouts. Lengths are world units; an unknown id or name gives zero or no address.
class PieceArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QUrl PictureUrl(const QString& drumKitId, bool large) const;
    /// Whether the large picture is needed where a world unit covers that many pixels of the screen.
    Q_INVOKABLE bool IsLargeAt(double pixelsPerUnit) const { return PieceAssets::IsLargeAt(pixelsPerUnit); }
    Q_INVOKABLE QUrl PreviewUrl(const QString& drumKitId) const;
    Q_INVOKABLE double PictureSide(const QString& drumKitId) const;
    Q_INVOKABLE double Radius(const QString& drumKitId) const;

    Q_INVOKABLE QUrl SpriteUrl(const QString& name) const;
    Q_INVOKABLE QSizeF SpriteSize(const QString& name) const;
};
