/*
 * Traces a model by stepping rays through its distance field, then turns the stored samples into
 * pictures. The constructor does the costly part: it finds a spot for each pixel, lights it, takes
 * more samples where neighbours differ, and casts the shadow last, from the finished coverage.
 * Paint only reads those members, so one tracing can serve many shaders. Light stays linear and
 * weighted by coverage until the lambda `pixel` encodes it.
 */
#include "pictures/Tracer.h"

#include "pictures/Studio.h"

#include <array>

namespace {

// In world units, about a quarter of a pixel at 216 pixels to the unit. Rays that start on a
// surface are first lifted by 0.006 or 0.008, well above this, or they would stop where they
// began.
constexpr float touching = 0.0012f;
constexpr float shadowOpacity = 0.62f;

/// Moves `point` along a ray to the first surface within `reach`.
Part March(const Model& model, Vec& point, Vec direction, float reach) {
    // No surface is closer than the nearest distance, so a step of that length cannot jump over
    // one. This needs `direction` to have length 1.
    Nearest nearest;
    for (int step = 0; step < 80; ++step) {
        nearest = model.nearest(point);
        if (nearest.distance < touching)
            break;
        reach -= nearest.distance;
        if (reach < 0)
            return Part::none;
        point += direction * nearest.distance;
    }
    // A ray that runs out of its 80 steps also ends here and counts as a hit on the part it was
    // nearest to.
    return nearest.part;
}

// The four corners add up to zero, so the distance common to all of them cancels and only its
// slope remains. That takes four lookups, where differences along three axes would take six.
Vec NormalAt(const Model& model, Vec point) {
    Vec slope;
    for (const Vec corner : {Vec{1, -1, -1}, Vec{-1, -1, 1}, Vec{-1, 1, -1}, Vec{1, 1, 1}})
        slope += corner * model.nearest(point + corner * 0.0015f).distance;
    return Unit(slope);
}

Spot Look(const Model& model, float x, float y) {
    // Not of unit length: z falls by exactly 1 for each step along it. With a tilt of 0.5 and a
    // top of 1, the ray starts at (x, y - 0.5, 1) and crosses z = 0 at (x, y). The reach is
    // therefore the model's depth times this length.
    const Vec ray{0, model.tilt, -1};
    Spot spot{Vec{x, y, 0} - ray * model.top};
    spot.part = March(model, spot.position, Unit(ray), (model.top - model.bottom) * Length(ray));
    if (spot.part == Part::none)
        return spot;
    spot.normal = NormalAt(model, spot.position);
    spot.view = model.ViewFrom(spot.position);
    if (spot.part == Part::plated) {
        // A copy, because March moves the point it is given, and the spot must stay where it is.
        Vec point = spot.position + spot.normal * 0.008f;
        spot.mirrored = March(model, point, Reflect(spot.view, spot.normal), 0.9f);
    }
    return spot;
}

void Illuminate(const Model& model, Spot& spot) {
    float hidden = 0;
    // On open, flat ground the distance equals `away` and nothing is hidden. If a surface is only
    // 0.04 off at 0.1, that probe adds 1 - 0.04 / 0.08 = 0.5 and takes 0.15 from `open`.
    for (const float away : {0.02f, 0.05f, 0.1f, 0.19f})
        hidden += Clamp01(1 - model.nearest(spot.position + spot.normal * away).distance / (0.8f * away));
    spot.open = Clamp01(1 - 0.3f * hidden);

    const Vec start = spot.position + spot.normal * 0.006f;
    for (float away = 0.015f; away < 0.9f && spot.lit > 0;) {
        const float distance = model.nearest(start + Studio::keyDirection * away).distance;
        // The closest pass relative to the way travelled decides, which gives shadows soft edges.
        // From a ratio of about 0.29 upwards the light is full; a ray that just touches a surface
        // keeps 0.25.
        spot.lit = std::min(spot.lit, Clamp01(0.25f + 2.6f * distance / away));
        // The lower bound makes the loop end even beside or inside a surface, and the upper one
        // keeps it from striding past small parts.
        away += std::clamp(distance * 0.6f, 0.012f, 0.06f);
    }
    spot.lit = Ramp(0, 1, spot.lit);
}

// The normals may differ by about 8 degrees. Spots that miss the model have no normal to compare,
// so two of them always match.
bool LookAlike(const Spot& a, const Spot& b) {
    return a.part == b.part && a.mirrored == b.mirrored &&
           (a.part == Part::none || Dot(a.normal, b.normal) > 0.99f);
}

/// Bright light rolls off with its hue intact, and only the brightest washes out towards white.
Colour Develop(Colour light) {
    constexpr float knee = 0.65f;
    const float peak = std::max({light.x, light.y, light.z});
    if (peak <= knee)
        return light;
    // The curve leaves the knee with a slope of 1, so no bend shows, and it approaches 1. A peak
    // of 1 gives over = 1 and a level of about 0.9.
    const float over = (peak - knee) / (1 - knee);
    const float level = knee + (1 - knee) * over / std::sqrt(1 + over * over);
    return Mix(light * (level / peak), Grey(level), Square(over) / (Square(over) + 60));
}

int Encode(float linear) {
    // Indexed by the square root, which gives dark tones finer steps; the exponent 2 / 2.2 makes
    // up for that root. Linear 0.25 finds entry 512, which holds 136. The extra entry, 1024, is
    // for full light.
    static const auto table = [] {
        std::array<std::uint8_t, 1025> made{};
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = std::lround(255 * std::pow(i / 1024.0, 2 / 2.2));
        return made;
    }();
    return table[static_cast<int>(std::sqrt(Clamp01(linear)) * 1024)];
}

/// Averages each row over `radius` pixels to either side, and swaps rows and columns.
std::vector<float> BlurAndTranspose(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        float sum = 0;
        // Starting at -radius fills the sum before the first result. After that each step adds one
        // value and drops one, so the cost does not grow with the radius. Values outside the row
        // count as 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

} // namespace

// Halving before rounding makes both sides even, as Paint needs to join pixels in fours. A width
// of 1.5 gives 324 pixels, and 162 in the small picture.
Tracing::Tracing(const Model& model, QSizeF size)
    : width(2 * qRound(size.width() * pixelsPerUnit / 2)),
      height(2 * qRound(size.height() * pixelsPerUnit / 2)), coverage(width * height) {
    const auto look = [&](int pixel, float dx, float dy) {
        const int row = pixel / width;
        return Look(model, (pixel % width + dx - width / 2.0f) / pixelsPerUnit,
                    (height / 2.0f - row - dy) / pixelsPerUnit);
    };
    const auto keep = [this](const Spot& spot, int pixel, float weight) {
        if (spot.part == Part::none)
            return;
        samples.push_back({spot, pixel, weight});
        coverage[pixel] += weight;
    };

    std::vector<Spot> centres(coverage.size());
    for (int pixel = 0; pixel < width * height; ++pixel)
        centres[pixel] = look(pixel, 0.5f, 0.5f);

    // The first and last rows are left out because they lack a neighbour above or below; they keep
    // a coverage of 0.
    for (int pixel = width; pixel < width * (height - 1); ++pixel) {
        Spot& centre = centres[pixel];
        if (centre.part != Part::none)
            Illuminate(model, centre);
        const std::array neighbours{pixel - 1, pixel + 1, pixel - width, pixel + width};
        if (std::all_of(neighbours.begin(), neighbours.end(),
                        [&](int other) { return LookAlike(centre, centres[other]); })) {
            keep(centre, pixel, 1);
            continue;
        }
        // Edges and tight curves take more samples, no two of them in one row or column. The small picture
        // has four times as many of them in each of its pixels.
        constexpr int count = 4;
        for (int i = 0; i < count; ++i) {
            Spot spot = look(pixel, (i + 0.5f) / count, (i * 3 % count + 0.5f) / count);
            // Lighting a spot takes many distance lookups, so samples on the centre's part borrow
            // its light. Only another part is lit afresh.
            if (spot.part == centre.part) {
                spot.open = centre.open;
                spot.lit = centre.lit;
            } else if (spot.part != Part::none) {
                Illuminate(model, spot);
            }
            keep(spot, pixel, 1.0f / count);
        }
    }
    CastShadow(model);
}

void Tracing::CastShadow(const Model& model) {
    shadow.assign(coverage.size(), 0);
    // A whole number of rows, so adding it to an index moves the silhouette straight down. What
    // passes the bottom edge is lost.
    const int drop = qRound(model.shadowDrop * pixelsPerUnit) * width;
    std::copy(coverage.begin(), coverage.end() - drop, shadow.begin() + drop);

    constexpr int passes = 3;
    const int radius = qRound(model.shadowSpread * pixelsPerUnit / passes);
    // Three box blurs in a row come close to a bell curve. Each pair of calls blurs rows, then
    // columns, and the second swap turns the picture upright again, hence the exchanged sides.
    for (int pass = 0; pass < passes; ++pass)
        shadow = BlurAndTranspose(BlurAndTranspose(shadow, width, height, radius), height, width, radius);

    // What is left at the picture's border would show as a straight edge.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int border = std::min({x, y, width - 1 - x, height - 1 - y});
            shadow[y * width + x] *= shadowOpacity * Ramp(0, radius + 1, border);
        }
    }
}

Tracing::Pictures Tracing::Paint(const Shader& shader) const {
    std::vector<Colour> sums(coverage.size());
    // Each sample is developed before it is averaged, so one glaring highlight cannot outweigh the
    // rest of an edge pixel.
    for (const Sample& sample : samples)
        sums[sample.pixel] += Develop(shader(sample.spot)) * sample.weight;

    // `covered` is the share of the pixel that the model covers, and `light` what its samples bring in it.
    const auto pixel = [](Colour light, float covered, float shadow) {
        // The model's own colour must be encoded before it is multiplied by its coverage, because
        // encoding is not linear. Half covered with linear 0.25, the sum is 0.125: divided it
        // encodes to 136 and is stored as 68, where encoding 0.125 directly would give 99.
        const Colour colour = covered > 0 ? light * (1 / covered) : Colour{};
        const auto channel = [covered](float linear) { return qRound(Encode(linear) * covered); };
        // The shadow adds only opacity, so it is black and lies behind the model. A shadow of 0.2
        // under a coverage of 0.5 gives an alpha of 153.
        return qRgba(channel(colour.x), channel(colour.y), channel(colour.z),
                     qRound(255 * Mix(Clamp01(shadow), 1.0f, covered)));
    };

    Pictures pictures{QImage(width, height, QImage::Format_ARGB32_Premultiplied),
                      QImage(width / 2, height / 2, QImage::Format_ARGB32_Premultiplied)};
    // Rows of 32-bit pixels have no padding, so the whole image can be indexed as one array.
    auto* large = reinterpret_cast<QRgb*>(pictures.large.bits());
    for (std::size_t i = 0; i < sums.size(); ++i)
        large[i] = pixel(sums[i], coverage[i], shadow[i]);

    auto* small = reinterpret_cast<QRgb*>(pictures.small.bits());
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            Colour light;
            float covered = 0;
            float shade = 0;
            for (const int i : {2 * y * width + 2 * x, 2 * y * width + 2 * x + 1, (2 * y + 1) * width + 2 * x,
                                (2 * y + 1) * width + 2 * x + 1}) {
                // Light and coverage are both averaged, so one covered pixel in four still yields
                // its full colour, at a quarter of the opacity.
                light += sums[i];
                covered += coverage[i];
                shade += shadow[i];
            }
            small[y * (width / 2) + x] = pixel(light * 0.25f, covered / 4, shade / 4);
        }
    }
    return pictures;
}
