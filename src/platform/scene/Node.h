#pragma once

#include "platform/scene/Fields.h"

#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

/// An item of the scene, with a y-up, counter-clockwise, single-precision placement.
///
/// A layout is written in canvas units, as any QML is, and may place a node by anchors. Once one of
/// the three positions below is set, the node places itself instead: its `pivot` stands at that
/// offset from the `anchorPoint` of its parent. Scale and angle turn about the node's centre.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ ActiveSelf WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QVector2D localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY placed)
    Q_PROPERTY(QVector2D anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY placed)
    Q_PROPERTY(QVector2D anchorPoint READ AnchorPoint WRITE SetAnchorPoint NOTIFY placed)
    Q_PROPERTY(QVector2D pivot READ Pivot WRITE SetPivot NOTIFY placed)

public:
    /// The world is 10 units high, the canvas 1440.
    static constexpr float canvasUnitsPerWorldUnit = 144;

    explicit Node(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// An inactive node is hidden with all below it, and their components rest.
    void SetActive(bool value);
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const { return isVisible(); }

    /// The pivot in world units from the centre of the screen.
    QVector2D Position() const;
    void SetPosition(QVector2D world);
    /// The pivot in world units from the parent's anchor point.
    QVector2D LocalPosition() const { return localPosition; }
    void SetLocalPosition(QVector2D offset);
    /// The pivot in canvas units from the parent's anchor point.
    QVector2D AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(QVector2D offset);

    /// Both are fractions of a size: (0, 0) is bottom left, (1, 1) top right, the centre the default.
    QVector2D AnchorPoint() const { return anchorPoint; }
    void SetAnchorPoint(QVector2D fraction);
    QVector2D Pivot() const { return pivot; }
    void SetPivot(QVector2D fraction);

    float LocalScale() const { return static_cast<float>(scale()); }
    void SetLocalScale(float factor) { setScale(factor); }
    /// Degrees counter-clockwise, from 0 up to but not including 360.
    float Angle() const;
    void SetAngle(float degrees);
    /// Brings degrees into that range by whole turns.
    static float NormalizeAngle(float angle);
    /// In canvas units.
    QVector2D Size() const { return QVector2D(QPointF(width(), height())); }
    void SetSize(QVector2D size) { setSize(QSizeF(size.x(), size.y())); }

    /// Moves the node under `parent`, which then owns it. Its local placement stays.
    void SetParent(QQuickItem* parent);
    /// Deactivates the node and takes it out of the scene; its last parent still owns it.
    void Detach();

    /// Deactivates the node now and deletes it at the end of the frame. A second call does nothing.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

signals:
    void activeChanged();
    void placed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void MoveTo(QVector2D local, QVector2D anchored);
    void FollowParentSize();
    void Place();
    QPointF AnchorInParent() const;

    QVector2D localPosition;
    QVector2D anchoredPosition;
    QVector2D anchorPoint{0.5f, 0.5f};
    QVector2D pivot{0.5f, 0.5f};
    QMetaObject::Connection parentWidthLink;
    QMetaObject::Connection parentHeightLink;
    bool placesItself = false;
    bool active = true;
    bool destroyed = false;
};
