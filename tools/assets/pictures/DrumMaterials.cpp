/*
 * Works out the colour of one point on a drum. OfDrum picks the head and shell finish by the type
 * of drum, then branches on the part that was hit: heads go to a short-lived HeadSpot, shells and
 * wooden hoops to OfShell, and the remaining parts to OfFitting. HeadSpot::Shade builds a head in
 * layers, from the bare material through patch or wear to ink, then multiplies by the light and
 * adds the sheen on top. The seed shifts the noise and the shell pattern, so drums with different
 * seeds do not look alike.
 */
#include "pictures/Materials.h"
#include "pictures/Noise.h"
#include "pictures/Studio.h"

namespace {

constexpr float pixel = 1 / Tracing::pixelsPerUnit;

/// 1 inside an outline and 0 outside, given the distance from it.
float Inside(float distance) {
    // The ramp reaches one pixel to either side of the outline and gives 0.5 on the line itself,
    // which keeps drawn edges smooth.
    return Ramp(pixel, -pixel, distance);
}

/// One spot of a drum head.
class HeadSpot {
public:
    // Members are initialised in the order they are declared, so p must stay ahead of grain and r,
    // which are computed from it.
    HeadSpot(const Spot& spot, const Drum& drum, const Finish& finish, float seed)
        : spot(spot), drum(drum), finish(finish), p(spot.position), grain(p + Vec{seed, seed * 0.7f}),
          edge(drum.radius - drum.hoopWidth), r(Length(p.x, p.y)) {}

    Colour Shade(Head head, float ink) const {
        const bool isPale = head == Head::coated || head == Head::calf;
        Colour colour = Body(head);
        // Wear comes before the ink, so prints stay unworn. A kick gets its patch instead of wear,
        // and a mesh head on another drum gets neither.
        if (drum.type == DrumType::kick)
            colour = WithPatch(colour);
        else if (head != Head::mesh)
            colour =
                Mix(colour, isPale ? Colour{0.2f, 0.18f, 0.15f} : Grey(0.3f), Wear() * (isPale ? 1 : 0.3f));
        colour = Mix(colour, Grey(isPale ? 0.025f : 0.75f),
                     ink * (head == Head::calf ? 0.65f
                            : isPale           ? 0.92f
                                               : 0.6f));

        // The near side lies further from the key light, and the kick stands in the shade of the kit.
        const float falloff =
            0.98f + 0.3f * Dot(p, Studio::keyDirection) / edge - 0.24f * Square(Square(r / edge));
        const float shade = drum.type == DrumType::kick ? 0.8f - 0.18f * p.y / edge : 1;
        return colour * Studio::Diffuse(spot) * (falloff * shade) + Sheen(isPale || head == Head::mesh);
    }

private:
    Colour Body(Head head) const {
        switch (head) {
        case Head::coated:
            return Coated();
        case Head::calf:
            return Calf();
        case Head::clear:
            return WithPly(Interior());
        case Head::dot:
            return Mix(WithPly(Interior()), Grey(0.008f), Inside(r - 0.36f * edge));
        case Head::tinted: {
            const Colour dye = finish.shell.colour;
            return WithPly(Interior() + Grey(0.03f)) *
                   (dye * (1.5f / std::max({dye.x, 1.5f * dye.y, dye.z})) + Grey(0.02f));
        }
        case Head::black:
            return Colour{0.007f, 0.008f, 0.011f} + Grey(0.05f * Ring(0.86f, 0.009f));
        case Head::mesh:
            return Mesh();
        }
        return {};
    }

    // The share is a fraction of the head's radius but the width is absolute, so a ring is equally
    // thick on a kick and on a tom.
    float Ring(float share, float width) const { return Bump(r - share * edge, width); }

    Colour Coated() const {
        const bool isSnare = drum.type == DrumType::snare;
        const float coat = 1 + 0.05f * Noise::Smooth(grain.x * 75, grain.y * 75) +
                           0.045f * Noise::Clouds(grain.x * 2, grain.y * 2, 2);
        const float underlay = isSnare ? 0.13f * Inside(r - 0.36f * edge) + 0.12f * Ring(0.36f, 0.008f) : 0;
        // With the radius subtracted from the limit, Inside marks what lies beyond it: here the
        // strip outside 0.87 of the head.
        const float band = 0.08f * Inside(0.87f * edge - r) + 0.16f * Ring(0.87f, 0.007f);
        const Colour white = isSnare ? Colour{1, 0.965f, 0.9f} : Colour{0.74f, 0.74f, 0.72f};
        return white * (coat - underlay - band);
    }

    Colour Calf() const {
        const float mottle = Noise::Clouds(grain.x * 1.6f, grain.y * 1.6f, 6);
        const float veins = Bump(Noise::Clouds(grain.x * 2.6f + 9, grain.y * 3.4f, 4), 0.05f);
        const float age = 0.26f + 0.36f * mottle + 0.06f * veins + 0.5f * Ramp(0.78f, 1.02f, r / edge) -
                          (drum.type == DrumType::snare ? 0.17f : 0);
        return Mix(Colour{0.92f, 0.75f, 0.5f}, Colour{0.5f, 0.25f, 0.08f}, age);
    }

    Colour Mesh() const {
        const float weave = 0.03f + 0.012f * std::sin(p.x * 170) * std::sin(p.y * 170);
        const Colour light = drum.type == DrumType::snare ? Colour{1, 0.08f, 0.5f} : finish.shell.accent;
        return Grey(weave) +
               light * (1.6f * Ring(0.88f, 0.018f) + 0.16f * Ring(0.88f, 0.16f) + 0.5f * Ring(0.3f, 0.008f));
    }

    /// The inside of the drum: the far wall of the shell and, beyond it, the lower head.
    Colour Interior() const {
        // The sight line shifts by tilt in y for each unit it goes down. The sign decides which
        // wall is seen: the one towards positive y for 0.62, and the one towards negative y for a
        // kick.
        const float tilt = drum.type == DrumType::kick ? -0.45f : 0.62f;
        const float wallY = std::sqrt(std::max(Square(edge) - Square(p.x), 0.0f));
        // The depth at which the sight line meets the wall. From the centre of a head of radius 1
        // it is 1 / 0.62, about 1.6, which is deeper than a shell of 0.84, so the lower head shows
        // there instead.
        const float down = (wallY - std::copysign(1.0f, tilt) * p.y) / std::abs(tilt);
        const float side = p.x / edge;

        // The noise changes slowly with the angle around the wall and quickly with depth, so its
        // streaks run around the shell. Subtracting p.x from grain.x leaves just the seed, and the
        // clamp keeps asin defined at the edge.
        const float plies =
            1 +
            0.3f * Noise::Clouds(std::asin(std::clamp(side, -1.0f, 1.0f)) * 2 + grain.x - p.x, down * 20, 3);
        Colour wall = Colour{0.56f, 0.31f, 0.12f} * (plies * (0.3f + 0.7f * Bump(side - 0.4f, 0.65f)) *
                                                     Mix(1.0f, 0.45f, Clamp01(down / drum.depth)));
        for (const Vec lug : drum.lugDirections) {
            // Screws sit halfway down the wall; multiplying by tilt turns depth back into its
            // foreshortened height in the picture. The test on lug.y keeps those on the wall in
            // view.
            const float screw = Length(std::abs(p.x) - lug.x * edge, (down - drum.depth / 2) * tilt) - 0.03f;
            if (lug.y * tilt > 0.1f)
                wall = Mix(wall, Grey(0.5f), Inside(screw));
        }

        const float lowerR = Length(p.x, p.y + tilt * drum.depth) / edge;
        // The key light falls through the upper head and throws the shell's shadow on the lower one.
        const float pool =
            Ramp(1.1f, 0.72f, Length(p.x - 0.34f * edge, p.y + tilt * drum.depth + 0.3f * edge) / edge);
        const Colour lower =
            Colour{0.25f, 0.29f, 0.35f} *
            ((0.3f + 0.55f * pool + 0.3f * Bump(r, 0.7f * edge)) * (1 - 0.6f * Ramp(0.9f, 1, lowerR)));
        const float reach = drum.type == DrumType::kick ? 0.45f : 0.9f;
        // lowerR is a share of the radius, so it is scaled back to drawing units before Inside,
        // whose ramp is one pixel wide each way.
        return Mix(wall, lower * reach, Inside((lowerR - 1) * edge)) + Grey(0.008f);
    }

    /// The milky band where the two plies of a clear head are bonded.
    Colour WithPly(Colour seen) const {
        return Mix(seen, Colour{0.5f, 0.53f, 0.57f}, 0.2f * Inside(0.86f * edge - r)) *
               (1 - 0.85f * Ring(0.86f, 0.009f));
    }

    Colour WithPatch(Colour colour) const {
        // The patch has a fixed radius of 0.46, whatever the size of the head, with a lighter line
        // at 0.425.
        const float outline = r - 0.46f;
        const float weave = 0.028f + 0.012f * std::sin((p.x + p.y) * 80) * std::sin((p.x - p.y) * 80);
        return Mix(colour, Grey(weave + 0.12f * Bump(outline + 0.035f, 0.008f)), Inside(outline));
    }

    /// Stick marks, thickest in the middle.
    float Wear() const {
        const float played = Bump(Length(p.x, p.y + 0.05f), 0.4f * edge);
        if (played < 0.01f)
            return 0;
        const Noise::Cell mark = Noise::NearestCell(grain.x * 13, grain.y * 9);
        // A cell shows its mark only where played exceeds its tag: one tagged 0.5 is gone once
        // played drops to 0.5, so marks thin out towards the rim.
        const float dab = Ramp(0.36f, 0.1f, Length(mark.offset)) * Ramp(0, 0.7f, played - mark.tag);
        return 0.2f * dab + played * (0.1f + 0.12f * Noise::Clouds(grain.x * 9, grain.y * 9, 3));
    }

    Colour Sheen(bool isMatt) const {
        if (isMatt)
            return Studio::Gloss(spot, 0.5f) * 0.3f;
        // A head is never quite flat: it bends the image of the key light along its rim.
        const float ripple = 0.025f * Noise::Smooth(grain.x * 1.5f, grain.y * 1.5f);
        const float x = p.x / edge;
        const float y = p.y / edge;
        const float bowed = Length(x - 0.55f, y + 0.7f) + ripple;
        const float window =
            Ramp(1.2f, 1.44f, bowed) * Ramp(1.85f, 1.4f, bowed) * Bump(0.79f * x + 0.62f * y, 0.46f);
        const float kicker =
            Bump(r / edge - 0.76f + ripple, 0.1f) * Square(Square(Ramp(0.1f, 0.85f, 0.66f * x - 0.75f * y)));
        const float haze = Bump(Length(x + 0.35f, y - 0.45f), 0.85f);
        // Zero on the flat of the head and one where the normal leans over, which raises the gloss
        // there from 0.1 to 2.1 times.
        const float collar = Ramp(0.995f, 0.97f, spot.normal.z);
        return Colour{0.86f, 0.93f, 1} *
                   ((0.1f * window + 0.03f * kicker + 0.022f * haze) * Mix(0.3f, 1.0f, spot.lit)) +
               Studio::Gloss(spot, 0.08f) * (0.1f + 2 * collar);
    }

    const Spot& spot;
    const Drum& drum;
    const Finish& finish;
    Vec p;
    /// The position in this head's own noise.
    Vec grain;
    /// The radius of the head.
    float edge;
    float r;
};

Colour AsMirrored(Head head) {
    return head == Head::coated ? Grey(0.7f) : head == Head::calf ? Colour{0.6f, 0.45f, 0.27f} : Grey(0.1f);
}

} // namespace

Colour Materials::OfDrum(const Spot& spot, const Drum& drum, const Print& print, const Finish& finish,
                         float seed) {
    const bool isSnare = drum.type == DrumType::snare;
    const Head head = isSnare                       ? finish.snareHead
                      : drum.type == DrumType::kick ? finish.kickHead
                                                    : finish.tomHead;
    const ShellFinish& shell = isSnare ? finish.snareShell : finish.shell;
    const Vec p = spot.position;
    // The seam of the pattern lies where the pedal or the head hides it.
    const auto around = [&] {
        // The angle jumps where the second argument is negative and p.x crosses zero: at negative
        // y for a kick, at positive y otherwise. Multiplying by the radius turns it into arc
        // length, so patterns keep their scale on drums of different sizes.
        return std::atan2(p.x, drum.type == DrumType::kick ? p.y : -p.y) * drum.radius + seed;
    };

    switch (spot.part) {
    case Part::head:
        return HeadSpot(spot, drum, finish, seed).Shade(head, print.InkAt(p));
    case Part::shell: {
        // Each hoop shades the shell beside it.
        const float fromHoop = std::min(-p.z, drum.depth + p.z + 0.04f);
        // The pattern spans the shell less 0.12 at each end: at depth 0.84 it runs from 0 to 0.6.
        return OfShell(spot, shell, around(), -p.z - 0.12f, drum.depth - 0.24f) *
               Mix(0.2f, 1.0f, Ramp(0.1f, 0.27f, fromHoop));
    }
    case Part::woodenHoop: {
        // Rope drums paint their hoops in the accent colour; other wooden hoops carry on the
        // shell's own finish.
        const ShellFinish painted{Pattern::wood, shell.accent, shell.accent * 0.3f};
        return OfShell(spot, drum.hardware == Hardware::rope ? painted : shell, around(),
                       drum.radius - Length(p.x, p.y), drum.hoopWidth);
    }
    default:
        return OfFitting(spot, finish.plating, AsMirrored(head), shell.colour);
    }
}
