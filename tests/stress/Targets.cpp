/*
 * Finds what a finger could press at this moment. Targets are gathered in one list from back to
 * front, first the pieces and then the items of the canvas, and one is kept only if no control
 * above it contains its centre. Areas are in world units, so pieces and controls can be compared.
 */
#include "stress/Targets.h"

#include "engine/DrumManager.h"
#include "platform/scene/Stage.h"

namespace {

QPointF ToWorld(QPointF window) {
    const Stage& stage = *Stage::instance;
    return stage.MainCamera().ScreenToWorldPoint(stage.WindowToScreen(window)).toPointF();
}

bool TakesPresses(const QQuickItem& item) {
    // The corner keys are only pictures of zones that the surface watches.
    return (item.acceptedMouseButtons() && !item.inherits("QQuickText")) || item.objectName() == "menuKey" ||
           item.objectName() == "recordKey";
}

/// From back to front.
void Collect(QQuickItem& item, QString name, QRectF clip, std::vector<Target>& targets) {
    if (!item.isVisible() || !item.isEnabled())
        return;
    // A layout may place its children only when polished, so sizes read without this could be
    // stale.
    item.ensurePolished();
    // An item called "card:load 3" passes "load" on to itself and to those below it that have no
    // name.
    if (!item.objectName().isEmpty())
        name = item.objectName().section(' ', 0, 0).section(':', -1);
    if (const bool takesPresses = TakesPresses(item); takesPresses || item.clip()) {
        const QRectF shown = item.mapRectToScene({{}, item.size()}) & clip;
        if (takesPresses && !shown.isEmpty())
            targets.push_back({name, {ToWorld(shown.bottomLeft()), ToWorld(shown.topRight())}});
        // Only an item that clips narrows what its children can show; the others let them reach
        // outside.
        if (item.clip())
            clip = shown;
    }
    QList<QQuickItem*> children = item.childItems();
    // Stable, because siblings of equal z are painted in the order of the children.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children)
        Collect(*child, name, clip, targets);
}

} // namespace

std::vector<Target> ReachableTargets() {
    std::vector<Target> all;
    if (DrumManager::instance->NowMode() != DrumManager::Mode::other) {
        for (const DrumKit* piece : DrumManager::instance->drumKits)
            all.push_back({"piece", {piece->Position().toPointF() - QPointF(1, 1), QSizeF(2, 2)}});
    }
    const std::ptrdiff_t pieceCount = std::ssize(all);
    Collect(*Stage::instance->Canvas(), "screen", {{}, Stage::instance->Window().size()}, all);

    std::vector<Target> reachable;
    for (auto target = all.begin(); target != all.end(); ++target) {
        const auto covers = [&target](const Target& above) {
            return above.area.contains(target->area.center());
        };
        // Pieces do not hide one another. With five pieces, the piece at index 2 is tested against
        // the entries from 5 on, and the control at 6 against those from 7 on.
        if (std::none_of(std::max(target + 1, all.begin() + pieceCount), all.end(), covers))
            reachable.push_back(*target);
    }
    return reachable;
}
