/*
 * Checks which of its two pictures a piece shows as the window and the piece change size. The
 * choice is read from the image sources in the scene after loading has ended, so the tests see
 * what is displayed and not what was asked for.
 */
#include "catalogue/PieceAssets.h"
#include "platform/scene/Stage.h"
#include "support/Play.h"

namespace {

class PiecePictureTest : public RigTest {
protected:
    void SetUp() override {
        LaunchToPlay(*this, {1920, 1080});
        OpenPresetOf(*this, {KitAt("rock:snare", {0, 0})});
    }

    /// "small" or "large", or what else the piece's picture shows.
    QString Shown() {
        WaitUntil([this] { return !PicturesLoading(); });
        QQuickItem* picture = LivePiece("rock:snare").image;
        const PieceAssets assets = PieceAssets::Of("rock:snare");
        QStringList shown;
        // The picture's children are looked at as well: if both sizes were shown the answer would
        // be "small and large", which matches no expectation.
        for (const QQuickItem* item : QList{picture} + picture->childItems()) {
            const QString source = item->property("source").toUrl().toLocalFile();
            if (source.endsWith('/' + assets.picturePath))
                shown += "small";
            else if (source.endsWith('/' + assets.largePicturePath))
                shown += "large";
            else if (!source.isEmpty())
                shown += source;
        }
        return shown.join(" and ");
    }
};

TEST_F(PiecePictureTest, TheLinesOfTheScreenTimesThePiecesScaleChooseThePicture) {
    // The small picture is sharp at 108 pixels to the world unit, and serves up to a fifth more.
    const struct {
        // Pixels per world unit are a tenth of the lines times the scale, and the small picture
        // serves up to 108 * 1.2 = 129.6. So 1200 lines at scale 1 need 120 and stay small, 1080
        // at 1.25 need 135 and go large, and 2160 at 0.55 need 118.8 and are small again.
        int lines;
        float scale;
        const char* shown;
    } cases[] = {
        {1080, 1, "small"}, {1080, 0.8f, "small"}, {1080, 2, "large"}, {1080, 1.25f, "large"},
        {1200, 1, "small"}, {1440, 1, "large"},    {2160, 1, "large"}, {2160, 0.55f, "small"},
        {720, 2, "large"},  {720, 1, "small"},
    };
    for (const auto& [lines, scale, shown] : cases) {
        Stage::instance->Window().resize(lines * 16 / 9, lines);
        LivePiece("rock:snare").SetLocalScale(scale);
        Step();
        EXPECT_EQ(Shown(), QString(shown)) << lines << " lines at scale " << scale;
    }
}

TEST_F(PiecePictureTest, APinchToTwiceTheSizeTakesTheLargePictureAndBack) {
    DrumManager::instance->SetModeEdit();
    Touch({{0, {-1, 0}}, {1, {1, 0}}});
    // The fingers go from 2 units apart to 4, which doubles the scale; the way back halves it.
    Touch({{0, {-2, 0}}, {1, {2, 0}}});
    Step();
    EXPECT_NEAR(LivePiece("rock:snare").Scale(), 2, 0.01);
    EXPECT_EQ(Shown(), "large");
    EXPECT_FALSE(Grab().isNull());

    Touch({{0, {-1, 0}}, {1, {1, 0}}});
    Release(0);
    Release(1);
    // One frame only, and the opacity is read before Shown(), which would wait for a load and so
    // hide a blank moment.
    Step();
    // The small picture comes back in the same frame: the piece never goes blank.
    EXPECT_EQ(LivePiece("rock:snare").opacity(), 1);
    EXPECT_NEAR(LivePiece("rock:snare").Scale(), 1, 0.01);
    EXPECT_EQ(Shown(), "small");
}

} // namespace
