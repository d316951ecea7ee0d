/*
 * Shares kits with a test service, opens them in the browser and checks both ends: the cards on
 * screen and the rows in the service's database. Answers can be held back or made to fail, so a
 * test can act while a reply is still on its way. The maintenance tests share one opening, whose
 * download count of 5 their expected numbers build on.
 */
#include "platform/storage/Json.h"
#include "platform/storage/PackedText.h"
#include "support/BrowserRig.h"
#include "support/Play.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class OnlinePresetsTest : public BrowserTest {
protected:
    // The pieces are packed as they stand, so a test can also share text that is no valid kit.
    void Share(const QString& name, const QString& pieces) {
        service.Upload({.presets = {{name, name, PackedText::Pack(pieces)}}});
    }

    QList<Node*> MiniatureOf(const QString& name) const {
        return Miniature(static_cast<PresetCard&>(CellNamed(name)));
    }

    int DownloadsOfFirst() {
        return service.Sql("SELECT total_download FROM presets WHERE id = 1")[0]["total_download"];
    }

    void OpenForMaintenance() {
        BuildSettings::Current().isProduction = false;
        service.FillWithKits(40);
        service.Sql("UPDATE presets SET total_download = 5 WHERE id = 1");
        Launch();
        Open(kits);
    }
};

TEST_F(OnlinePresetsTest, AProductionBuildHasNoMaintenanceButtons) {
    BuildSettings::Current().isProduction = true;
    service.FillWithKits(3);
    Launch();
    Open(kits);
    ASSERT_THAT(Cells(), SizeIs(3));
    EXPECT_FALSE(Find("remove") || Find("add") || Find("minus"));
}

TEST_F(OnlinePresetsTest, TheMaintenanceButtonsChangeTheCountAndSuccessHidesTheRemoveButton) {
    OpenForMaintenance();
    // The steps build on each other from the count of 5: add gives 6, minus gives 5 again, remove
    // gives 0.
    const std::pair<const char*, int> steps[] = {{"add", 6}, {"minus", 5}, {"remove", 0}};
    for (const auto& [button, downloads] : steps) {
        TapOn("Kit 1", button);
        AwaitRequests();
        EXPECT_EQ(DownloadsOfFirst(), downloads);
        ListCell* card = &CellNamed("Kit 1");
        EXPECT_TRUE(!Find("remove", card) && Find("add", card) && Find("minus", card)) << button;
        Search("");
        EXPECT_EQ(Get<Label>("downloads", &CellNamed("Kit 1")).Text(), QString::number(downloads));
    }
}

TEST_F(OnlinePresetsTest, AMaintenanceAnswerLeavesACardAloneThatHasMovedOnOrIsGone) {
    OpenForMaintenance();
    service.Hold("/preset_update");
    TapOn("Kit 1", "add");
    ScrollToEnd();
    service.Release();
    AwaitRequests();
    // No card may have lost its remove button: the one that showed Kit 1 when the request left has
    // another kit by now.
    EXPECT_THAT(FindAll("remove"), SizeIs(Cells().size()));

    Search("");
    service.Hold("/preset_update");
    TapOn("Kit 1", "add");
    Back();
    service.Release();
    AwaitRequests();
    // 5 plus one for each add: the second counts too, though the browser was left before its
    // answer came.
    EXPECT_EQ(DownloadsOfFirst(), 7);
}

TEST_F(OnlinePresetsTest, AnImportLoadsTheKnownPiecesThoughItsReportFailsAndReleasesThePreviews) {
    Share("Odd", Json::Write(std::vector{KitAt("rock:cowbell", {3, 0}), KitAt("jazz:snare", {0, 0})}));
    service.Script("/preset_download", {500});
    Launch();
    // Taken before the browser opens and without the pieces then in play, so that the last check
    // proves the previews gone and one piece left.
    const int othersThanPieces = Templates::instance->LiveCount() - static_cast<int>(LivePieceIds().size());
    Open(kits);
    EXPECT_THAT(MiniatureOf("Odd"), SizeIs(1));

    TapOn("Odd", "load");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(SampleAt(*this, {0, 0}), "jazz:snare A");
    EXPECT_EQ(Templates::instance->LiveCount(), othersThanPieces + 1);
}

TEST_F(OnlinePresetsTest, HostileKitsAreLeftOutOrDrawnAndLoadedAsFarAsTheyGo) {
    const PresetKitV2 snare = KitAt("jazz:snare", {0, 0});
    Share("Bomb", QString(PackedText::mostUnpackedBytes, ' '));
    Share("Swarm", Json::Write(std::vector(10'000, snare)));
    Share("Endless", R"([{"name":"jazz:snare","posX":1e999}])");
    Share("No number", R"([{"name":"jazz:snare","scale":"NaN"}])");
    Share("Nested", QString(100'000, '['));
    // This many pieces are still accepted, where the 10,000 of Swarm are refused; the miniature
    // and the loaded kit then stop at LivePieces::capacity.
    Share("Crowd", Json::Write(std::vector(PresetV2::mostForeignKits, snare)));
    // 3e38 still fits a float, whose largest value is about 3.4e38, but doubling it overflows. The
    // large integers are the ends of the 32-bit range.
    Share("Huge", R"([{"name":"rock:kick","posX":3e38,"posY":-3e38,"scale":1,"order":2147483647},)"
                  R"({"name":"rock:ride","scale":3e38,"rotate":3e38,"volume":3e38,"pitch":3e38,"pan":-3e38,)"
                  R"("alt":2147483647,"mute":-2147483648},{"name":"rock:snare","scale":-1,"posX":2}])");
    Launch({320, 180});
    Open(kits);
    EXPECT_THAT(log.TakeErrors(), SizeIs(5));
    ASSERT_THAT(Names(), ElementsAre("Crowd", "Huge"));
    EXPECT_THAT(MiniatureOf("Crowd"), SizeIs(LivePieces::capacity));
    EXPECT_THAT(MiniatureOf("Huge"), SizeIs(1));

    TapOn("Huge", "load");
    Grab();
    TapAt({0, 0});
    EXPECT_LE(Listen(0.1).Peak(), 1);
    Open(kits);
    TapOn("Crowd", "load");
    EXPECT_THAT(LivePieceIds(), SizeIs(LivePieces::capacity));
    EXPECT_THAT(log.TakeErrors(), SizeIs(5 + 1));
}

} // namespace
