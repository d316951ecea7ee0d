/*
 * Follows a recording from its row in the online list through the download to the stored list, the
 * file on disk and the replay. Most tests change the service's table by SQL or script its answer,
 * then load a row by tapping it and look at the panel, the log and what was stored. The rows' own
 * texts are tested too.
 */
#include "online/DownloadBand.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/PackedText.h"
#include "platform/ui/Picture.h"
#include "support/BrowserRig.h"
#include "support/TestAccount.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Starts each test with 20 recordings on the service and a running program.
class OnlineRecordingsTest : public BrowserTest {
protected:
    void SetUp() override {
        service.FillWithRecordings(20);
        Launch();
    }

    // A reference to the program's live list, so it shows later downloads without being fetched
    // again.
    static const RecordingList& Stored() { return Control().recordData.drumRecordData; }

    // Returns when the requests have ended, whether the download worked or not; the panel then
    // tells which.
    void Download(const QString& name) {
        Open(recordings);
        TapOn(name, "load");
        AwaitRequests();
    }
};

// A band starts one above its number: 10,000 is still written out, with the German dot, and 10,001
// is "10K+". Likewise 50,000 stays in the band below. Negative counts show as 0.
TEST_F(OnlineRecordingsTest, DownloadsAreCountedInBandsAndInTheDevicesCulture) {
    QLocale::setDefault(QLocale("de_DE"));
    const std::pair<int, const char*> cases[] = {
        {-1, "0"},          {999, "999"},         {10'000, "10.000"}, {10'001, "10K+"},
        {50'000, "10K+"},   {50'001, "50K+"},     {100'001, "100K+"}, {500'000, "100K+"},
        {500'001, "500K+"}, {1'000'000, "500K+"}, {1'000'001, "1M+"},
    };
    for (const auto& [downloads, text] : cases)
        EXPECT_EQ(DownloadBand(downloads), text);
}

// 3725.5 seconds read 62:05, as 62 minutes are 3720 seconds and minutes do not roll over into
// hours. A negative length shows 0:00. The stars stay between 0 and 10 halves, so 900 gives 10 and
// -30 gives 0.
TEST_F(OnlineRecordingsTest, ARowShowsLengthDownloadsStarsAndBadgeOfItsEntryAlone) {
    service.Sql("UPDATE recordings SET length = '3725,5', total_download = 1234, star_value = 49, "
                "is_premium = 1 WHERE id = 1");
    service.Sql("UPDATE recordings SET length = '-70', star_value = 900 WHERE id = 2");
    service.Sql("UPDATE recordings SET length = '9', star_value = -30 WHERE id = 20");
    const auto shown = [this](const QString& name) {
        ListCell* row = &CellNamed(name);
        return QStringList{Get<Label>("user", row).Text(), Get<Label>("length", row).Text(),
                           Get<Label>("downloads", row).Text(),
                           Get("stars", row).property("halves").toString(),
                           Find("badge", row) ? "premium" : "plain"};
    };
    Open(recordings);
    EXPECT_THAT(shown("Recording 1"), ElementsAre("Drummer", "62:05", "(1,234)", "9", "premium"));
    EXPECT_THAT(shown("Recording 2"), ElementsAre("Drummer", "0:00", "(0)", "10", "plain"));
    // The search leaves Recording 20 as the one row, so it is in view to be read.
    Search("20");
    EXPECT_THAT(shown("Recording 20"), ElementsAre("Drummer", "0:09", "(0)", "0", "plain"));
}

// Both ways out of the wait are tried, and each leaves one more recording in the store while the
// main menu stays open.
TEST_F(OnlineRecordingsTest, TheWaitForADownloadCanBeLeftAndWhatArrivesThenIsStoredAndOpensNothing) {
    const VoidDelegate waysBack[] = {[this] { Back(); }, [this] { Tap("downloadBack"); }};
    for (const VoidDelegate& leave : waysBack) {
        // Only the download is held; the list itself must still arrive, or there would be no row
        // to tap.
        service.Hold("/recording_download");
        Open(recordings);
        TapOn("Recording 3", "load");
        EXPECT_TRUE(Find("downloadWait"));
        leave();
        service.Release();
        AwaitRequests();
        EXPECT_EQ(Host().NowPanel(), State::main_menu);
    }
    ASSERT_THAT(Stored(), SizeIs(2));
    EXPECT_EQ(Stored().back()->name, "Recording 3");
}

// Two kinds of unreadable content and one failed request all end in the menu, with nothing stored.
TEST_F(OnlineRecordingsTest, AFailedOrUnreadableDownloadLeadsBackToTheMenu) {
    // 2,000,001 zeros, about four million characters once unpacked. It has to be refused with a
    // single logged error.
    const QString bomb = PackedText::Pack('[' + QString("0,").repeated(2'000'000) + "0]");
    service.Sql("UPDATE recordings SET pos_x = ? WHERE id = 1", {bomb.toStdString()});
    // 1e999 is beyond the range of a double and NaN is not valid JSON.
    service.Sql("UPDATE recordings SET click_time = ? WHERE id = 2",
                {PackedText::Pack("[1e999,NaN]").toStdString()});
    for (const char* name : {"Recording 1", "Recording 2"}) {
        Download(name);
        EXPECT_EQ(Host().NowPanel(), State::main_menu);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    }
    service.Script("/recording_download", {500});
    Download("Recording 3");
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
    EXPECT_THAT(Stored(), IsEmpty());
}

// The file is read while the replay is still open, so a save made only on leaving would not pass.
TEST_F(OnlineRecordingsTest, ADownloadIsStoredAsItArrivesSoThatAKillDuringItsReplayKeepsIt) {
    Download("Recording 3");
    ASSERT_EQ(Host().NowPanel(), State::record_play);
    const RecordingList onDisk =
        Nrbf::Decode<DrumRecordV2>(Files::Read(DataFolder() + "/recordInfoV2.dat")).drumRecordData;
    ASSERT_THAT(onDisk, SizeIs(1));
    EXPECT_EQ(onDisk[0]->name, "Recording 3");
    EXPECT_EQ(onDisk[0]->online_id, 3);
    EXPECT_EQ(onDisk[0]->TouchCount(), 5);

    // A folder in the file's place makes the next save fail.
    const QString path = DataFolder() + "/recordInfoV2.dat";
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    Back();
    // Drops whatever leaving has logged, so the one error counted below belongs to the download.
    log.TakeErrors();
    Download("Recording 4");
    // A failed save costs neither the replay nor the recording in memory: both downloads are in
    // the list.
    EXPECT_EQ(Host().NowPanel(), State::record_play);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(Stored(), SizeIs(2));
}

// The service's answer may name no id, 0, -5 or 99. The recording must carry 3 regardless, the id
// of the row that was tapped, since that marks it as downloaded when the library is synced.
TEST_F(OnlineRecordingsTest, ADownloadKeepsTheIdThatWasAskedForAndIsNeverUploadedAsTheUsersOwn) {
    const JsonOnlineRecordingDownload answer{0,
                                             "Stranger",
                                             "Borrowed",
                                             "1.5",
                                             false,
                                             Control().NowPreset()->ExportToString(),
                                             PackedText::Pack("[0]"),
                                             PackedText::Pack("[0]"),
                                             PackedText::Pack("[0.5]")};
    const QString written = Json::Write(std::vector{answer});
    // The first variant removes the field together with its comma, so the text is still valid
    // JSON.
    const QString answers[] = {
        QString(written).remove(R"("online_id":0,)"),
        written,
        QString(written).replace(R"("online_id":0)", R"("online_id":-5)"),
        QString(written).replace(R"("online_id":0)", R"("online_id":99)"),
    };
    for (const QString& text : answers) {
        service.Script("/recording_download", {200, text.toUtf8()});
        Download("Recording 3");
        EXPECT_EQ(Host().NowPanel(), State::record_play) << text.toStdString();
        Back();
    }

    // Has to exist before the launch, which then syncs the stored library for this account.
    const TestAccount account;
    Launch();
    AwaitRequests();
    ASSERT_THAT(Stored(), SizeIs(4));
    for (const RecordingPtr& recording : Stored())
        EXPECT_EQ(recording->online_id, 3);
    const auto syncs = service.Requests("/user/v2");
    ASSERT_THAT(syncs, SizeIs(1));
    // Four recordings are stored and none is in the upload.
    EXPECT_EQ(Json::Read<JsonUserV2>(syncs[0].body).recording, "[]");
}

// Two click times stand against longer lists of positions. Only touches that have all their values
// count, so two are heard; Listen(4) reaches past the later one at 2.5.
TEST_F(OnlineRecordingsTest, OfListsOfUnequalLengthTheWholeTouchesAreReplayed) {
    service.Sql("UPDATE recordings SET click_time = ? WHERE id = 4",
                {PackedText::Pack("[0.5,2.5]").toStdString()});
    Download("Recording 4");
    TapAt(PointOf(Get("playPause")));
    EXPECT_THAT(Listen(4).Onsets(), SizeIs(2));
}

} // namespace
