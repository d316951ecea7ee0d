#include "engine/PictureOutline.h"

#include "catalogue/PieceAssets.h"
#include "platform/core/Background.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int sides = PictureOutline::sides;
constexpr double wedge = 2 * std::numbers::pi / sides;

int Wrap(int k) {
    return (k % sides + sides) % sides;
}

/// Calls `each` with every wedge (between the rays k and k + 1) that comes within `reach` of a point at
/// `distance` from the centre in direction `angle`.
template <typename Each>
void ForWedgesNear(double distance, double angle, double reach, Each each) {
    if (distance <= reach) {
        for (int k = 0; k < sides; ++k)
            each(k);
        return;
    }
    const double spread = std::asin(reach / distance);
    const int first = static_cast<int>(std::floor((angle - spread) / wedge));
    const int last = static_cast<int>(std::floor((angle + spread) / wedge));
    for (int k = first; k <= last; ++k)
        each(Wrap(k));
}

/// How far the ray of vertex k runs from the centre to the edge of a square of half side 1.
double ToSquare(int k) {
    const std::array<float, 2> ray = PictureOutline::Ray(k);
    return 1 / std::max(std::abs(ray[0]), std::abs(ray[1]));
}

PictureOutline Whole() {
    PictureOutline outline;
    for (int k = 0; k < sides; ++k)
        outline.shown[k] = static_cast<float>(ToSquare(k));
    return outline;
}

} // namespace

std::array<float, 2> PictureOutline::Ray(int k) {
    const double angle = wedge * k;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

PictureOutline PictureOutline::Of(const QImage& picture) {
    if (picture.isNull() || picture.width() != picture.height())
        return Whole();
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    const double half = picture.width() / 2.0;
    constexpr double unknown = std::numeric_limits<double>::max();

    // Pixel by pixel, in pixels from the centre: how near an unopaque one comes to each wedge's centre,
    // and how far a shown one lies, both by the margin.
    std::array<double, sides> opaqueWithin;
    std::array<double, sides> shownWithin;
    opaqueWithin.fill(unknown);
    shownWithin.fill(0);
    struct Shown {
        double x, y;
    };
    std::vector<Shown> shownPixels;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* line = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            const int a = line[x];
            const double dx = x + 0.5 - half;
            const double dy = y + 0.5 - half;
            const double distance = std::hypot(dx, dy);
            double angle = std::atan2(dy, dx);
            if (angle < 0)
                angle += 2 * std::numbers::pi;
            ForWedgesNear(distance, angle, margin, [&](int k) {
                if (a < 255)
                    opaqueWithin[k] = std::min(opaqueWithin[k], distance - margin);
                if (a > 0)
                    shownWithin[k] = std::max(shownWithin[k], distance + margin);
            });
            if (a > 0)
                shownPixels.push_back({dx, dy});
        }
    }

    // A triangle between the centre and two vertices lies within its wedge and within the farther
    // vertex's distance, so a vertex takes the nearer limit of its two wedges. The outer polygon's edges
    // are chords, which pass nearer to the centre than their ends.
    PictureOutline outline;
    outline.side = picture.width();
    std::array<double, sides> inner;
    std::array<double, sides> outer;
    for (int k = 0; k < sides; ++k) {
        const double square = ToSquare(k) * half;
        inner[k] = std::clamp(std::min(opaqueWithin[Wrap(k - 1)], opaqueWithin[k]), 0.0, square);
        const double chord = std::max(shownWithin[Wrap(k - 1)], shownWithin[k]) / std::cos(wedge / 2);
        outer[k] = std::clamp(chord, inner[k], square);
    }
    // Where a chord still cuts through what a shown pixel needs, that wedge runs out to the square,
    // as the whole picture did. That only widens the others' triangles.
    const auto point = [&](int k, double radius) {
        const std::array<float, 2> ray = Ray(k);
        return std::array<double, 2>{ray[0] * radius, ray[1] * radius};
    };
    for (const Shown& pixel : shownPixels) {
        double angle = std::atan2(pixel.y, pixel.x);
        if (angle < 0)
            angle += 2 * std::numbers::pi;
        ForWedgesNear(std::hypot(pixel.x, pixel.y), angle, margin, [&](int k) {
            const int next = Wrap(k + 1);
            const auto [ax, ay] = point(k, outer[k]);
            const auto [bx, by] = point(next, outer[next]);
            const double length = std::hypot(bx - ax, by - ay);
            // The distance from the chord, positive on the centre's side.
            const double inside =
                length == 0 ? -1 : ((bx - ax) * (pixel.y - ay) - (by - ay) * (pixel.x - ax)) / length;
            if (inside < margin) {
                outer[k] = ToSquare(k) * half;
                outer[next] = ToSquare(next) * half;
            }
        });
    }
    for (int k = 0; k < sides; ++k) {
        outline.opaque[k] = static_cast<float>(inner[k] / half);
        outline.shown[k] = static_cast<float>(outer[k] / half);
    }
    return outline;
}

namespace PictureOutlines {

namespace {

struct Waiter {
    QPointer<QObject> receiver;
    std::function<void()> ready;
};

struct Entry {
    PictureOutlinePtr outline;
    std::vector<Waiter> waiters;
};

QHash<QString, Entry>& Known() {
    static QHash<QString, Entry> known;
    return known;
}

} // namespace

PictureOutlinePtr Request(const QString& drumKitId, QObject* receiver, std::function<void()> ready) {
    const auto found = Known().find(drumKitId);
    if (found != Known().end()) {
        if (!found->outline)
            found->waiters.push_back({receiver, std::move(ready)});
        return found->outline;
    }
    Known()[drumKitId].waiters.push_back({receiver, std::move(ready)});
    const QString path = Files::AssetPath(PieceAssets::Of(drumKitId).picturePath);
    backgroundWorkUnderWay.fetch_add(1, std::memory_order_relaxed);
    QThreadPool::globalInstance()->start([drumKitId, path] {
        auto outline = std::make_shared<const PictureOutline>(PictureOutline::Of(QImage(path)));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [drumKitId, outline] {
                Entry& entry = Known()[drumKitId];
                entry.outline = outline;
                for (const Waiter& waiter : std::exchange(entry.waiters, {})) {
                    if (waiter.receiver)
                        waiter.ready();
                }
            },
            Qt::QueuedConnection);
        backgroundWorkUnderWay.fetch_sub(1, std::memory_order_release);
    });
    return nullptr;
}

} // namespace PictureOutlines
