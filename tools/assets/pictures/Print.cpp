/*
 * Draws the print of a head or a cymbal once, into an alpha mask, and then answers how much ink
 * lies at a spot. Each constructor hands Mask a drawing in world units, and InkAt maps a position
 * back to pixels with the same scale. The mask stores coverage alone, so the black used here does
 * not set the colour of the print.
 */
#include "pictures/Print.h"

#include "pictures/Lettering.h"
#include "pictures/Noise.h"
#include "pictures/Tracer.h"

#include <QPainter>

namespace {

/// `draw` works in world units around the centre, with y down.
QImage Mask(float radius, const std::function<void(QPainter&)>& draw) {
    const int side = qRound(2 * radius * Tracing::pixelsPerUnit);
    QImage mask(side, side, QImage::Format_Alpha8);
    // A new QImage holds arbitrary pixels, and the drawing does not touch the background.
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(Tracing::pixelsPerUnit, Tracing::pixelsPerUnit);
    draw(painter);
    return mask;
}

QPen Pen(double width) {
    return {Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

const char* NameOf(DrumType type) {
    switch (type) {
    case DrumType::ride:
        return "22\" RIDE";
    case DrumType::hihat:
        return "14\" HI-HAT";
    case DrumType::china:
        return "CHINA";
    case DrumType::splash:
        return "SPLASH";
    case DrumType::crash_1:
        return "16\" CRASH";
    case DrumType::crash_2:
        return "18\" CRASH";
    default:
        return "17\" CRASH";
    }
}

/// Of the maker's name and the cymbal's own, as shares of the radius.
std::pair<double, double> LetteringPlaces(DrumType type) {
    switch (type) {
    case DrumType::china:
        return {0.57, 0.86};
    case DrumType::crash_4:
        return {0.85, 0.39};
    default:
        return {0.69, 0.82};
    }
}

/// Two cymbals from the side, `gap` apart on their rod.
void DrawPair(QPainter& painter, double x, double gap) {
    // The upper cymbal arches up and the lower one down, as `side` flips both the place and the
    // curve.
    for (const double side : {-1, 1}) {
        const double y = side * gap / 2;
        QPainterPath cymbal({x - 0.29, y});
        cymbal.quadTo(x, y + side * 0.19, x + 0.29, y);
        painter.fillPath(cymbal, Qt::black);
    }
    painter.setPen(Pen(0.03));
    painter.drawLine(QLineF(x, -0.17 - gap / 2, x, 0.17 + gap / 2));
}

} // namespace

Print::Print(const Drum& drum)
    : mask(Mask(drum.radius, [&drum](QPainter& painter) {
          const bool isKick = drum.type == DrumType::kick;
          // With a radius of 1, a drum other than the kick gets a circle of radius 0.095, its
          // centre 0.63 above the middle.
          const double size = isKick ? 0.22 : 0.055 + 0.04 * drum.radius;
          painter.translate(0, -drum.radius * (isKick ? 0.47 : 0.63));
          painter.setPen(Pen(size * 0.13));
          painter.drawEllipse(QPointF(), size, size);
          painter.drawPath(Lettering::Pulse(size * 1.35));
      })) {}

Print::Print(const Cymbal& cymbal)
    : mask(Mask(cymbal.radius, [&cymbal](QPainter& painter) {
          // The lettering keeps to the near side, as the mute marker usually stands on the far one.
          const double size = 0.05 + 0.045 * cymbal.radius;
          const auto [maker, name] = LetteringPlaces(cymbal.type);
          painter.fillPath(Lettering::Arc("PULSARA", size, size * 0.3, -maker * cymbal.radius), Qt::black);
          painter.fillPath(
              Lettering::Arc(NameOf(cymbal.type), size * 0.6, size * 0.25, -name * cymbal.radius), Qt::black);
          if (cymbal.type == DrumType::hihat) {
              // Nearly closed on the left and open on the right. These places are world units, not
              // shares of the radius.
              DrawPair(painter, -1.05, 0.012);
              DrawPair(painter, 1.05, 0.17);
          }
      })) {}

float Print::InkAt(Vec position) const {
    // Values sit at pixel centres, hence the half: in a mask 100 wide, a position of 0 gives 49.5,
    // midway between columns 49 and 50. Rows run down while y runs up.
    const float x = mask.width() / 2.0f + position.x * Tracing::pixelsPerUnit - 0.5f;
    const float y = mask.height() / 2.0f - position.y * Tracing::pixelsPerUnit - 0.5f;
    const int column = Noise::Floor(x);
    const int row = Noise::Floor(y);
    // Blending needs a neighbour to the right and one below, so places without them count as bare.
    if (column < 0 || row < 0 || column + 1 >= mask.width() || row + 1 >= mask.height())
        return 0;
    const auto along = [&](const uchar* line) {
        return Mix<float>(line[column], line[column + 1], x - column);
    };
    return Mix(along(mask.constScanLine(row)), along(mask.constScanLine(row + 1)), y - row) / 255;
}
