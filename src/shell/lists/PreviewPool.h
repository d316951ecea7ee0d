#pragma once

#include "platform/scene/Templates.h"

#include <list>

/// The preview pieces of one list's miniatures. A piece that a card gives back waits, hidden, for the
/// next card that needs it, so that scrolling instantiates little. The pool only grows.
class PreviewPool {
public:
    /// The pool is a member of `panel`, which owns the pieces and holds the free ones.
    explicit PreviewPool(QQuickItem* panel) : panel(panel) {}
    Q_DISABLE_COPY_MOVE(PreviewPool)

    /// Shows a piece under `parent`, above those asked for before it: at once if one is free, else when it
    /// arrives. `position` is in canvas units from the parent's centre, and `parentIndex` names the owner
    /// (0 or more). An id that the catalogue lacks shows nothing.
    void LoadDrumKit(const QString& drumKitId, QQuickItem* parent, QVector2D position, float scale,
                     int parentIndex);
    /// Frees that owner's pieces, also those that have yet to arrive.
    void ClearDrumKit(int parentIndex);
    /// Releases every piece and cancels those that have yet to arrive.
    void ReleaseAll();

private:
    struct PreviewRequest {
        QQuickItem* parent = nullptr;
        QVector2D position;
        float scale = 1;
        double layer = 0;
    };

    struct Preview {
        QString drumKitId;
        InstanceHandle handle;
        /// Without a parent while the piece is free.
        PreviewRequest request;
    };

    Preview* TakeFree(const QString& drumKitId);
    Preview* Instantiate(const QString& drumKitId);
    void Place(const Preview& preview) const;

    QQuickItem* panel;
    /// A list, because the two indexes and the completions point into it.
    std::list<Preview> previews;
    QHash<QString, std::vector<Preview*>> freeById;
    QHash<int, std::vector<Preview*>> usedByOwner;
    double topLayer = 0;
};
