/*
 * Paints one sprite, chosen by its path, in one of two ways. The stick and the hi-hat's pedal are
 * solids: a distance field goes through Tracing and takes its colours from Materials. The others
 * are flat: Flat readies a transparent image measured in world units, and a drawing function fills
 * it. The helpers leave their pen and brush set on the painter, so the order of drawing and the
 * state set before each shape matter.
 */
#include "pictures/SpritePainter.h"

#include "common/Tool.h"
#include "pictures/Distance.h"
#include "pictures/HouseAds.h"
#include "pictures/Lettering.h"
#include "pictures/Materials.h"
#include "pictures/Pedal.h"

#include <QPainter>

namespace {

const QColor amber(0xff, 0xb3, 0x40);
const QColor ivory(0xee, 0xf0, 0xf3);

QColor WithAlpha(QColor colour, float alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

QPen Pen(const QColor& colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

Nearest NearestOfStick(Vec p) {
    const float half = Sprites::stick.size.width() / 2;
    const float fromTip = p.x + half;
    const float taper = Clamp01((fromTip - 0.3f) / 2.6f);
    // Thickens quickly near the tip, then levels off: at 1.6 from the end `taper` is 0.5, its
    // eased share 0.75 and the thickness 0.134. From 2.9 on it stays 0.16.
    const float thickness = Mix(0.055f, 0.16f, taper * (2 - taper));
    const float shaft = Distance::Rod(p, {0.3f - half}, {half - 0.25f}, thickness);
    const float tip = Distance::Rod(p, {0.12f - half}, {0.25f - half}, 0.07f, 0.1f);
    return {Distance::Blend(shaft, tip, 0.03f), Part::stick};
}

QImage Solid(const Sprite& sprite, const Model& model) {
    return Tracing(model, sprite.size)
        .Paint([](const Spot& spot) { return Materials::OfFitting(spot, Finish().plating); })
        .small;
}

/// `draw` works in world units around the centre, with y down.
QImage Flat(const Sprite& sprite, void (*draw)(QPainter&)) {
    constexpr double pixelsPerUnit = 160;
    QImage image((sprite.size * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // QRectF gives the true centre: 50 for a width of 100, where QRect would give 49.
    painter.translate(QRectF(image.rect()).center());
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    draw(painter);
    return image;
}

void DrawCircle(QPainter& painter, double radius, const QPen& pen, const QBrush& brush = {}) {
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawEllipse(QPointF(), radius, radius);
}

/// An amber glow on both sides of a circle.
void DrawGlow(QPainter& painter, double radius, double inside, double outside) {
    const double reach = radius + outside;
    QRadialGradient glow({}, reach);
    for (const double step : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // Strongest on the circle, then fading by squares: halfway out, alpha is 0.15 instead of
        // 0.6. `inside` must not exceed `radius`, as gradient stops lie between 0 and 1.
        const QColor colour = WithAlpha(amber, 0.6f * Square(1 - step));
        glow.setColorAt((radius - step * inside) / reach, colour);
        glow.setColorAt((radius + step * outside) / reach, colour);
    }
    DrawCircle(painter, reach, Qt::NoPen, glow);
}

void DrawRing(QPainter& painter) {
    DrawGlow(painter, 0.88, 0.4, 0.11);
    DrawCircle(painter, 0.88, Pen(QColor(0xff, 0xf2, 0xd8), 0.04));
}

void DrawSelection(QPainter& painter) {
    DrawGlow(painter, Sprites::selectionRadius, 0.22, 0.24);
    // Wider than the amber on top, so a dark edge of 0.0175 shows on either side.
    DrawCircle(painter, Sprites::selectionRadius, Pen(QColor(0, 0, 0, 110), 0.09));
    DrawCircle(painter, Sprites::selectionRadius, Pen(amber, 0.055));
}

void DrawBadge(QPainter& painter) {
    DrawCircle(painter, 0.37, Pen(WithAlpha(ivory, 0.55f), 0.018), QColor(0x0b, 0x0c, 0x0f, 150));
}

void DrawMute(QPainter& painter) {
    constexpr char16_t raisedHand = 0xe925;
    DrawBadge(painter);
    painter.fillPath(Lettering::Icon(raisedHand, 0.39).translated(-0.018, -0.005), WithAlpha(ivory, 0.92f));
}

/// A stick on the rim of a drum.
void DrawRim(QPainter& painter) {
    DrawBadge(painter);
    const QRectF rim(-0.21, -0.09, 0.42, 0.18);
    QPainterPath shell({rim.left(), 0});
    // Qt's angles run anticlockwise, so this follows the front of the lower ellipse from left to
    // right. The second arc comes back along the front of the rim, which leaves the top of the
    // drum open.
    shell.arcTo(rim.translated(0, 0.13), 180, 180);
    shell.lineTo(rim.right(), 0);
    shell.arcTo(rim, 0, -180);
    painter.fillPath(shell, ivory);
    // The badge left its dark brush set, which would fill the rim.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(amber, 0.045));
    painter.drawEllipse(rim.adjusted(0.01, 0, -0.01, 0));
    painter.setPen(Pen(ivory, 0.042));
    painter.drawLine(QLineF(-0.05, -0.01, 0.2, -0.2));
}

void DrawLogo(QPainter& painter) {
    const QPainterPath word = Lettering::Line("PULSARA", 0.21, 0.055).translated(0.3, 0);
    QPainterPath emblem = Lettering::Pulse(0.3);
    emblem.addEllipse(QPointF(), 0.22, 0.22);
    emblem.translate(-0.9, 0);
    // A soft shadow keeps it legible where it lies over a white head.
    for (const double spread : {0.12, 0.1, 0.08, 0.06, 0.04, 0.02}) {
        // The strokes overlap: the widest adds about 9% black, and all six together about 45%
        // close to the outline.
        painter.strokePath(word, Pen(QColor(0, 0, 0, 24), spread));
        // The added 0.036 is the width of the emblem's own line, so its shadow reaches as far
        // beyond it as the word's.
        painter.strokePath(emblem, Pen(QColor(0, 0, 0, 24), spread + 0.036));
    }
    painter.fillPath(word, ivory);
    painter.strokePath(emblem, Pen(amber, 0.036));
}

} // namespace

QImage PaintSprite(const Sprite& sprite) {
    const auto is = [&sprite](const Sprite& other) { return sprite.Path() == other.Path(); };
    if (is(Sprites::stick))
        return Solid(sprite, {NearestOfStick, 0.2f, -0.2f, 0, 0.04f, 0.1f});
    if (is(Sprites::markerPedal))
        return Solid(sprite, Pedal::HiHatPedal());

    // The first entry spells out its type and the rest follow it. A new flat sprite needs an entry
    // here, or it ends in the failure below.
    for (const auto& [flat, draw] : {std::pair{Sprites::ring, &DrawRing},
                                     {Sprites::selection, &DrawSelection},
                                     {Sprites::markerMute, &DrawMute},
                                     {Sprites::markerRim, &DrawRim},
                                     {Sprites::logo, &DrawLogo},
                                     {Sprites::houseAdKit, &HouseAds::DrawKit},
                                     {Sprites::houseAdSharing, &HouseAds::DrawSharing},
                                     {Sprites::houseAdRecording, &HouseAds::DrawRecording}}) {
        if (is(flat))
            return Flat(sprite, draw);
    }
    Tool::Fail("Nothing paints " + sprite.Path());
}
