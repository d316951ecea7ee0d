#pragma once

#include "support/Rig.h"

/// Something on the screen that answers to a press.
struct Target {
    /// The first word of the nearest `objectName`, which like controls share.
    QString name;
    /// The part of it that shows, in world units.
    QRectF area;

    QVector2D Centre() const { return QVector2D(area.center()); }
};

/// The controls whose middle a finger can reach, and the pieces while the surface takes touches.
std::vector<Target> ReachableTargets();
