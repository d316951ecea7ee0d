/*
 * Measures the sound and picture files themselves against what the catalogue promises for them.
 * The piece tests walk the drums of the catalogue, turn each id into its file paths and shape, and
 * open the files from there. Fixed totals guard the walk, so a piece that drops out of the
 * catalogue is noticed too.
 */
#include "catalogue/PieceAssets.h"
#include "platform/audio/Sample.h"
#include "platform/storage/Files.h"
#include "support/Rig.h"

#include <QImageReader>
#include <QSet>

namespace {

std::vector<PieceAssets> AllPieces() {
    std::vector<PieceAssets> pieces;
    for (const DtDrumSet& set : DrumSets::All()) {
        for (const DtDrum& drum : set.drums)
            pieces.push_back(PieceAssets::Of(drum.drumKitId));
    }
    return pieces;
}

// The larger of the two channels counts, whatever its sign; no frames give 0.
int Peak(std::span<const Sample::Frame> frames) {
    int peak = 0;
    for (const Sample::Frame frame : frames)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

TEST(AssetsTest, EverySampleStartsAtOnceDoesNotClipAndEndsInSilence) {
    QStringList paths;
    for (const PieceAssets& piece : AllPieces())
        paths += piece.audioPath;
    // More than the 342 pieces, since a piece can have several samples. The metronome joins after
    // the count and so isn't part of it.
    EXPECT_EQ(paths.size(), 458);
    paths += PieceAssets::metronomePath;

    // In frames: 44 of 44100 a second are just under one millisecond.
    constexpr int millisecond = 44;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const auto sample = Sample::Read(Files::AssetPath(path).toStdString());
        const std::span frames(sample->Frames(), sample->FrameCount());
        const int peak = Peak(frames);
        EXPECT_EQ(sample->FrameRate(), 44100);
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(1000), testing::Lt(24000)));
        // The attack is where a recording passes -40 dB of its peak; resampling may take 2 dB off that.
        EXPECT_GE(Peak(frames.first(millisecond)), peak / 126);
        EXPECT_LE(Peak(frames.last(millisecond)), 2);
    }
}

/// The edge of the hoop or cymbal is the touch circle, and no shadow is cut off at the border.
void ExpectFitsTouchCircle(const QImage& picture, const PieceShape& shape) {
    // A failed ASSERT leaves this helper only, so the caller's loop goes on to the next piece.
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.width(), picture.height());
    const int last = picture.width() - 1;
    // Takes world units from the centre, with y upwards, while picture rows run downwards. With a
    // pictureSide of 4 and 401 pixels, x = 1 is pixel 400 * 0.75 = 300.
    const auto alphaAt = [&](double x, double y) {
        return qAlpha(picture.pixel(qRound(last * (0.5 + x / shape.pictureSide)),
                                    qRound(last * (0.5 - y / shape.pictureSide))));
    };
    for (const QPoint side : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        EXPECT_GT(alphaAt(side.x() * (shape.radius - 0.07), side.y() * (shape.radius - 0.07)), 240);
    EXPECT_LT(alphaAt(-shape.radius - 0.25, 0), 128);

    int border = 0;
    for (int i = 0; i <= last; ++i) {
        for (const QPoint pixel : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)})
            border = std::max(border, qAlpha(picture.pixel(pixel)));
    }
    EXPECT_LT(border, 24);
}

TEST(AssetsTest, EveryPieceHasPicturesOfItsOwnThatFitItsTouchCircle) {
    // Holds the contents of the files, not their paths: two pieces with the same picture count
    // once and make the total fall short of 342.
    QSet<QByteArray> previews;
    for (const PieceAssets& piece : AllPieces()) {
        SCOPED_TRACE(piece.picturePath.toStdString());
        const QByteArray preview = Files::Read(Files::AssetPath(piece.previewPath));
        previews.insert(preview);
        ExpectFitsTouchCircle(QImage::fromData(preview), piece.shape);
        // Enough for a window 1080 pixels high, and the large one for 2160.
        const QSize size = QImageReader(Files::AssetPath(piece.picturePath)).size();
        // The 1 allows for rounding: a pictureSide of 3.5 asks for 378 pixels, and 377 pass.
        EXPECT_GE(size.width(), piece.shape.pictureSide * 108 - 1);
        EXPECT_EQ(QImageReader(Files::AssetPath(piece.largePicturePath)).size(), 2 * size);
    }
    EXPECT_EQ(previews.size(), 342);
}

TEST(AssetsTest, EverySpriteHasTheShapeThatLayoutsGiveIt) {
    for (const Sprite& sprite : Sprites::all) {
        const QImage picture(Files::AssetPath(sprite.Path()));
        ASSERT_FALSE(picture.isNull()) << sprite.name;
        // A layout size of 100 by 50 and a picture 300 wide ask for a height of 150, give or take
        // one pixel.
        EXPECT_NEAR(picture.width() * sprite.size.height() / sprite.size.width(), picture.height(), 1)
            << sprite.name;
    }
}

} // namespace
