/*
 * Checks what a start of the app uploads: new and changed kits and recordings, renames, and the
 * keys of what was deleted. The tests change the library, start again, and compare both the
 * request and the rows in the service's database. Once an upload has succeeded, the next start
 * must send empty lists; after a failed one, everything has to go again. The library may change
 * while an upload is being packed or is under way, and such changes belong to the next one.
 */
#include "platform/device/Device.h"
#include "platform/storage/Json.h"
#include "state/StaticData.h"
#include "support/SyncRig.h"

using namespace std::chrono_literals;

namespace {

class LibrarySyncJourney : public SyncTest {
protected:
    /// Records one touch in the middle of the screen.
    DrumRecordDataV2& Record(const QString& name) {
        Surface().StartRecording();
        // The two waits give the numbers expected in the upload: a touch at 0.5 s in a take of 1.5
        // s.
        Wait(0.5);
        TapAt({0, 0});
        Wait(1);
        Surface().StopRecording();
        Surface().StopRecordingSaveData();
        const RecordingList& stored = Control().recordData.drumRecordData;
        Control().RenameRecordData(static_cast<int>(stored.size()) - 1, name);
        // Refers to the stored take itself, so that a test can set fields such as online_id on it.
        return *stored.back();
    }

    // UNION ALL keeps duplicates, so an item stored twice would show up here twice.
    std::string Shared() {
        return service.Sql("SELECT name FROM presets UNION ALL SELECT name FROM recordings").dump();
    }
};

TEST_F(LibrarySyncJourney, WhatTheUserMakesRenamesAndDeletesReachesTheServiceOnce) {
    Start();
    EXPECT_EQ(LastLists(), nothing) << "factory presets stay at home";
    MakeKit("Größe \"1\"", "rock:snare");
    const QString key = Kit("Größe \"1\"")->key;
    // Copied, because the id is still needed after the stored take has been deleted.
    const DrumRecordDataV2 solo = Record("Solo");
    // Setting online_id, whether to 5 or to -1, keeps a take out of the upload: only Solo is in
    // the expected body.
    Record("Downloaded").online_id = 5;
    Record("Converted").online_id = -1;
    // The ids were set directly on the takes, so they are saved explicitly before the restart.
    Control().SaveData();

    Start();
    const auto pack = &StaticData::CompressString;
    const QString pieces =
        R"([{"name":"rock:snare","volume":1.0,"pitch":0.0,"pan":0.0,"posX":0.0,"posY":0.0,)"
        R"("scale":1.0,"rotate":0.0,"order":0,"alt":0,"mute":0}])";
    // The lists travel as strings that hold JSON themselves, so their quotes are escaped twice: a
    // quote in the kit's name becomes \" in the inner text and \\\" in the body. Pieces and touch
    // data are also packed with CompressString() before they go in.
    const QString expected =
        R"({"gpgs_id":")" + Control().GPGS_UserId() +
        R"(","gpgs_display_name":"Drummer","gpgs_image_url":"",)" + R"("device_identifier":")" +
        Device::UniqueIdentifier() + R"(","device_name":")" + Device::Name() + R"(","device_model":")" +
        Device::Model() + R"(","device_operating_system":")" + Device::OperatingSystem() +
        R"(","device_language":"English","presets":"[{\"key\":\")" + key +
        R"(\",\"name\":\"Größe \\\"1\\\"\",\"preset\":\")" + pack(pieces) +
        R"(\"}]","delete_presets":"[]",)" + R"("recording":"[{\"id\":\")" + QString::number(solo.id) +
        R"(\",\"name\":\"Solo\",\"time\":\"1.5\",\"preset\":\")" + solo.preset->ExportToString() +
        R"(\",\"touchWorldX\":\")" + pack("[0.007]") + R"(\",\"touchWorldY\":\")" + pack("[-0.007]") +
        R"(\",\"touchTime\":\")" + pack("[0.5]") +
        R"(\"}]","delete_recording":"[]","rename_recording":"[]"})";
    EXPECT_EQ(QString(service.Requests().back().body), expected);
    EXPECT_EQ(Shared(), R"([{"name":"Größe \"1\""},{"name":"Solo"}])");

    Start();
    EXPECT_EQ(LastLists(), nothing);
    Control().RenameRecordData(0, "Encore");
    // The changed kit is sent again under its old key, so its row must be updated, with "alt"
    // going from 0 to 3, and no second row may appear.
    Surface().ChangeDrumKitAlt(0, 3);
    Surface().SaveUpdatePreset();

    Start();
    EXPECT_EQ(LastSync().rename_recording,
              R"([{"id":")" + QString::number(solo.id) + R"(","name":"Encore"}])");
    // A rename travels in a list of its own, without the recording being uploaded again.
    EXPECT_EQ(LastSync().recording, "[]");
    EXPECT_EQ(Shared(), R"([{"name":"Größe \"1\""},{"name":"Encore"}])");
    EXPECT_EQ(service.Sql("SELECT preset FROM presets")[0]["preset"],
              pack(QString(pieces).replace(R"("alt":0)", R"("alt":3)")).toStdString());
    Start();
    EXPECT_EQ(LastLists(), nothing);
    Surface().DeletePreset(key);
    Control().DeleteRecordData(0);

    Start();
    // LastLists() joins five lists: presets, deleted presets, recordings, deleted recordings and
    // renames. Here only the second and the fourth are filled.
    EXPECT_EQ(LastLists(), QStringLiteral(R"([]["%1"][]["%2"][])").arg(key).arg(solo.id));
    EXPECT_EQ(Shared(), "[]");
    Start();
    EXPECT_EQ(LastLists(), nothing);
    EXPECT_EQ(Control().socialMedia->GPGS_LoginCounter(), SyncCount());
}

TEST_F(LibrarySyncJourney, WhileTheServiceFailsTheKitPlaysOnAndTheNextStartSendsEverything) {
    // A short limit, so that the case that holds the answer fails soon; the default returns before
    // the last start.
    httpLimits.stall = 200ms;
    Start();
    MakeKit("Mine", "rock:snare");
    Record("Solo");

    const std::pair<const char*, VoidDelegate> failures[] = {
        {"down", [] { BuildSettings::Current().baseAddress = "http://127.0.0.1:1"; }},
        {"answering 500",
         [this] {
             service.Script("", {500, "[]"});
         }},
        {"answering garbage",
         [this] {
             // 7 is no valid HTTP status, and the body is not valid UTF-8.
             service.Script("", {7, "\xff\xfe"});
         }},
        {"sending it on as a GET",
         [this] {
             // Clients commonly follow a 302 with a GET that no longer carries the body. The 200
             // at the end of that way must not count as a delivery.
             service.Script("/user/v2", {302, "", {{"Location", "/elsewhere"}}});
             service.Script("/elsewhere", {200});
         }},
        {"answering 304",
         [this] {
             // Drops the redirect of the case before, which would otherwise still be set for
             // /user/v2.
             service.ClearScripts();
             service.Script("", {304});
         }},
        {"slow", [this] { service.Script("", {}), service.Hold(); }},
    };
    for (const auto& [what, fail] : failures) {
        fail();
        StartInAHurry();
        // The kit is tried before the requests are awaited, so playing must not depend on how the
        // upload ends.
        EXPECT_EQ(SampleAt(*this, {0, 0}), "rock:snare A") << what;
        AwaitRequests();
        EXPECT_TRUE(Cache().presets.empty() && Cache().recording.empty()) << what;
        // Undoes the first case, which points the app at an address where the service is not
        // found.
        BuildSettings::Current().baseAddress = service.Address();
    }

    service.Release();
    service.ClearScripts();
    httpLimits = {};
    Start();
    EXPECT_TRUE(LastSync().presets.contains("Mine") && LastSync().recording.contains("Solo"));
    EXPECT_EQ(Shared(), R"([{"name":"Mine"},{"name":"Solo"}])");
}

TEST_F(LibrarySyncJourney, WhatChangesDuringTheUploadGoesWithTheNextOne) {
    Start();
    Record("Solo");
    // Keeps the upload unanswered while the take is renamed. Success must then be credited to the
    // old name only, or "Encore" would never be sent.
    service.Hold();
    StartInAHurry();
    Control().RenameRecordData(0, "Encore");
    service.Release();
    AwaitRequests();
    EXPECT_EQ(Shared(), R"([{"name":"Solo"}])");
    Start();
    EXPECT_EQ(Shared(), R"([{"name":"Encore"}])");
}

TEST_F(LibrarySyncJourney, ABacklogIsPackedOverManyFramesAsItStoodWhenTheSyncBegan) {
    Start();
    const DrumRecordDataV2 solo = Record("Solo");
    LibraryChanges expected{.recordings = {JsonRecord::Of(solo)}};
    for (int number = 0; number < 20; ++number) {
        const PresetPtr kit = Control().AddPreset({*Control().NowPreset(), QString::number(number), false});
        const auto take = std::make_shared<DrumRecordDataV2>(solo);
        Control().recordData.AddDrumRecordData(take);
        expected.presets.push_back(JsonPresetV2::Of(*kit));
        // The expected entries are written now, before the sync begins, and so keep the state that
        // later changes must not touch.
        expected.recordings.push_back(JsonRecord::Of(*take));
    }

    Control().socialMedia->API_UpsertUserPresets(Control().GPGS_UserId(), "Drummer", "");
    // Nothing is pending right after the call, since the packing has yet to run over the coming
    // frames.
    EXPECT_EQ(HttpClient::instance->PendingCount(), 0);
    // Each of these hits something in the backlog: the last kit, the last of the 21 takes (index
    // 20) and the first. The upload must still show them as they were, with the deletion and
    // rename lists empty.
    Surface().DeletePreset(expected.presets.back().key);
    Control().RenameRecordData(20, "Encore");
    Control().DeleteRecordData(0);
    WaitUntil([] { return !Cache().presets.empty(); });
    EXPECT_EQ(LastLists(), Json::Write(expected.presets) + "[]" + Json::Write(expected.recordings) + "[][]");
}

} // namespace
