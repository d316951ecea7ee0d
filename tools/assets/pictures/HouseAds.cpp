/*
 * Paints three banner cards with QPainter: a drum kit, presets spreading from a globe, and a
 * recording with its beats. Coordinates are in card units with the origin at the card's centre and
 * y downwards, so the painter must arrive scaled and centred to match. Each public method starts
 * with DrawStage, which sets the clip, then paints its pieces from back to front and ends with
 * DrawEdge, which lifts the clip. Most helpers leave their own pen and brush behind, so a caller
 * has to set its own again before drawing.
 */
#include "pictures/HouseAds.h"

#include "catalogue/PieceAssets.h"
#include "pictures/Lettering.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor amber(0xff, 0xb3, 0x40);
const QColor ivory(0xee, 0xf0, 0xf3);
const QColor red(0xff, 0x4d, 0x4f);

// Works on a copy, so the shared colours above keep their own alpha. The alpha runs from 0 to 1.
QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// Round caps reach half a width past both ends of a line, which lengthens the bars in
// DrawRecording a little.
QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return {colour, width, style, Qt::RoundCap, Qt::RoundJoin};
}

QRectF Card() {
    const QSizeF size = Sprites::houseAdKit.size;
    // The inset of 0.02 leaves room for the edge line, which puts 0.007 of its 0.014 width outside
    // the shape.
    return QRectF(QPointF(-size.width() / 2, -size.height() / 2), size).adjusted(0.02, 0.02, -0.02, -0.02);
}

QPainterPath CardShape() {
    QPainterPath shape;
    shape.addRoundedRect(Card(), 0.2, 0.2);
    return shape;
}

/// The stage, lit from `light` in `tone`, with faint rings about the light as on a turned metal plate.
/// Leaves the painter clipped to the card.
void DrawStage(QPainter& painter, QPointF light, const QColor& tone) {
    const QRectF card = Card();
    const QPainterPath shape = CardShape();
    QLinearGradient base(card.topLeft(), card.bottomRight());
    base.setColorAt(0, QColor(0x2b, 0x2f, 0x38));
    base.setColorAt(1, QColor(0x0b, 0x0c, 0x0f));
    painter.fillPath(shape, base);
    // The rings below grow to a radius of 4.32, so the clip has to be in place before they are
    // drawn.
    painter.setClipPath(shape);

    QRadialGradient glow(light, 2.6);
    glow.setColorAt(0, WithAlpha(tone, 0.34));
    glow.setColorAt(0.45, WithAlpha(tone, 0.1));
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(card, glow);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 24; ++ring) {
        const double radius = 0.18 * ring;
        // Dividing by 26, with 24 rings, keeps the alpha of the last one just above zero.
        painter.setPen(Pen(WithAlpha(ivory, 0.045 * (1 - ring / 26.0)), 0.008));
        painter.drawEllipse(light, radius, radius);
    }
}

/// The card's edge, over whatever was drawn on it.
void DrawEdge(QPainter& painter) {
    // The clip follows the same outline and would cut away the outer half of the line.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(WithAlpha(ivory, 0.14), 0.014));
    painter.drawPath(CardShape());
}

void DrawShadow(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient shadow(centre + QPointF(0.05, 0.08), radius * 1.25);
    // Inside this stop the gradient holds its first colour. It lies at 0.875 of the piece's
    // radius, so the fade falls around the rim and ends at 1.25 times the radius.
    shadow.setColorAt(0.7, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre + QPointF(0.05, 0.08), radius * 1.25, radius * 1.25);
}

/// A drum from above: its lacquered shell showing beyond a chrome hoop, and a coated head.
void DrawDrum(QPainter& painter, QPointF centre, double radius, const QColor& shell) {
    DrawShadow(painter, centre, radius);
    // Painted before the hoop and shifted down by 0.12 of the radius, the shell stays visible only
    // as a crescent below it.
    const QPointF below = centre + QPointF(0, 0.12 * radius);
    QLinearGradient lacquer(below - QPointF(radius, 0), below + QPointF(radius, 0));
    lacquer.setColorAt(0, shell.darker(170));
    lacquer.setColorAt(0.35, shell.lighter(125));
    lacquer.setColorAt(1, shell.darker(200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lacquer);
    painter.drawEllipse(below, radius, radius);

    QConicalGradient chrome(centre, 35);
    for (const auto& [at, level] :
         {std::pair{0.0, 235}, {0.18, 120}, {0.35, 250}, {0.55, 95}, {0.75, 215}, {0.9, 110}, {1.0, 235}})
        chrome.setColorAt(at, QColor(level, level, level + 6));
    painter.setBrush(chrome);
    painter.drawEllipse(centre, radius, radius);

    QRadialGradient head(centre - QPointF(0.25, 0.3) * radius, radius * 1.3);
    head.setColorAt(0, QColor(0xfb, 0xf8, 0xf0));
    head.setColorAt(0.7, QColor(0xe2, 0xdd, 0xd2));
    head.setColorAt(1, QColor(0xb9, 0xb3, 0xa8));
    painter.setBrush(head);
    painter.drawEllipse(centre, radius * 0.88, radius * 0.88);

    // Lugs around the hoop.
    painter.setBrush(QColor(0xd8, 0xdb, 0xe0));
    // Only a radius above 0.5 gets ten lugs; among the calls here that is the drum of 0.56 in
    // DrawKit.
    const int lugs = radius > 0.5 ? 10 : 8;
    for (int lug = 0; lug < lugs; ++lug) {
        const double angle = 2 * std::numbers::pi * (lug + 0.5) / lugs;
        // The factor 0.94 is the middle of the bare hoop, between the head at 0.88 and the rim at
        // 1.
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.94;
        painter.drawEllipse(at, 0.022, 0.022);
    }
}

/// A cymbal from above: bronze with the sheen of its lathe marks, and its bell.
void DrawCymbal(QPainter& painter, QPointF centre, double radius) {
    DrawShadow(painter, centre, radius);
    // The stops at 0 and 1 share one colour, so no seam shows where the sweep closes.
    QConicalGradient bronze(centre, 60);
    for (const auto& [at, colour] : {std::pair{0.0, QColor(0xf4, 0xd0, 0x7c)},
                                     {0.12, QColor(0xa8, 0x70, 0x2a)},
                                     {0.3, QColor(0xe6, 0xb4, 0x5c)},
                                     {0.5, QColor(0xf8, 0xdc, 0x8e)},
                                     {0.62, QColor(0x9a, 0x63, 0x22)},
                                     {0.82, QColor(0xd8, 0xa2, 0x4a)},
                                     {1.0, QColor(0xf4, 0xd0, 0x7c)}})
        bronze.setColorAt(at, colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bronze);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    for (int groove = 1; groove < 14; ++groove) {
        // Grooves run from 0.26 to 0.98 of the radius, from just outside the bell at 0.24 to just
        // inside the rim; a fourteenth would fall outside at 1.04.
        const double at = radius * (0.2 + 0.06 * groove);
        painter.setPen(Pen(QColor(0x40, 0x24, 0x08, 34), 0.006));
        painter.drawEllipse(centre, at, at);
    }
    QRadialGradient bell(centre - QPointF(0.04, 0.05), radius * 0.28);
    bell.setColorAt(0, QColor(0xff, 0xea, 0xb0));
    bell.setColorAt(1, QColor(0xb8, 0x80, 0x34));
    painter.setPen(Pen(QColor(0x5a, 0x38, 0x10, 90), 0.01));
    painter.setBrush(bell);
    painter.drawEllipse(centre, radius * 0.24, radius * 0.24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2a, 0x2c, 0x31));
    painter.drawEllipse(centre, 0.028, 0.028);
}

/// The emblem in its ring, and the name beside it when `withName`.
void DrawBrand(QPainter& painter, QPointF centre, double height, bool withName) {
    QPainterPath emblem = Lettering::Pulse(height * 1.35);
    emblem.addEllipse(QPointF(), height, height);
    if (!withName) {
        painter.strokePath(emblem.translated(centre), Pen(amber, height * 0.16));
        return;
    }
    const QPainterPath word = Lettering::Line("PULSARA", height * 0.95, height * 0.25);
    const double gap = height * 0.55;
    // Centres ring, gap and word as one group, where height is the radius of the ring. At height
    // 0.24 the ring takes 0.48 and the gap 0.132 before the word begins.
    const double left = centre.x() - (2 * height + gap + word.boundingRect().width()) / 2;
    painter.strokePath(emblem.translated(left + height, centre.y()), Pen(amber, height * 0.16));
    // Subtracting the word's own left bound makes its first letter start right at the end of the
    // gap.
    painter.fillPath(word.translated(left + 2 * height + gap - word.boundingRect().left(), centre.y()),
                     ivory);
}

/// A rounded card of a preset, with a small kit on it.
void DrawPresetCard(QPainter& painter, QPointF centre, double tilt, const QColor& shell) {
    // Everything up to restore is drawn in the card's own frame, turned by tilt degrees about its
    // centre. Restoring also brings back the caller's pen and brush.
    painter.save();
    painter.translate(centre);
    painter.rotate(tilt);
    const QRectF card(-0.5, -0.36, 1.0, 0.72);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(card.translated(0.04, 0.06), 0.09, 0.09);
    painter.setPen(Pen(WithAlpha(ivory, 0.16), 0.012));
    painter.setBrush(QColor(0x1d, 0x20, 0x27));
    painter.drawRoundedRect(card, 0.09, 0.09);
    DrawDrum(painter, {0.05, 0.08}, 0.2, shell);
    DrawDrum(painter, {-0.25, 0.1}, 0.13, shell);
    DrawDrum(painter, {0.33, 0.12}, 0.14, shell);
    DrawCymbal(painter, {-0.24, -0.14}, 0.14);
    DrawCymbal(painter, {0.28, -0.15}, 0.16);
    painter.restore();
}

} // namespace

void HouseAds::DrawKit(QPainter& painter) {
    DrawStage(painter, {1.7, 0.1}, amber);
    const QColor lacquer(0xb3, 0x26, 0x2e);
    // Drums come before cymbals, the largest first, so that later pieces cast their shadows over
    // earlier ones.
    DrawDrum(painter, {1.5, 0.3}, 0.56, lacquer);
    DrawDrum(painter, {1.05, -0.42}, 0.29, lacquer);
    DrawDrum(painter, {1.95, -0.42}, 0.31, lacquer);
    DrawDrum(painter, {0.52, 0.4}, 0.37, lacquer);
    DrawDrum(painter, {2.5, 0.4}, 0.41, lacquer);
    DrawCymbal(painter, {0.3, -0.42}, 0.41);
    DrawCymbal(painter, {2.72, -0.44}, 0.44);
    DrawBrand(painter, {-1.65, 0}, 0.24, true);
    DrawEdge(painter);
}

void HouseAds::DrawSharing(QPainter& painter) {
    DrawStage(painter, {-2.1, 0}, QColor(0x4d, 0x9d, 0xff));
    const QPointF globe(-2.1, 0);
    const QPointF cards[] = {{-0.35, -0.3}, {0.95, 0.32}, {2.3, -0.22}};

    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(WithAlpha(amber, 0.7), 0.022, Qt::DotLine));
    for (const QPointF& card : cards) {
        // Each arc leaves the right edge of the globe, whose radius is 0.45, and ends about the
        // middle of the card's top, half of 0.72 above its centre. Cards and globe are painted
        // afterwards, over the ends.
        QPainterPath arc(globe + QPointF(0.45, 0));
        arc.quadTo(QPointF((globe.x() + card.x()) / 2, -0.95), card + QPointF(0, -0.36));
        painter.drawPath(arc);
    }
    const QColor shells[] = {QColor(0x2f, 0x5f, 0xb3), QColor(0xb3, 0x26, 0x2e), QColor(0x2f, 0x8a, 0x5a)};
    const double tilts[] = {-5, 3, -2};
    // The arrays cards, tilts and shells are read by the same index, so they must keep three
    // entries each.
    for (int card = 0; card < 3; ++card)
        DrawPresetCard(painter, cards[card], tilts[card], shells[card]);

    constexpr char16_t publicGlobe = 0xe80b;
    painter.setPen(Pen(amber, 0.03));
    painter.setBrush(QColor(0x1d, 0x20, 0x27));
    painter.drawEllipse(globe, 0.45, 0.45);
    painter.fillPath(Lettering::Icon(publicGlobe, 0.56).translated(globe), amber);
    DrawBrand(painter, {2.78, 0.68}, 0.1, false);
    DrawEdge(painter);
}

void HouseAds::DrawRecording(QPainter& painter) {
    DrawStage(painter, {-2.35, 0}, red);
    const QPointF dot(-2.35, 0);
    painter.setPen(Pen(WithAlpha(ivory, 0.85), 0.035));
    painter.setBrush(QColor(0x14, 0x16, 0x1b));
    painter.drawEllipse(dot, 0.42, 0.42);
    QRadialGradient lamp(dot - QPointF(0.06, 0.08), 0.3);
    lamp.setColorAt(0, red.lighter(130));
    lamp.setColorAt(1, red.darker(120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lamp);
    painter.drawEllipse(dot, 0.26, 0.26);

    // Beats with their decays: a kick on one and three, the snare on two and four, hats between.
    const double left = -1.55;
    const double right = 2.95;
    const int bars = 72;
    const double step = (right - left) / bars;
    for (int bar = 0; bar < bars; ++bar) {
        // Nine bars make a beat, so 72 bars hold eight beats, or two rounds of the four hits.
        const double beat = bar / 9.0;
        const double sinceHit = beat - std::floor(beat);
        const int hit = static_cast<int>(beat) % 4;
        const double strength = hit == 0 || hit == 2 ? 1.0 : hit == 1 ? 0.8 : 0.65;
        // The 0.06 keeps quiet bars visible and the sine roughens their heights. The first bar, on
        // a full hit, gets 0.06 + 0.62 = 0.68; the sum cannot pass 0.75, which stays within the
        // upright line of 0.82 drawn after the loop.
        const double half =
            0.06 + 0.62 * strength * std::exp(-4.2 * sinceHit) + 0.07 * std::abs(std::sin(bar * 2.3));
        const double x = left + (bar + 0.5) * step;
        painter.setPen(Pen(WithAlpha(amber, 0.55 + 0.45 * std::exp(-3 * sinceHit)), step * 0.58));
        painter.drawLine(QPointF(x, -half), QPointF(x, half));
    }
    painter.setPen(Pen(WithAlpha(ivory, 0.5), 0.012));
    painter.drawLine(QPointF(left + 2.1, -0.82), QPointF(left + 2.1, 0.82));
    DrawBrand(painter, {2.78, 0.68}, 0.1, false);
    DrawEdge(painter);
}
