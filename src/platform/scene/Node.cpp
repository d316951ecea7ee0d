/*
 * Translates between the scene's y-up placement and Qt's y-down items. The setters for offsets,
 * anchor and pivot all end in MoveTo, which stores the offset in both units and lets Place derive
 * Qt's position from it. Place runs again whenever the parent, its size or the node's own size
 * changes, so the stored offset stays the source.
 */
#include "platform/scene/Node.h"

#include "platform/scene/MainLoop.h"
#include "platform/scene/Stage.h"

#include <cmath>

namespace {

constexpr double unit = Node::canvasUnitsPerWorldUnit;

/// A y-up fraction of an item's size as a point of that item.
QPointF PointAt(const QQuickItem& item, QVector2D fraction) {
    // In an item of 200 by 100, the fraction (0.5, 0.25) is the point (100, 75).
    return {item.width() * fraction.x(), item.height() * (1 - fraction.y())};
}

/// A y-up offset in world units as one of Qt's, and back.
QPointF ToQt(QVector2D world) {
    return {world.x() * unit, -world.y() * unit};
}

QVector2D ToWorld(QPointF offset) {
    // Negating a y of 0 gives -0; adding 0 makes it a plain 0 again.
    return {static_cast<float>(offset.x() / unit), static_cast<float>(-offset.y() / unit) + 0.0f};
}

/// Maps an item's points to offsets from the canvas's centre. Qt's own mapping leads through the
/// window's scale and back, whose rounding would end up in stored positions.
QTransform ToCanvasCentre(const QQuickItem* item) {
    const QQuickItem* canvas = Stage::instance->Canvas();
    QTransform total;
    for (; item && item != canvas; item = item->parentItem()) {
        const QPointF origin = item->transformOriginPoint();
        // Reads from the last call to the first: a point is taken relative to the origin, turned,
        // scaled, then moved into the parent's space. Multiplying from the right applies each
        // ancestor after those below it.
        total *= QTransform::fromTranslate(item->x() + origin.x(), item->y() + origin.y())
                     .scale(item->scale(), item->scale())
                     .rotate(item->rotation())
                     .translate(-origin.x(), -origin.y());
    }
    return total * QTransform::fromTranslate(-canvas->width() / 2, -canvas->height() / 2);
}

} // namespace

void Node::SetActive(bool value) {
    if (value == active || destroyed)
        return;
    active = value;
    setVisible(value);
    emit activeChanged();
}

QVector2D Node::Position() const {
    // Without a stored offset, the pivot is worked out from where the layout put the item.
    const QPointF inParent =
        placesItself ? AnchorInParent() + ToQt(localPosition) : position() + PointAt(*this, pivot);
    return ToWorld(ToCanvasCentre(parentItem()).map(inParent));
}

void Node::SetPosition(QVector2D world) {
    SetLocalPosition(ToWorld(ToCanvasCentre(parentItem()).inverted().map(ToQt(world)) - AnchorInParent()));
}

void Node::SetLocalPosition(QVector2D offset) {
    MoveTo(offset, offset * canvasUnitsPerWorldUnit);
}

void Node::SetAnchoredPosition(QVector2D offset) {
    MoveTo(offset / canvasUnitsPerWorldUnit, offset);
}

void Node::SetAnchorPoint(QVector2D fraction) {
    // The offsets stay, so the node moves along with the anchor. This also makes a node place
    // itself that had no offset set.
    anchorPoint = fraction;
    MoveTo(localPosition, anchoredPosition);
}

void Node::SetPivot(QVector2D fraction) {
    pivot = fraction;
    MoveTo(localPosition, anchoredPosition);
}

float Node::Angle() const {
    return NormalizeAngle(static_cast<float>(-rotation()));
}

void Node::SetAngle(float degrees) {
    setRotation(-NormalizeAngle(degrees));
}

float Node::NormalizeAngle(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0)
        wrapped += 360;
    // A tiny negative angle plus 360 can round to 360 itself, which becomes 0, as does NaN. So -30
    // gives 330, 725 gives 5, and the -0 from -360 gives 0.
    return wrapped < 360 ? wrapped + 0.0f : 0;
}

void Node::SetParent(QQuickItem* parent) {
    // The first call sets who deletes the node, the second where it is drawn; Detach undoes only
    // the latter.
    setParent(parent);
    setParentItem(parent);
}

void Node::Detach() {
    SetActive(false);
    setParentItem(nullptr);
}

void Node::Destroy() {
    if (destroyed)
        return;
    // Must come before the flag, as SetActive ignores a destroyed node.
    SetActive(false);
    destroyed = true;
    MainLoop::instance->DeleteAtFrameEnd(this);
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // The pivot's point depends on the size. Place itself changes only the position, so it does
    // not set this off again.
    if (placesItself && now.size() != before.size())
        Place();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (placesItself && change == ItemParentHasChanged) {
        FollowParentSize();
        Place();
    }
}

void Node::MoveTo(QVector2D local, QVector2D anchored) {
    localPosition = local;
    anchoredPosition = anchored;
    if (!std::exchange(placesItself, true))
        FollowParentSize();
    Place();
    emit placed();
}

void Node::FollowParentSize() {
    disconnect(parentWidthLink);
    disconnect(parentHeightLink);
    if (const QQuickItem* parent = parentItem()) {
        parentWidthLink = connect(parent, &QQuickItem::widthChanged, this, &Node::Place);
        parentHeightLink = connect(parent, &QQuickItem::heightChanged, this, &Node::Place);
    }
}

void Node::Place() {
    // With the defaults, in a parent of 400 by 300, a node of 40 by 20 at offset (10, 20) has its
    // pivot at (210, 130) and its corner at (190, 120).
    setPosition(AnchorInParent() + QPointF(anchoredPosition.x(), -anchoredPosition.y()) -
                PointAt(*this, pivot));
}

QPointF Node::AnchorInParent() const {
    return parentItem() ? PointAt(*parentItem(), anchorPoint) : QPointF();
}
