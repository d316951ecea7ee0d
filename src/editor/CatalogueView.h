#pragma once

#include <QObject>
#include <QQmlEngine>

/// The catalogue as the editor's layouts read it. A set is named by its position in the catalogue.
/// What the catalogue lacks gives an empty answer.
class CatalogueView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList setNames READ SetNames CONSTANT)

public:
    QStringList SetNames() const;
    /// The `drumKitId` of each of the set's pieces, in its order.
    Q_INVOKABLE QStringList Pieces(int set) const;
    /// The `drumKitId` of the set's piece `pieceId`, as "snare".
    Q_INVOKABLE QString Piece(int set, const QString& pieceId) const;

    Q_INVOKABLE QString PieceName(const QString& drumKitId) const;
    Q_INVOKABLE QString SetName(const QString& drumKitId) const;
    /// The sprite of the piece's alternate or mute marker; empty for a kind without that zone.
    Q_INVOKABLE QString AltMarker(const QString& drumKitId) const;
    Q_INVOKABLE QString MuteMarker(const QString& drumKitId) const;
};
