/*
 * Starts the game over data folders in different states and checks what is loaded, written or set
 * aside. Start() may be called repeatedly on the same folder, which is how the tests imitate later
 * launches. StoredPlayerData() and StoredRecordings() give the content of the files, to be held
 * against what Game() has in memory. The last two tests move the wall clock and the main loop to
 * check the counters that depend on time.
 */
#include "state/FirstGeneration.h"
#include "state/GameControl.h"
#include "state/StaticData.h"
#include "support/Fixtures.h"
#include "support/StateTest.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

namespace {

using Fixtures::Describe;
using testing::ElementsAre;
using testing::SizeIs;

using StartUpTest = StateTest;

TEST_F(StartUpTest, AFirstStartWritesBothFilesWithTheFactoryPresetsAndALaterOneKeepsThem) {
    Start();
    const auto stored = StoredPlayerData();
    ASSERT_THAT(stored.presets, SizeIs(17));
    EXPECT_EQ(stored.presets.back()->name, "Medieval Drum Set");
    EXPECT_EQ(stored.presets.back()->key, "20250314092926");
    EXPECT_EQ(stored.time, "14-03-2025, 09:30:00");
    EXPECT_THAT(StoredRecordings(), SizeIs(0));
    EXPECT_EQ(Game().GetNowPresetName(), "Pop Drum Set");
    // The install time counts minutes. The player id opens with the same moment in seconds,
    // 3786330 * 60 = 227179800, followed by five digits.
    EXPECT_EQ(Game().InstalledTime(), 3786330);
    const QString id = Game().PlayerId();
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("227179800-[0-9]{5}"));

    Game().SetIsTutorialShowOnStart(false);
    Game().SaveData();
    Start();
    EXPECT_EQ(Game().PlayerId(), id);
    EXPECT_FALSE(Game().IsTutorialShowOnStart());
    // The slot holds the negated setting, so switching the tutorial off stores true.
    EXPECT_TRUE(StoredPlayerData().optionBool[13]);
    EXPECT_EQ(Describe(*Game().Presets()[0]), Describe(*stored.presets[0]));
    EXPECT_EQ(StoredPlayerData().layout, KitLayout());

    const GameControl* first = &Game();
    // A second control may neither take over the shared instance nor load presets of its own.
    const auto* second = Component::Create<GameControl>(Stage::instance->Canvas());
    EXPECT_EQ(GameControl::instance, first);
    EXPECT_THAT(second->playerData.presets, SizeIs(0));
}

TEST_F(StartUpTest, TheShapeOfTheScreenChoosesTheLayout) {
    // At a height of 500 the limit lies at a ratio of 1.4: a width of 700 still gets the tablet
    // layout and 701 the phone layout.
    for (const auto& [width, layout] :
         {std::pair{700, FactoryPresets::tabletLayout}, {701, FactoryPresets::phoneLayout}}) {
        // Presets in an existing file would be kept whatever the screen, so the file has to go
        // before each start.
        QFile::remove(PathOf("playerInfoV2.dat"));
        Start({width, 500});
        EXPECT_EQ(Game().NowPreset()->Kits()[0]->posX, layout[0].posX) << width;
    }
}

TEST_F(StartUpTest, FirstGenerationFilesAreConvertedOnceAndLeftInPlace) {
    Fixtures::Install("v1/playerInfo");
    Fixtures::Install("v1/recordInfo");
    Start();

    const auto old = Fixtures::Load<PlayerData>("v1/playerInfo");
    const auto player = StoredPlayerData();
    EXPECT_EQ(player.optionString, old.optionString);
    EXPECT_EQ(player.optionFloat, old.optionFloat);
    ASSERT_THAT(player.presets, SizeIs(2));
    const PresetV2& preset = *player.presets[1];
    EXPECT_EQ(preset.name, "Pieni rumpusetti ä");
    // The key is made from the old time stamp: 02-12-2019, 19:48:49 becomes 20191202194849.
    EXPECT_EQ(preset.key, "20191202194849");
    EXPECT_EQ(preset.openedDate, "02-12-2019, 19:48:49");
    ASSERT_THAT(preset.Kits(), SizeIs(3));
    EXPECT_EQ(*preset.Kits()[2], *old.presets[1]->presetKits[2]);

    const auto oldRecording = Fixtures::Load<DrumRecord>("v1/recordInfo").drumRecordData[1];
    const auto recording = StoredRecordings().at(1);
    EXPECT_EQ(Describe(*recording->preset), Describe(preset));
    EXPECT_EQ(
        std::tie(recording->id, recording->time, recording->touchWorldY, recording->touchTime),
        std::tie(oldRecording->id, oldRecording->time, oldRecording->touchWorldY, oldRecording->touchTime));
    EXPECT_EQ(recording->online_id, -1);
    // An old recording has no online user; the conversion must give an empty text and not a null
    // one.
    EXPECT_FALSE(recording->online_user_name.isNull());

    // A second conversion would bring the deleted recording back, so one entry after the restart
    // shows that the old file was not read again.
    Game().DeleteRecordData(0);
    Start();
    EXPECT_THAT(Game().recordData.drumRecordData, SizeIs(1));
    EXPECT_EQ(Files::Read(PathOf("recordInfo.dat")), Fixtures::Bytes("v1/recordInfo"));
}

TEST_F(StartUpTest, ADamagedFileIsSetAsideAndTheOtherIsUntouched) {
    Fixtures::Install("v2/recordInfoV2");
    const QByteArray cutShort = Fixtures::Bytes("v2/playerInfoV2").first(3000);
    const QByteArray wrongRoot = Fixtures::Bytes("v2/recordInfoV2");
    // The first file ends too early; the second is sound but holds the wrong root class. Either is
    // replaced by the factory presets at the cost of one error.
    for (const QByteArray& damaged : {cutShort, wrongRoot}) {
        Files::Replace(PathOf("playerInfoV2.dat"), damaged);
        Start();
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
        EXPECT_THAT(StoredPlayerData().presets, SizeIs(17));
    }
    EXPECT_EQ(Files::Read(PathOf("playerInfoV2.dat.damaged")), cutShort);
    // The second damaged file gets a number, so the one set aside earlier is not overwritten.
    EXPECT_EQ(Files::Read(PathOf("playerInfoV2.dat.2.damaged")), wrongRoot);
    EXPECT_EQ(Describe(Game().recordData), Fixtures::Expected("v2/recordInfoV2"));
}

TEST_F(StartUpTest, AnOldFileThatCannotBeConvertedIsSetAsideToo) {
    auto old = Fixtures::Load<PlayerData>("v1/playerInfo");
    // The file decodes without error and fails only in the conversion, which cannot read this as a
    // date.
    old.presets[0]->time = "yesterday";
    Files::Replace(PathOf("playerInfo.dat"), Nrbf::Encode(old));
    Start();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_TRUE(QFile::exists(PathOf("playerInfo.dat.damaged")));
    EXPECT_THAT(Game().Presets(), SizeIs(17));
}

TEST_F(StartUpTest, ASaveOnAFullDiskLeavesTheOldFilesWhole) {
    Fixtures::Install("v2/recordInfoV2");
    Start();
    const QStringList files = QDir(DataFolder()).entryList();
    {
        // The player file is larger than Qt's write buffer, the record file smaller.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Files may not grow beyond 1000 bytes. Only the soft limit is lowered: an ordinary
        // process could not raise the hard one again.
        const rlimit full{1000, usual.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the save can handle, so it has to be set before the limit.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, usualHandler);
        });
        Game().RenameRecordData(0, "lost");
        // The saves must finish while the limit still holds, or they could succeed after it is
        // lifted.
        AwaitSaves();
    }
    // The limit may have struck a console that is redirected into a file.
    std::clearerr(stderr);
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    EXPECT_THAT(StoredPlayerData().presets, SizeIs(17));
    EXPECT_EQ(StoredRecordings().at(0)->name, "REC-20240315-1405");
    // The same listing as before means that no half-written file is left behind.
    EXPECT_EQ(QDir(DataFolder()).entryList(), files);
}

TEST_F(StartUpTest, WhatAKilledSaveLeftIsClearedAwayButNotTheUsersOwnCopy) {
    // The first two endings are leftovers of a save and must go; ".backup" belongs to the user and
    // must stay.
    for (const char* suffix : {".saving", ".saving.aBcDeF", ".backup"})
        Files::Replace(DataFolder() + "/playerInfoV2.dat" + suffix, "half a file");
    Start();
    EXPECT_THAT(QDir(DataFolder()).entryList({"playerInfo*"}),
                ElementsAre("playerInfoV2.dat", "playerInfoV2.dat.backup"));
}

TEST_F(StartUpTest, OpenDaysCountStartsThatLieADayApart) {
    const QDateTime first = wallClock;
    std::vector<int> days;
    // Minutes after the first start, not after the previous one. 1439 is a minute short of a day,
    // and -5000 is a clock set back, which must neither count nor disturb the day reached.
    for (const int minutes : {0, 1439, 1440, -5000, 2880, 9000}) {
        Quit();
        wallClock = first.addSecs(60 * minutes);
        Start();
        days.push_back(Game().OpenDay1() + Game().OpenDay2() + Game().OpenDay3());
    }
    EXPECT_THAT(days, ElementsAre(1, 1, 2, 2, 3, 3));
    // The start at 9000 no longer moves the time, since all three days were already reached at
    // 2880.
    EXPECT_EQ(Game().LastOpenTime(), Game().InstalledTime() + 2880);

    Game().ClearAppOpenCounter();
    Game().AppOpenCounter();
    EXPECT_FALSE(Game().OpenDay2());
    // Six starts and the call above make seven: the total survives the clearing, while the rate
    // counter starts again from one.
    EXPECT_EQ(Game().AppOpenCount(), 7);
    EXPECT_EQ(Game().RateReviewAppOpenCounter(), 1);
}

TEST_F(StartUpTest, TheRatePromptIsDueOnEveryThirdReturnFromTheNinthAndThenRestsAnHour) {
    Start();
    const auto dueAt = [&](int returns) {
        // Sets the count directly and then asks, so each case depends on the number given and the
        // time passed.
        Game().SetPlayScreenReturnCount(returns);
        return Game().IsShowPanelRate();
    };
    MainLoop::instance->Advance(2600);
    // The count fits but too little time has passed; two more seconds make the same count due
    // below.
    EXPECT_FALSE(dueAt(9));
    MainLoop::instance->Advance(2);
    // With the time reached, the count alone refuses: 6 is a multiple of three but below nine,
    // while 7 and 10 are no multiples.
    EXPECT_FALSE(dueAt(6) || dueAt(7) || dueAt(10));
    EXPECT_TRUE(dueAt(9));
    // Only the request that was due is counted and saved; the refused ones before it left no
    // trace.
    EXPECT_EQ(StoredPlayerData().optionInt[14], 1);

    Game().SetRateTime();
    // One second short of the hour, and the next step goes one second past it.
    MainLoop::instance->Advance(3599);
    EXPECT_FALSE(dueAt(12));
    MainLoop::instance->Advance(2);
    EXPECT_TRUE(dueAt(12));
    Game().SetPanelRateAnswered(true);
    EXPECT_FALSE(dueAt(12));
}

} // namespace
