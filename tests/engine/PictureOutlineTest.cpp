#include "engine/PictureOutline.h"

#include "catalogue/PieceAssets.h"
#include "platform/storage/Files.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int sides = PictureOutline::sides;

struct Point {
    double x, y;
};

/// The polygon of those radii, in pixels from the picture's centre.
std::vector<Point> PolygonOf(const std::array<float, sides>& radii, double half) {
    std::vector<Point> polygon;
    for (int k = 0; k < sides; ++k) {
        const std::array<float, 2> ray = PictureOutline::Ray(k);
        polygon.push_back({ray[0] * radii[k] * half, ray[1] * radii[k] * half});
    }
    return polygon;
}

double Cross(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// Within the fan of triangles from the centre.
bool Inside(const std::vector<Point>& polygon, Point p) {
    for (int k = 0; k < sides; ++k) {
        const Point a = polygon[k];
        const Point b = polygon[(k + 1) % sides];
        const Point centre{0, 0};
        if (Cross(centre, a, p) >= 0 && Cross(a, b, p) >= 0 && Cross(b, centre, p) >= 0)
            return true;
    }
    return false;
}

double DistanceToSegment(Point a, Point b, Point p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

/// What the picture shows where the outline says: no pixel that is less than opaque within the margin of
/// the opaque polygon, and every pixel that shows at all within the shown polygon, by the margin from
/// its edges except those that lie on the picture's own edge. Gives the first fault.
std::string FaultOf(const QImage& picture, const PictureOutline& outline) {
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    const double half = picture.width() / 2.0;
    const std::vector<Point> opaque = PolygonOf(outline.opaque, half);
    const std::vector<Point> shown = PolygonOf(outline.shown, half);
    const auto onEdge = [&](Point p) {
        return std::abs(std::abs(p.x) - half) < 1e-3 || std::abs(std::abs(p.y) - half) < 1e-3;
    };
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x) {
            const int a = alpha.constScanLine(y)[x];
            const Point p{x + 0.5 - half, y + 0.5 - half};
            const std::string where = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if (a < 255) {
                if (Inside(opaque, p))
                    return "an unopaque pixel within the opaque polygon" + where;
                for (int k = 0; k < sides; ++k) {
                    if (DistanceToSegment(opaque[k], opaque[(k + 1) % sides], p) < PictureOutline::margin)
                        return "an unopaque pixel within the margin of the opaque polygon" + where;
                }
            }
            if (a > 0) {
                if (!Inside(shown, p))
                    return "a shown pixel outside the shown polygon" + where;
                for (int k = 0; k < sides; ++k) {
                    const Point from = shown[k];
                    const Point to = shown[(k + 1) % sides];
                    if (!(onEdge(from) && onEdge(to)) &&
                        DistanceToSegment(from, to, p) < PictureOutline::margin)
                        return "a shown pixel within the margin of the shown polygon's edge" + where;
                }
            }
        }
    }
    return {};
}

/// The share of the picture's square that the polygon covers.
double ShareOf(const std::array<float, sides>& radii) {
    double area = 0;
    const std::vector<Point> polygon = PolygonOf(radii, 1);
    for (int k = 0; k < sides; ++k)
        area += Cross({0, 0}, polygon[k], polygon[(k + 1) % sides]) / 2;
    return area / 4;
}

TEST(PictureOutline, ADiscWithAShadowIsOpaqueWithinAndClearBeyond) {
    // An opaque disc of radius 60 over a soft, offset shadow, in a picture of 200 pixels.
    QImage picture(200, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QRadialGradient shadow(QPointF(100, 110), 80);
        shadow.setColorAt(0.6, QColor(0, 0, 0, 150));
        shadow.setColorAt(1, Qt::transparent);
        painter.setBrush(shadow);
        painter.drawEllipse(QPointF(100, 110), 80, 80);
        painter.setBrush(QColor(200, 60, 40));
        painter.drawEllipse(QPointF(100, 100), 60, 60);
    }
    const PictureOutline outline = PictureOutline::Of(picture);

    EXPECT_EQ(FaultOf(picture, outline), "");
    EXPECT_EQ(outline.side, 200);
    for (int k = 0; k < sides; ++k) {
        // The disc's edge less the margin and the antialiased pixel; the shadow's reach and the margin,
        // before the chords make room, within the square.
        EXPECT_NEAR(outline.opaque[k] * 100, 60 - PictureOutline::margin, 2.5) << k;
        EXPECT_LE(outline.shown[k] * 100,
                  100 / std::max(std::abs(PictureOutline::Ray(k)[0]), std::abs(PictureOutline::Ray(k)[1])) +
                      1e-3)
            << k;
    }
}

TEST(PictureOutline, APictureItCannotReadIsDrawnWhole) {
    for (const QImage& picture : {QImage(), QImage(30, 20, QImage::Format_ARGB32)}) {
        const PictureOutline outline = PictureOutline::Of(picture);
        EXPECT_EQ(ShareOf(outline.opaque), 0);
        EXPECT_NEAR(ShareOf(outline.shown), 1, 1e-6);
    }
}

TEST(PictureOutline, ThePiecesPicturesAreMostlyOpaqueAndTheirCornersClear) {
    // A drum with its shell and lugs, a hi-hat of two halves, cymbals and the largest drum, of sets
    // whose finishes differ.
    for (const char* drumKitId :
         {"rock:snare", "jazz:hihat", "pop:ride", "metal:kick", "reggae:splash", "medieval:floor"}) {
        const QImage picture(Files::AssetPath(PieceAssets::Of(drumKitId).picturePath));
        ASSERT_FALSE(picture.isNull()) << drumKitId;
        const PictureOutline outline = PictureOutline::Of(picture);

        EXPECT_EQ(FaultOf(picture, outline), "") << drumKitId;
        // The opaque middle spares most of what lies beneath a piece; the corners are not drawn.
        const double touchCircle = std::numbers::pi *
                                   std::pow(PieceAssets::Of(drumKitId).shape.radius /
                                                PieceAssets::Of(drumKitId).shape.pictureSide * 2,
                                            2) /
                                   4;
        EXPECT_GT(ShareOf(outline.opaque), 0.7 * touchCircle) << drumKitId;
        EXPECT_LT(ShareOf(outline.shown), 0.95) << drumKitId;
    }
}

} // namespace
