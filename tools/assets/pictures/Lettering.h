#pragma once

#include <QPainterPath>

/// Outlines of text, with y down as QPainter has it. They throw when their font is not installed.
namespace Lettering {

/// Bold capitals of that height, centred on the origin; `tracking` is added between them.
QPainterPath Line(const QString& text, double height, double tracking);

/// The same, bent around the origin: upright above it, or below it for a negative radius.
QPainterPath Arc(const QString& text, double height, double tracking, double radius);

/// A Material icon of that height, centred on the origin.
QPainterPath Icon(char16_t code, double height);

/// The app's emblem, a pulse, as a line of that width to stroke; centred on the origin.
QPainterPath Pulse(double width);

} // namespace Lettering
