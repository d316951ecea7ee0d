// Paints every piece of the catalogue in the finish of its set, and the sprites.

#include "common/Tool.h"
#include "pictures/Materials.h"
#include "pictures/SpritePainter.h"

#include <QGuiApplication>

namespace {

constexpr float previewPixelsPerUnit = 48;
// The small picture has half the traced resolution, so the catalogue must count on 108 pixels to
// the unit.
static_assert(Tracing::pixelsPerUnit == 2 * PieceAssets::picturePixelsPerUnit);

struct Piece {
    PieceAssets assets;
    Finish finish;
    float seed;
};

// PNG loses nothing, so the quality sets only the effort of packing. The format is named outright
// and does not depend on how the temporary path ends.
void Save(const QImage& image, const QString& path) {
    // Packing harder takes several times as long and saves little.
    constexpr int quality = 70;
    Tool::WriteFile(path,
                    [&image](const QString& temporary) { return image.save(temporary, "png", quality); });
}

// Tracing and print are made once and shared, so the pieces may differ in finish and seed but not
// in shape. The material runs once for each sample of each piece.
template <typename Shape, typename Material>
void PaintAll(const Shape& shape, Material material, const std::vector<Piece>& pieces,
              const QString& output) {
    const float side = PieceShape::Of(shape.type).pictureSide;
    const Tracing tracing(shape.AsModel(), {side, side});
    const Print print(shape);
    for (const Piece& piece : pieces) {
        const Tracing::Pictures pictures = tracing.Paint(
            [&](const Spot& spot) { return material(spot, shape, print, piece.finish, piece.seed); });
        Save(pictures.large, output + piece.assets.largePicturePath);
        Save(pictures.small, output + piece.assets.picturePath);
        // Scaled from the small picture: a side of 2 units has 216 pixels there and 96 in the
        // preview.
        Save(pictures.small.scaledToWidth(qRound(side * previewPixelsPerUnit), Qt::SmoothTransformation),
             output + piece.assets.previewPath);
    }
}

// Grouping and painting both ask this, and they must agree: a drum's group shares its hardware, a
// cymbal's may not.
bool IsCymbal(const PieceAssets& assets) {
    return assets.shape.radiusMute > 0;
}

/// The pieces have one shape between them.
void PaintAlike(const std::vector<Piece>& pieces, const QString& output) {
    // GroupByShape makes a group only to put a piece in it, so there is always a first one. Its
    // hardware stands for that of all drums in the group.
    const Piece& first = pieces.front();
    if (IsCymbal(first.assets))
        PaintAll(Cymbal(first.assets.type), Materials::OfCymbal, pieces, output);
    else
        PaintAll(Drum(first.assets.type, first.finish.hardware), Materials::OfDrum, pieces, output);
}

std::vector<std::vector<Piece>> GroupByShape(const std::map<QString, Finish>& finishes) {
    std::map<std::pair<DrumType, Hardware>, std::vector<Piece>> byShape;
    float seed = 0;
    for (const DtDrumSet& set : DrumSets::All()) {
        if (!finishes.contains(set.id))
            Tool::Fail("The table of finishes lacks the set " + set.id);
        const Finish& finish = finishes.at(set.id);
        for (const DtDrum& drum : set.drums) {
            const PieceAssets assets = PieceAssets::Of(drum.drumKitId);
            // Seeds follow the order of the catalogue: 1.37, 2.74 and so on. Runs repeat exactly,
            // but a piece inserted early shifts the seed of every later one.
            seed += 1.37f;
            // Cymbals all get the default hardware as their key, so those of one type share a
            // tracing across sets. Drums of one type are traced once for each kind of hardware.
            byShape[{drum.type, IsCymbal(assets) ? Hardware{} : finish.hardware}].push_back(
                {assets, finish, seed});
        }
    }

    std::vector<std::vector<Piece>> groups;
    groups.reserve(byShape.size());
    for (auto& [shape, pieces] : byShape)
        groups.push_back(std::move(pieces));
    // With the long jobs first, the cores finish together.
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return groups;
}

void MakePictures(const QStringList& arguments) {
    const QString output = arguments[0] + '/';
    std::vector<Tool::Job> jobs;
    for (const std::vector<Piece>& pieces : GroupByShape(Finish::ReadAll(arguments[1])))
        jobs.emplace_back([pieces, output] { PaintAlike(pieces, output); });
    for (const Sprite& sprite : Sprites::all)
        jobs.emplace_back([sprite, output] { Save(PaintSprite(sprite), output + sprite.Path()); });
    Tool::RunInParallel(jobs);
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need an application, and a build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return Tool::Run(argc, argv, {"OUTPUT_FOLDER", "FINISHES"}, MakePictures);
}
