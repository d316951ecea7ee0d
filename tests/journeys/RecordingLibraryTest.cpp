/*
 * Drives the recording screens by taps and keys: takes are made, reviewed, saved or discarded,
 * then renamed, deleted and loaded from the list. The helpers rely on the screen that the step
 * before left open, so Record needs the play screen and Rename the open list. What is stored is
 * checked by count, by the names listed and, after a second launch, by loading a take again.
 */
#include "engine/DrumManager.h"
#include "platform/ui/TextField.h"
#include "support/ListRig.h"
#include "support/Play.h"
#include "support/Stock.h"

namespace {

using testing::ElementsAre;

class RecordingLibraryJourney : public ListTest {
protected:
    /// Records a snare stroke every two seconds, and stops.
    void Record(int strokes) {
        const QVector2D recordCorner = PointOf(*Stage::instance->Canvas(), {0.09, 0.03});
        TapAt(recordCorner);
        // Each stroke follows its wait and the stop follows the last stroke, so a take lasts about
        // two seconds a stroke: 7 strokes give 00:14 and 3 give 00:06.
        for (int i = 0; i < strokes; ++i) {
            Wait(2);
            TapAt(Stock::SnarePoint());
        }
        TapAt(recordCorner);
        Settle();
    }

    void OpenList() {
        OpenMenu();
        Tap("menuRecordings");
    }

    void Rename(int row, const QString& name) {
        const QString oldName = Names().at(row);
        Tap(Get("rename", Cells().at(row)));
        EXPECT_EQ(Get<TextField>().Text(), oldName);
        Type(name);
        Key(Qt::Key_Return);
        Settle();
    }

    void Hit(const QString& name) { TapAt(PointOf(Get(name))); }
    static int StoredCount() { return static_cast<int>(Control().recordData.drumRecordData.size()); }
};

TEST_F(RecordingLibraryJourney, ATakeIsReviewedWithPauseSeekAndSkip) {
    LaunchToPlay(*this);
    Record(7);
    Tap("saveAndReview");
    EXPECT_EQ(TextOf("length"), "00:14");
    // The review does not start by itself: after these two seconds the first stroke is still heard
    // 2 s after the button is hit.
    Wait(2);

    Hit("playPause");
    EXPECT_THAT(Listen(2.5).Onsets(), ElementsAre(testing::DoubleNear(2, 0.05)));
    Hit("playPause");
    // The stroke at 2 s gets time to ring out before silence is measured.
    Wait(1);
    EXPECT_LT(Listen(2).Peak(), 0.001);
    EXPECT_EQ(TextOf("clock"), "00:02");

    // A tap on the middle of the bar goes to 14 / 2 = 7 s. Half a second later the place is 7.5 s,
    // five back is 2.5 s and five forward 7.5 s again, so the last Listen takes in the stroke at 8
    // s.
    Tap("seek");
    Hit("playPause");
    Wait(0.5);
    EXPECT_EQ(TextOf("clock"), "00:07");
    Hit("backward");
    EXPECT_EQ(TextOf("clock"), "00:02");
    Hit("forward");
    EXPECT_EQ(TextOf("clock"), "00:07");
    EXPECT_GT(Listen(1).Peak(), 0.05);

    Tap("back");
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
}

TEST_F(RecordingLibraryJourney, TakesAreKeptRenamedAndDeletedAndSurviveARestart) {
    LaunchToPlay(*this);
    Record(1);
    Tap("save");
    Record(1);
    Tap("discard");
    EXPECT_EQ(StoredCount(), 1);
    Record(2);
    Back();
    EXPECT_EQ(StoredCount(), 2) << "the back key saves";
    Record(3);
    Tap("save");

    OpenList();
    Rename(0, "Первый");
    Rename(1, "Second");
    Rename(2, "ที่สาม");
    TapOn("Second", "delete");
    EXPECT_EQ(TextOf("dialogName"), "'Second'");
    Tap("yes");
    EXPECT_THAT(Names(), ElementsAre("Первый", "ที่สาม"));

    LaunchToPlay(*this);
    OpenMenu();
    Tap("menuPresets");
    // Another kit is loaded first, so that the take's own kit can be told from the one that Back
    // must restore.
    TapOn("Rock Drum Set", "load");
    OpenList();
    EXPECT_THAT(Names(), ElementsAre("Первый", "ที่สาม"));
    TapOn("ที่สาม", "load");
    EXPECT_EQ(TextOf("length"), "00:06");
    const auto firstPiece = [] { return DrumManager::instance->GetPresetKitChilds().front()->name; };
    EXPECT_TRUE(firstPiece().startsWith("pop:")) << "the kit that it was played on";
    Back();
    EXPECT_TRUE(firstPiece().startsWith("rock:"));
}

} // namespace
