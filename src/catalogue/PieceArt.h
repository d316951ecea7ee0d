#pragma once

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
    Q_INVOKABLE QUrl PictureUrl(const QString& drumKitId, bool preview) const;
    Q_INVOKABLE double PictureSide(const QString& drumKitId) const;
    Q_INVOKABLE double Radius(const QString& drumKitId) const;

    Q_INVOKABLE QUrl SpriteUrl(const QString& name) const;
    Q_INVOKABLE QSizeF SpriteSize(const QString& name) const;
};
