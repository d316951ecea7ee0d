/*
 * Exercises the library of presets and recordings through Game(), started afresh for each test by
 * the fixture. Local changes are checked in memory or in the stored files, and online answers go
 * through the Read functions before Game() takes them over. The virtual clock is what makes the
 * expected keys, ids and stamps exact: it starts at 09:30:00 on 14 March 2025, and clashes within
 * that second are resolved by counting on. Log entries that a test provokes are collected with
 * log.TakeErrors().
 */
#include "platform/core/Clocks.h"
#include "platform/storage/Json.h"
#include "state/StaticData.h"
#include "support/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class StateLibraryTest : public StateTest {
protected:
    StateLibraryTest() { Start(); }

    static PresetPtr AddEmpty(const QString& name) { return Game().AddPreset(PresetV2(name, {})); }

    // A well-formed answer that tests spoil field by field. It holds three click times for two
    // positions, so that the surplus time 9 has to be dropped.
    static JsonOnlineRecordingDownload Download() {
        const auto pack = &StaticData::CompressString;
        return {42,
                "José",
                "Night Groove",
                "12.5",
                true,
                Game().NowPreset()->ExportToString(),
                pack("[1.0,2]"),
                pack("[-1.5,0]"),
                pack("[0.062,0.5,9]")};
    }
};

TEST_F(StateLibraryTest, ATakenKeyGivesWayToTheNextFreeSecond) {
    // The key is the clock's time as year, month, day, hour, minute and second.
    EXPECT_EQ(AddEmpty("a")->key, "20250314093000");
    EXPECT_EQ(AddEmpty("b")->key, "20250314093001");
    Game().DeletePreset("20250314093001");
    EXPECT_EQ(AddEmpty("c")->key, "20250314093002") << "the sync reports a deleted key";

    // An online key is kept while it is free. The second time "o7" is taken, so the preset gets a
    // clock key, again the next free one.
    PresetV2 online("online", {});
    online.key = "o7";
    EXPECT_EQ(Game().AddPreset(online)->key, "o7");
    EXPECT_EQ(Game().AddPreset(online)->key, "20250314093003");
}

TEST_F(StateLibraryTest, TheStampMakesAPresetCurrentWhateverTheClockSays) {
    const PresetList presets = Game().Presets();
    Game().MakeCurrent(*presets[3]);
    EXPECT_EQ(presets[3]->openedDate, "14-03-2025, 09:30:00");
    // Making the current preset current again uses up no second: presets[5] then gets 09:30:01,
    // not 09:30:02.
    Game().MakeCurrent(*presets[3]);
    Game().MakeCurrent(*presets[5]);
    EXPECT_EQ(presets[5]->openedDate, "14-03-2025, 09:30:01");
    EXPECT_EQ(Game().GetNowPresetIndex(), 5);

    // The clock now lies 24 years behind the stamps already given, yet the newly chosen preset
    // must still win.
    WallClock::SetVirtual({{2001, 1, 1}, {0, 0}, Qt::UTC});
    Game().MakeCurrent(*presets[8]);
    EXPECT_EQ(Game().GetNowPresetIndex(), 8);

    // As a device with the Buddhist calendar writes it.
    presets[0]->openedDate = "14-03-2568, 09:30:00";
    Game().MakeCurrent(*presets[9]);
    EXPECT_EQ(Game().GetNowPresetIndex(), 9);
}

TEST_F(StateLibraryTest, ADuplicateSharesThePiecesAndLeavesTheCurrentPresetUnlessItIsOpened) {
    const PresetPtr pop = Game().NowPreset();
    const PresetPtr copy = Game().AddPreset(PresetV2(*pop, "Copy", false));
    // The lists hold pointers, so equality here means the same piece objects and not equal copies.
    EXPECT_EQ(copy->Kits(), pop->Kits());
    Game().GenerateActivePreset();
    EXPECT_EQ(Game().NowPreset(), pop);
    // The current preset leads the list, then comes the newly added copy, then the older ones.
    EXPECT_THAT(std::span(Game().activePresets).first(3), ElementsAre(pop, copy, Game().Presets()[1]));

    Game().AddPreset(PresetV2(*pop, "Opened", true));
    EXPECT_EQ(Game().GetNowPresetName(), "Opened");
}

TEST_F(StateLibraryTest, ADeletedPresetStaysStoredButIsNeitherListedNorCurrent) {
    Game().DeletePreset(Game().GetNowPresetKey());
    const PresetPtr stored = StoredPlayerData().presets[0];
    // Deleting clears the flag and drops the pieces, but the entry remains and keeps its key
    // taken.
    EXPECT_FALSE(stored->is_active || stored->presetKits);
    EXPECT_EQ(stored->modifiedDate, "14-03-2025, 09:30:00");
    EXPECT_EQ(Game().GetNowPresetName(), "Rock Drum Set");
    // "-1" is the key reported when no preset is left, so passing it on to a deletion is an error
    // and not a no-op.
    EXPECT_THROW(Game().DeletePreset("-1"), std::out_of_range);

    Game().GenerateActivePreset();
    // Sixteen of the seventeen factory presets remain after the deletion above.
    EXPECT_THAT(Game().activePresets, SizeIs(16));
    // The loop walks activePresets itself, so it relies on DeletePreset leaving that list alone
    // until it is generated again.
    for (const PresetPtr& preset : Game().activePresets)
        Game().DeletePreset(preset->key);
    EXPECT_EQ(Game().GetNowPresetKey(), "-1");
}

TEST_F(StateLibraryTest, PresetsThatAnOldFileHoldsUnderOneKeyCanAllBeDeleted) {
    const PresetList presets = Game().Presets();
    presets[2]->key = presets[1]->key;
    Game().DeletePreset(presets[1]->key);
    EXPECT_TRUE(presets[2]->is_active);
    // The same key now has to skip the entry that is already inactive and reach the other one.
    Game().DeletePreset(presets[2]->key);
    EXPECT_FALSE(presets[1]->is_active || presets[2]->is_active);
}

TEST_F(StateLibraryTest, AnOnlinePageLosesOnlyItsUnreadableEntries) {
    const PresetKitList kits = Game().NowPreset()->Kits();
    const auto entryWith = [](const QString& pieces) {
        return Json::Write(JsonOnlinePresetV2{812, "Zoë", "Loud", StaticData::CompressString(pieces), 31});
    };
    const QString good = entryWith(Json::Write(kits));
    // Five bad entries and a good one: undecodable pieces, an id of the wrong type, a number in
    // place of an object, a null piece, and 5001 empty pieces.
    const QStringList page{R"({"preset":"AAAA"})",
                           R"({"id":[]})",
                           "7",
                           entryWith("[null]"),
                           entryWith('[' + QString("{},").repeated(5000) + "{}]"),
                           good};

    Game().GenerateOnlinePreset(ReadPresetPage('[' + page.join(',') + ']'));
    EXPECT_THAT(log.TakeErrors(), SizeIs(5));
    // An answer that is not a list is refused as a whole, even when it is a good entry by itself.
    EXPECT_THROW(ReadPresetPage(good), FormatError);
    EXPECT_THROW(ReadPresetPage("<html>"), FormatError);

    ASSERT_THAT(Game().activePresets, SizeIs(1));
    const PresetV2& preset = *Game().activePresets[0];
    // The id 812 gives the key "o812", with a letter in front that clock keys do not have.
    EXPECT_THAT((QStringList{preset.key, preset.name, preset.original_preset_id, preset.original_user_name}),
                ElementsAre("o812", "Loud", "812", "Zoë"));
    EXPECT_EQ(preset.counter, 31);
    EXPECT_EQ(*preset.Kits().at(12), *kits[12]);
}

TEST_F(StateLibraryTest, RecordingsGetDistinctIdsAndAreRenamedAndDeletedByIndex) {
    // All three are made within one second, so their ids are that second, the next and the one
    // after.
    for (int i = 0; i < 3; ++i)
        Game().recordData.AddDrumRecordData(std::make_shared<DrumRecordDataV2>(*Game().NowPreset()));
    Game().DeletePreset(Game().GetNowPresetKey());
    Game().RenameRecordData(2, "");
    Game().DeleteRecordData(0);
    // Two recordings are left, so index 2 is the first one past the end.
    EXPECT_THROW(Game().DeleteRecordData(2), std::out_of_range);
    EXPECT_THROW(Game().RenameRecordData(-1, "x"), std::out_of_range);

    const RecordingList stored = StoredRecordings();
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_EQ(stored[0]->name, "REC-20250314-0930");
    EXPECT_EQ(stored[1]->name, "");
    // The recording with the plain id was deleted, so the list now starts at the second one.
    EXPECT_EQ(stored[0]->id, StaticData::GetUnixTimeSeconds() + 1);
    EXPECT_EQ(stored[1]->id, stored[0]->id + 1);
    EXPECT_THAT(stored[0]->preset->Kits(), SizeIs(13)) << "it outlives the preset that it was played on";
}

TEST_F(StateLibraryTest, ADownloadReadsTheSameInEveryCulture) {
    for (const char* locale : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(locale));
        for (const char* length : {"12.5", "12,5"}) {
            auto download = Download();
            download.recording_length = length;
            Game().AddOnlineRecording(
                ReadRecordingDownload(Json::Write(std::vector{download, download}), 42));
            EXPECT_EQ(Game().recordData.drumRecordData.back()->time, 12.5f) << locale << ' ' << length;
        }
    }
    ASSERT_THAT(Game().recordData.drumRecordData, SizeIs(4));
    const DrumRecordDataV2& recording = *Game().recordData.drumRecordData[3];
    EXPECT_EQ(recording.id, StaticData::GetUnixTimeSeconds() + 3);
    EXPECT_EQ(recording.preset->name, "Pop Drum Set");
    EXPECT_THAT(recording.touchWorldY, ElementsAre(-1.5f, 0));
    EXPECT_THAT(recording.Copy().touchTime, ElementsAre(0.062f, 0.5f));
    EXPECT_EQ(recording.Copy().online_id, 42);
}

TEST_F(StateLibraryTest, AnUnreadableDownloadOrEntryOfRecordingsAddsNothing) {
    using Answer = JsonOnlineRecordingDownload;
    // Each pass spoils one field of an otherwise good download. The kind of exception is left
    // open, as only the refusal counts.
    for (const auto field :
         {&Answer::recording_length, &Answer::preset, &Answer::pos_x, &Answer::click_time}) {
        Answer download = Download();
        download.*field = StaticData::CompressString("nonsense");
        EXPECT_ANY_THROW(ReadRecordingDownload(Json::Write(std::vector{download}), 42));
    }
    EXPECT_THROW(ReadRecordingDownload("[]", 42), FormatError);
    // The same download is accepted with 42, so it is the id 0 that gets refused here.
    EXPECT_THROW(ReadRecordingDownload(Json::Write(std::vector{Download()}), 0), FormatError);
    EXPECT_THAT(Game().recordData.drumRecordData, SizeIs(0));

    // The unreadable first entry costs one log line. The second loads although it lacks members
    // and carries an unknown one.
    Game().GenerateOnlineRecording(ReadRecordingPage(R"(["five",{"id":3,"is_premium":true,"unknown":{}}])"));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THROW(ReadRecordingPage("{}"), FormatError);
    ASSERT_THAT(Game().onlineRecording, SizeIs(1));
    EXPECT_TRUE(Game().onlineRecording[0].is_premium);
}

} // namespace
