/*
 * Checks the list of recordings in two ways: that rows still show their own items after random
 * scrolling, for lists from empty to 1000 long, and that a row words its name, length and badge
 * correctly. The fixture launches to the play screen, a test then fills the stock, and OpenList
 * comes last so that the list is built from the finished stock.
 */
#include "platform/ui/Picture.h"
#include "support/ListRig.h"
#include "support/Play.h"
#include "support/Stock.h"

namespace {

class RecordingListTest : public ListTest {
protected:
    RecordingListTest() { LaunchToPlay(*this); }

    void OpenList() {
        Host().ShowRecordingLoad();
        Settle();
    }
};

class RecordingListOfAnyLength : public RecordingListTest, public testing::WithParamInterface<int> {};

TEST_P(RecordingListOfAnyLength, EveryRowInViewEndsOnItsOwnRecordingHoweverItScrolls) {
    const int count = GetParam();
    Stock::Recordings(count);
    OpenList();

    // Seeded with the count, so each length repeats the same scrolling on every run.
    std::mt19937 random(count);
    for (int round = 0; round < 15; ++round) {
        ScrollSomehow(random);
        View().SetNormalizedPosition(View().NormalizedPosition());
        Wait(ListWindow::spacing);
        ExpectOwnItemsInView(rowList, count, [](int item) { return QString("Take %1").arg(item); });
    }
}

INSTANTIATE_TEST_SUITE_P(, RecordingListOfAnyLength, testing::Values(0, 1, 10, 15, 16, 1000));

TEST_F(RecordingListTest, ARowShowsNameLengthAndOrigin) {
    struct Case {
        QString name;
        float seconds;
        int onlineId;
        bool premium;
        QStringList shown;
    };
    // Lengths drop the fraction and let minutes run past an hour: 187.9 gives 3:07 and 3725 gives
    // 62:05, while -4 counts as 0:00. A name of 31 characters is cut to 30 and marked. An online
    // id of 0 or -1 gives no badge, even with the premium flag set.
    const std::vector<Case> cases{
        {"Mine", 187.9f, 0, true, {"Mine", "3:07", ""}},
        {QString(31, 'x'), 59.5f, -1, false, {QString(30, 'x') + " --", "0:59", ""}},
        {"Theirs", 3725, 7, false, {"Theirs", "62:05", "cloud_done"}},
        {"Premium", -4, 8, true, {"Premium", "0:00", "verified"}},
    };
    for (const Case& row : cases) {
        DrumRecordDataV2& recording = Stock::Recording(row.name, {row.seconds});
        recording.online_id = row.onlineId;
        recording.online_is_premium = row.premium;
    }
    OpenList();

    ASSERT_EQ(Cells().size(), cases.size());
    for (ListCell* row : Cells()) {
        const Picture* badge = Find<Picture>("badge", row);
        const QStringList shown{Get<Label>("name", row).Text(), Get<Label>("length", row).Text(),
                                badge ? badge->Sprite() : ""};
        // Looked up by the row's own index, so the order in which Cells returns the rows does not
        // matter.
        EXPECT_EQ(shown, cases[row->Index()].shown);
    }
}

} // namespace
