/*
 * Paints whole drum kits straight from the picture files, without launching the platform. DrawKit
 * goes through a fixed table of places and puts the first fitting piece of a set in each. One test
 * draws all sets small on a single sheet from the previews, the other draws five sets large from
 * the full pictures.
 */
#include "catalogue/DrumKitList.h"
#include "catalogue/PieceAssets.h"
#include "platform/storage/Files.h"
#include "support/Rig.h"

#include <QPainter>

namespace {

/// A place in the usual arrangement, for the first of these pieces that a set has.
struct Place {
    QStringList pieces;
    QPointF position;
    double angle;
};

// Positions count from the middle of the kit with y upwards, and angles turn counterclockwise.
// Later places are painted over earlier ones, so the cymbals at the end lie on top.
const Place places[] = {
    {{"kick"}, {2.7, -3}, 0},
    {{"kick"}, {-2.7, -3}, 0},
    {{"snare"}, {0, -1.3}, 0},
    {{"tom_h"}, {-3.2, 0.3}, 20},
    {{"tom_m"}, {0, 1.3}, 0},
    {{"tom_l", "floor_2"}, {3.45, 0.3}, -20},
    {{"floor", "floor_1"}, {6.2, -3}, -75},
    {{"hihat"}, {-6.4, -0.8}, 0},
    {{"crash_2"}, {6.8, 0}, -45},
    {{"crash_1"}, {-5.8, 2.5}, 45},
    {{"ride"}, {5.8, 3.2}, -45},
    {{"splash", "crash_4", "crash_3"}, {1.9, 3.2}, -15},
    {{"china", "crash_3"}, {-2, 3.3}, 15},
};

void DrawKit(QPainter& painter, const DtDrumSet& set, const QRect& cell, QString PieceAssets::*path) {
    // The cell is 11.5 units high, so at 1242 pixels a unit is 108 and the first kick lands 291.6
    // pixels right of the centre and 324 below it.
    const double unit = cell.height() / 11.5;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Place& place : places) {
        for (const QString& piece : place.pieces) {
            const PieceAssets assets = PieceAssets::Of(set.id + ':' + piece);
            // The set lacks this piece, so the next name is tried. If none fits, the place stays
            // empty.
            if (assets.type == DrumType::none)
                continue;
            const double side = assets.shape.pictureSide * unit;
            // The painter's y axis points down and its angles run clockwise, hence both minus
            // signs. Moving before turning lets the piece spin about its own middle.
            painter.translate(cell.center() + QPointF(place.position.x(), -place.position.y()) * unit);
            painter.rotate(-place.angle);
            painter.drawImage(QRectF(-side / 2, -side / 2, side, side),
                              QImage(Files::AssetPath(assets.*path)));
            // Without this the next piece would be placed relative to this one.
            painter.resetTransform();
            break;
        }
    }
    painter.setPen(Qt::white);
    painter.drawText(cell.adjusted(8, 4, 0, 0), set.name);
}

QImage Sheet(QSize size) {
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(0x1d2027);
    return sheet;
}

} // namespace

TEST(KitScreenshots, ContactSheet) {
    constexpr int columns = 5;
    constexpr QSize cell(600, 380);
    const int count = static_cast<int>(DrumSets::All().size());
    // Rounds the rows up, so that 12 sets in 5 columns get 3 rows.
    QImage sheet = Sheet({columns * cell.width(), (count + columns - 1) / columns * cell.height()});
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        // Set 7 goes to column 2 of row 1, at (1200, 380).
        const QPoint corner(i % columns * cell.width(), i / columns * cell.height());
        DrawKit(painter, DrumSets::All()[i], {corner, cell}, &PieceAssets::previewPath);
    }
    Rig::SaveScreenshot("kits", sheet);
}

TEST(KitScreenshots, OneOfEachKindOfHardwareAtPlayingSize) {
    for (const char* id : {"rock", "heavy_metal", "blues", "acoustic", "medieval"}) {
        const DtDrumSet& set = DrumKitList::drumSetData.at(DrumKitList::GetDrumSetIndex(id));
        QImage sheet = Sheet({1920, 1242});
        QPainter painter(&sheet);
        DrawKit(painter, set, sheet.rect(), &PieceAssets::picturePath);
        Rig::SaveScreenshot("kit-" + set.id, sheet);
    }
}
