/*
 * Paints a round portrait of a drummer whose looks and drums come from a table, looked up by the
 * item's drum. The picture is built from back to front out of ovals, curves and filled paths, in
 * its own units, on a square image. That image then fills a disc on the item. A change of drum
 * asks for a new painting.
 */
#include "shell/tutorial/DrummerPortrait.h"

#include <QPainter>
#include <QPainterPath>

// The picture is 100 units square, with x = 0 down its middle and y = 0 at its top.

namespace {

// Both hair steps read this: loose hair falls behind the shoulders and shifts the parting, curls
// ring the head, a bun gets a flower, and a plait hangs in front.
enum class Hair { loose, curls, bun, plait };

/// A hand drum as it stands before the drummer: a head, and a shell that bulges or narrows below it.
struct Shell {
    double x;
    double headRadius;
    // A control point of the side curve, not a width that it reaches. With radii 16, 22 and 18 the
    // side is 4 + 11 + 4.5 = 19.5 from the middle at its halfway point.
    double bellyRadius;
    double footRadius;
    QRgb color;
    /// Of the lugs, laces or inlay.
    QRgb trim;
    enum class Tuning { lugs, laces, inlay } tuning;
    /// The patch of tuning paste on the head.
    bool hasSpot = false;
};

struct Drummer {
    const char* drum;
    QRgb backdrop;
    QRgb skin;
    QRgb hairColor;
    QRgb shirt;
    Hair hair;
    // Drawn in this order, so a later shell covers an earlier one where they meet.
    std::vector<Shell> shells;
    bool hasSticks = false;
};

using enum Shell::Tuning;

constexpr QRgb ivory = 0xf6eedc;
constexpr QRgb ink = 0x241a1a;
constexpr QRgb gold = 0xffcf6b;
// Shells reach 25 units below this, to 101, so their feet run just past the lower edge of the
// picture.
constexpr double headY = 76;

// clang-format off
const Drummer drummers[] = {
    {"snare",     0xffb340, 0xf0c09c, 0x6b3421, 0x27405e, Hair::loose, {{0, 23, 23, 23, 0xc8283a, 0xdfe3ea, lugs}}, true},
    {"timbal",    0x4fbf87, 0xa86b45, 0x2a1a16, 0xffd23f, Hair::curls, {{0, 18, 15, 11, 0x2160b8, 0xdfe3ea, lugs}}},
    {"darbuka",   0xf0c987, 0xd09a6e, 0x24191b, 0x1b7f8c, Hair::loose, {{0, 17, 15, 3, 0x23346e, ivory, inlay}}},
    {"tabla",     0xff9a56, 0xc0835a, 0x1e1618, 0xb3245c, Hair::plait, {{-13, 10, 10.5, 11, 0x7a3f22, ivory, laces, true},
                                                                        {12, 12, 16, 9, 0xb8bec8, 0x6b4a30, laces, true}}},
    {"kendang",   0x7cc7c0, 0xcf9668, 0x1e1618, 0xc23a32, Hair::bun,   {{0, 16, 22, 18, 0x8a4a24, ivory, laces}}},
    {"klong_yao", 0xb79be8, 0xe0ac80, 0x1e1618, 0x1f7a5c, Hair::bun,   {{0, 16, 17, 7, 0xc4302b, gold, inlay, true}}},
};
// clang-format on

class Portrait {
public:
    // Keeps references to both arguments, so it must not outlive them.
    Portrait(QPainter& painter, const Drummer& drummer) : painter(painter), drummer(drummer) {}

    void Paint() {
        // The image starts with undefined pixels, so this first fill has to cover the whole
        // square.
        painter.fillRect(QRectF(-50, 0, 100, 100), QColor(drummer.backdrop));
        Oval({0, 44}, 37, 37, QColor(drummer.backdrop).lighter(112));
        HairBehind();
        Body();
        Face();
        HairInFront();
        for (const Shell& shell : drummer.shells)
            Drum(shell);
        // The arms come after the drums so that the hand lies over the head. The other hand is
        // raised in every portrait.
        Arm(-1, drummer.hasSticks ? QPointF(-17, 69) : QPointF(-13, 73));
        Arm(1, {31, 52});
    }

private:
    void Oval(QPointF centre, double radiusX, double radiusY, const QColor& color) {
        QPainterPath oval;
        oval.addEllipse(centre, radiusX, radiusY);
        painter.fillPath(oval, color);
    }

    // The curve bends towards the middle point but gets only part of the way: an eye from 32.2
    // towards 30 and back peaks at 31.1.
    void Curve(QPointF from, QPointF towards, QPointF to, double width, const QColor& color) {
        QPainterPath curve(from);
        curve.quadTo(towards, to);
        painter.strokePath(curve, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    void Line(QPointF from, QPointF to, double width, const QColor& color) {
        Curve(from, (from + to) / 2, to, width, color);
    }

    void HairBehind() {
        Oval({0, 29}, 14.5, 15.5, drummer.hairColor);
        if (drummer.hair == Hair::loose) {
            QPainterPath fall({-14.3, 27});
            fall.cubicTo({-15, 38}, {-21, 46}, {-14, 53});
            fall.lineTo(14, 53);
            fall.cubicTo({21, 46}, {15, 38}, {14.3, 27});
            painter.fillPath(fall, QColor(drummer.hairColor));
        } else if (drummer.hair == Hair::curls) {
            // Angles run counterclockwise from the right, so ten curls go from the lower right
            // over the top to the lower left and leave the neck free.
            for (int degrees = -45; degrees <= 225; degrees += 30)
                Oval(QPointF(0, 29) + QLineF::fromPolar(14, degrees).p2(), 6.5, 6.5, drummer.hairColor);
        } else if (drummer.hair == Hair::bun) {
            Oval({0, 12}, 7, 6, drummer.hairColor);
        }
    }

    void Body() {
        QPainterPath shirt({-15, 100});
        shirt.lineTo(-17, 58);
        shirt.quadTo({-17, 49}, {-5, 48});
        shirt.lineTo(5, 48);
        shirt.quadTo({17, 49}, {17, 58});
        shirt.lineTo(15, 100);
        painter.fillPath(shirt, QColor(drummer.shirt));
        // Drawn over the shirt to form the neckline, and darker than the face, which later covers
        // its top.
        Line({0, 40}, {0, 49}, 8.5, QColor(drummer.skin).darker(112));
    }

    void Face() {
        Oval({0, 31.5}, 11, 12.5, drummer.skin);
        // Each feature is given once, and the sign of its x mirrors it to the other half of the
        // face.
        for (const double side : {-1.0, 1.0}) {
            Oval({11 * side, 33}, 1.8, 2.4, drummer.skin);
            Oval({11.4 * side, 37}, 1.3, 1.3, gold);
            Oval({6.6 * side, 36}, 2.2, 1.5, QColor(255, 90, 80, 60));
            Curve({2.8 * side, 32.2}, {4.8 * side, 30}, {6.8 * side, 32.2}, 0.9, ink);
        }
        QPainterPath smile({-3.6, 37.4});
        smile.cubicTo({-2.6, 41.6}, {2.6, 41.6}, {3.6, 37.4});
        painter.fillPath(smile, Qt::white);
    }

    void HairInFront() {
        const double parting = drummer.hair == Hair::loose ? 4 : 0;
        QPainterPath fringe({-12, 31});
        // The two curves rise to a point at the parting and leave the forehead bare below them;
        // the cubic closes the shape over the top of the head.
        fringe.quadTo({parting - 3, 29}, {parting, 21.5});
        fringe.quadTo({parting + 3, 29}, {12, 31});
        fringe.cubicTo({14, 12}, {-14, 12}, {-12, 31});
        painter.fillPath(fringe, QColor(drummer.hairColor));
        if (drummer.hair == Hair::plait) {
            // Six beads sway by one unit from side to side and shrink from 3.2 to 2.45 on the way
            // down.
            for (int strand = 0; strand < 6; ++strand)
                Oval({-11.0 + strand % 2 + 0.2 * strand, 42 + 4.0 * strand}, 3.2 - 0.15 * strand, 3,
                     drummer.hairColor);
        } else if (drummer.hair == Hair::bun) {
            const QPointF flower(10.5, 19);
            for (int degrees = 0; degrees < 360; degrees += 72)
                Oval(flower + QLineF::fromPolar(2.4, degrees).p2(), 1.9, 1.9, ivory);
            Oval(flower, 1.2, 1.2, gold);
        }
    }

    void Drum(const Shell& shell) {
        const double radius = shell.headRadius;
        // The head is a circle seen at a slant, so its height is a fixed share of its width.
        const double depth = 0.27 * radius;
        painter.save();
        painter.translate(shell.x, headY);
        QPainterPath body({-radius, 0});
        body.quadTo({-shell.bellyRadius, 14}, {-shell.footRadius, 25});
        body.lineTo(shell.footRadius, 25);
        body.quadTo({shell.bellyRadius, 14}, {radius, 0});
        painter.fillPath(body, QColor(shell.color));

        constexpr int count = 5;
        // The outermost marks stand at two steps, 0.68 of the radius, which keeps the square root
        // below away from negative numbers.
        const double step = 1.7 * radius / count;
        for (int i = 0; i < count; ++i) {
            const double x = (i - (count - 1) / 2.0) * step;
            // Follows the front edge of the head, which is lowest in the middle and rises towards
            // the sides.
            const double y = depth * std::sqrt(1 - x * x / (radius * radius));
            if (shell.tuning == lugs) {
                // The lower end is scaled by the belly's share of the head radius, so the lugs
                // lean with the side of the shell.
                Line({x, y + 2}, {x * shell.bellyRadius / radius, y + 9}, 1.5, shell.trim);
            } else if (shell.tuning == laces) {
                // Two laces start half a step to either side and meet at the foot, so neighbouring
                // pairs form a zigzag.
                for (const double side : {-0.5, 0.5})
                    Line({x + side * step, y}, {x * shell.footRadius / radius, 25}, 0.6, shell.trim);
            } else {
                const QPointF top(0.9 * x, y + 3);
                QPainterPath diamond;
                diamond.addPolygon(
                    QPolygonF({top, top + QPointF(2, 3), top + QPointF(0, 6), top + QPointF(-2, 3)}));
                painter.fillPath(diamond, QColor(shell.trim));
            }
        }
        // The larger dark oval shows as a rim around the ivory one, and covers the upper ends of
        // the trim.
        Oval({0, 0.7}, radius + 0.8, depth + 1, QColor(shell.trim).darker(125));
        Oval({0, 0}, radius - 0.6, depth - 0.3, ivory);
        if (shell.hasSpot)
            Oval({0, 0}, 0.36 * radius, 0.36 * depth, ink);
        // Undoes the shift to this shell, since the next shell and the arms count from the middle
        // of the picture.
        painter.restore();
    }

    /// `side` is -1 for the arm at the left of the picture.
    void Arm(double side, QPointF hand) {
        const QPointF shoulder(14 * side, 54);
        const QPointF elbow(25 * side, 65);
        if (drummer.hasSticks) {
            const QPointF tip = side < 0 ? QPointF(3, 76) : QPointF(24, 27);
            // The stick extends a fifth of its length past the hand: from (-17, 69) to the tip (3,
            // 76) it starts at (-21, 67.6). It is drawn first so that the hand closes over it.
            Line(hand + (hand - tip) / 5, tip, 1.6, 0x8a5a2b);
            Oval(tip, 1.3, 1.3, 0x8a5a2b);
        }
        Line(shoulder, elbow, 5.6, drummer.skin);
        Line(elbow, hand, 5, drummer.skin);
        Oval(hand, 3.6, 3.6, drummer.skin);
        // The sleeve covers the upper arm halfway to the elbow.
        Line(shoulder, (shoulder + elbow) / 2, 8, drummer.shirt);
    }

    QPainter& painter;
    const Drummer& drummer;
};

} // namespace

DrummerPortrait::DrummerPortrait(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &DrummerPortrait::drumChanged, this, [this] { update(); });
}

void DrummerPortrait::paint(QPainter* painter) {
    const auto* drummer = std::find_if(std::begin(drummers), std::end(drummers),
                                       [this](const Drummer& entry) { return Drum() == entry.drum; });
    // A drum without an entry leaves the item unpainted.
    if (drummer == std::end(drummers))
        return;

    // A clip would leave the rim jagged, so the square picture becomes the brush of a disc.
    QImage square(size().toSize(), QImage::Format_RGB32);
    QPainter squarePainter(&square);
    squarePainter.setRenderHint(QPainter::Antialiasing);
    squarePainter.scale(width() / 100, height() / 100);
    // Applied in picture units after the scale: on an item 200 wide, x = -50 lands at 0 and x = 0
    // at 100.
    squarePainter.translate(50, 0);
    Portrait(squarePainter, *drummer).Paint();
    // Painting on the image has to end before it serves as a brush.
    squarePainter.end();

    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(square);
    // The inset of one unit leaves room for the smoothed edge inside the item.
    painter->drawEllipse(boundingRect().adjusted(1, 1, -1, -1));
}
