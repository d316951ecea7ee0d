/*
 * Turns text, icons and the emblem into painter paths centred on the origin. Line and Arc share
 * Set, which measures the text, outlines each letter around the origin and lets the caller's
 * transform carry it to its place. Letters and icons are outlined at one large font size, then
 * scaled to the height asked for.
 */
#include "pictures/Lettering.h"

#include "common/Tool.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTransform>

namespace {

QFont Font(const QString& family, const QString& package, QFont::Weight weight) {
    if (!QFontDatabase::hasFamily(family))
        Tool::Fail("The font " + family + " is missing: install the package " + package);
    QFont font(family, -1, weight);
    font.setPixelSize(200);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// Sets the letters one by one; `place` gets the offset of each from the middle of the text.
QPainterPath Set(const QString& text, double height, double tracking,
                 const std::function<QTransform(double)>& place) {
    const QFont font = Font("Noto Sans", "fonts-noto-core", QFont::Bold);
    const QFontMetricsF metrics(font);
    const double scale = height / metrics.capHeight();
    // Starts one gap short, as n letters have n - 1 gaps between them.
    double width = -tracking;
    for (const QChar letter : text)
        width += metrics.horizontalAdvance(letter) * scale + tracking;

    QPainterPath path;
    double left = -width / 2;
    for (const QChar letter : text) {
        const double advance = metrics.horizontalAdvance(letter);
        QPainterPath glyph;
        glyph.addText(-advance / 2, metrics.capHeight() / 2, font, letter);
        // The scale acts on the glyph first and the placement after it, so offsets and radii stay
        // in the caller's units.
        path.addPath(place(left + advance * scale / 2).scale(scale, scale).map(glyph));
        left += advance * scale + tracking;
    }
    return path;
}

} // namespace

QPainterPath Lettering::Line(const QString& text, double height, double tracking) {
    return Set(text, height, tracking, [](double offset) { return QTransform::fromTranslate(offset, 0); });
}

QPainterPath Lettering::Arc(const QString& text, double height, double tracking, double radius) {
    return Set(text, height, tracking, [radius](double offset) {
        // A negative radius flips both the angle and the shift: at radius -2, an offset of 1 turns
        // by -0.5 and lands below the origin, still reading from left to right.
        return QTransform().rotateRadians(offset / radius).translate(0, -radius);
    });
}

QPainterPath Lettering::Icon(char16_t code, double height) {
    QPainterPath path;
    path.addText(0, 0, Font("Material Icons", "fonts-material-design-icons-iconfont", QFont::Normal),
                 QChar(code));
    const QRectF box = path.boundingRect();
    const double scale = height / box.height();
    return QTransform::fromScale(scale, scale).map(path.translated(-box.center()));
}

QPainterPath Lettering::Pulse(double width) {
    QPainterPath path;
    path.addPolygon(QList<QPointF>{{-0.5, 0}, {-0.27, 0}, {-0.12, -0.36}, {0.1, 0.36}, {0.25, 0}, {0.5, 0}});
    return QTransform::fromScale(width, width).map(path);
}
