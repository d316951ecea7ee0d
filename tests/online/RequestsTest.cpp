/*
 * Drives the client's requests directly, without the browsers, against a local test service. A
 * routine is started, the requests are waited for, and then the test looks at what the service
 * received and which callbacks ran. Callbacks write their names into one shared list of events,
 * whose order and content show whether success or failure was reported.
 */
#include "online/PulsaraSocialMedia.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "state/GameControl.h"
#include "support/Rig.h"
#include "support/TestWebService.h"

namespace {

// The service is a member, so it is already there when the constructor's body launches the client.
class RequestsTest : public RigTest {
protected:
    RequestsTest() { Launch(); }

    static PulsaraSocialMedia& Client() { return *GameControl::instance->socialMedia; }
    static const RecordingList& Recordings() { return GameControl::instance->recordData.drumRecordData; }

    // The two further steps give waiting routines the chance to go on and call back after the last
    // request has ended.
    void Finish() {
        WaitUntil(&Rig::RequestsHaveEnded);
        Step(2);
    }

    // Gives the target of the last request as it was sent, still encoded. The routine has to send
    // at least one, or an older target or none would be read.
    QByteArray TargetOf(Routine routine) {
        GameControl::instance->StartRoutine(std::move(routine));
        Finish();
        return service.Requests().back().target;
    }

    // The event is captured by value, so the callback may outlive the caller's string.
    VoidDelegate Note(const QString& event) {
        return [this, event] { events.append(event); };
    }

    TestWebService service;
    QStringList events;
};

// Without a user id the address says 1. Blank searches add no segment, others keep their outer
// spaces. A percent sign is encoded itself, so the typed %25 travels as %2525. Two dots get a
// space behind them, as they would otherwise mean the parent folder.
TEST_F(RequestsTest, EachValueIsOneSegmentOfTheAddressAndAStrangerIsUserOne) {
    const QByteArray cacheBefore = Files::Read(Client().SocialMediaDataPath());
    const std::pair<QString, QByteArray> searches[] = {
        {"", "/preset/1/2"},
        {" \t", "/preset/1/2"},
        {" a/b?c#d+e ", "/preset/1/2/%20a%2Fb%3Fc%23d%2Be%20"},
        {"100%25 é-._~", "/preset/1/2/100%2525%20%C3%A9-._~"},
        {"..", "/preset/1/2/..%20"},
    };
    for (const auto& [search, target] : searches)
        EXPECT_EQ(TargetOf(Client().preset.GetServerData(search, 2, {})), target);
    EXPECT_EQ(TargetOf(Client().recording.GetServerData("x", 1000, {})), "/recording/1/1000/x");
    EXPECT_EQ(TargetOf(Client().affiliate.GetServerData({})), "/affiliate/1/English");
    // Compared before a user id is set: searching and listing must leave the cache file as it was.
    EXPECT_EQ(Files::Read(Client().SocialMediaDataPath()), cacheBefore);

    Client().SetGPGS_UserId("g:7");
    EXPECT_EQ(TargetOf(Client().affiliate.GetClicked("12")), "/affiliate/click/g%3A7/12");
}

// Page 2 of 60 kits holds the last 10. When the service has stopped, the failure callback runs
// instead and the kits already loaded stay, so Kit 60 is still the last.
TEST_F(RequestsTest, APageReachesItsCallerAndAFailureIsToldButNotLogged) {
    service.FillWithKits(60);
    const auto onPage = [this](const QString& page) {
        GameControl::instance->GenerateOnlinePreset(ReadPresetPage(page));
        events.append(QString::number(GameControl::instance->activePresets.size()));
    };
    TargetOf(Client().preset.GetServerData("", 2, onPage, Note("failed")));
    service.Stop();
    TargetOf(Client().preset.GetServerData("", 2, onPage, Note("failed")));
    EXPECT_EQ(events, QStringList({"10", "failed"}));
    EXPECT_EQ(GameControl::instance->activePresets.back()->name, "Kit 60");
}

// In the body a user without an id is an empty string, unlike the 1 used in addresses.
TEST_F(RequestsTest, ReportsNameTheUserAsTheIdReadsAndCompleteOnlyOnSuccess) {
    service.FillWithKits(1);
    const PSM_Preset& preset = Client().preset;
    const std::pair<QByteArray, VoidDelegate> reports[] = {
        {"/preset_download", [&] { preset.API_Download(1); }},
        {"/preset_update/add", [&] { preset.API_AddTotalDownload(1, Note("add")); }},
        {"/preset_update/min", [&] { preset.API_MinTotalDownload(1, Note("min")); }},
        {"/preset_update/remove", [&] { preset.API_RemoveTotalDownload(1, Note("remove")); }},
    };
    for (const auto& [path, report] : reports) {
        report();
        Finish();
        const HttpRequest request = service.Requests().back();
        EXPECT_EQ(request.method + ' ' + request.target + ' ' + request.contentType + ' ' + request.body,
                  "POST " + path + R"( application/json {"gpgs_id":"","preset_id":1})");
    }
    // The service has kit 1 only, so this report fails and its callback must not run.
    preset.API_AddTotalDownload(2, Note("unknown"));
    Finish();
    EXPECT_EQ(events, QStringList({"add", "min", "remove"}));
}

TEST_F(RequestsTest, ADownloadEitherAddsARecordingOrReportsItsFailure) {
    service.FillWithRecordings(3);
    // Takes the events out and leaves the list empty for the next call. The joined text would also
    // reveal both callbacks running, as "finished failed".
    const auto download = [this](int id) {
        Client().recording.API_Download(id, Note("finished"), Note("failed"));
        Finish();
        return std::exchange(events, {}).join(' ');
    };
    EXPECT_EQ(download(3), "finished");
    EXPECT_EQ(service.Requests().back().body, R"({"gpgs_id":"","recording_id":3})");
    ASSERT_EQ(Recordings().size(), 1);
    EXPECT_EQ(Recordings()[0]->name, "Recording 3");
    EXPECT_EQ(Recordings()[0]->TouchCount(), 5);

    // There are three recordings, so id 4 is refused by the service. That is a plain failure and
    // is not logged, whereas the unreadable answers with status 200 below log one error each.
    EXPECT_EQ(download(4), "failed");
    EXPECT_THAT(log.errors, testing::IsEmpty());
    for (const char* garbage : {"", "[]", "<html>", R"([{"preset":"!"}])"}) {
        service.Script("/recording_download", {200, garbage});
        EXPECT_EQ(download(3), "failed");
        EXPECT_EQ(log.TakeErrors().size(), 1) << garbage;
    }
    // Still the one from the first download; the garbage has added nothing.
    EXPECT_EQ(Recordings().size(), 1);
}

} // namespace
