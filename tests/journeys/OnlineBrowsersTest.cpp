/*
 * Finds kits and recordings in the online browsers, downloads them and checks that they play and
 * remain after a restart. SetUp() fills the service with 500 of each before the app is launched,
 * so that paging and searching have something to work on. The last test makes a kit and a take on
 * one device, then downloads them on another under a new account and compares the sounds of both.
 */
#include "platform/storage/Files.h"
#include "support/BrowserRig.h"
#include "support/Play.h"
#include "support/Stock.h"
#include "support/TestAccount.h"

namespace {

using testing::ElementsAre;

/// Times travel in whole milliseconds, so a hit may come a frame sooner or later.
void ExpectSame(const Sound& here, const Sound& there) {
    // Both sounds need at least one onset, since the first is taken unasked.
    const double onset = here.Onsets().at(0);
    const double onsetThere = there.Onsets().at(0);
    EXPECT_NEAR(onset, onsetThere, 1.5 * Rig::frameSeconds);
    // Each slice starts at its own onset, so a shift by a frame does not lower the likeness.
    EXPECT_GT(here.Slice(onset, onset + 0.2).Likeness(there.Slice(onsetThere, onsetThere + 0.2)), 0.99);
    // Four windows of 0.3 s run from 0.15 s to 1.35 s. Comparing the level of each channel to
    // within 5 % also reveals a lost pan.
    for (const double from : {0.15, 0.45, 0.75, 1.05}) {
        for (const auto channel : {Sound::Channel::left, Sound::Channel::right}) {
            const double level = there.Slice(from, from + 0.3).Rms(channel);
            EXPECT_NEAR(here.Slice(from, from + 0.3).Rms(channel), level, 0.05 * level) << from;
        }
    }
}

class OnlineBrowsersJourney : public BrowserTest {
protected:
    static constexpr int shared = 500;
    /// Small, since most of the time would go into drawing.
    static constexpr QSize window{480, 270};

    void SetUp() override {
        service.FillWithKits(shared);
        service.FillWithRecordings(shared);
    }

    /// Pages to the last entry, then finds the one that is renamed here in three ways.
    void BrowseAndSearch(const Browser& browser, const char* rename) {
        const QString name = "Ночь AC/DC 夜";
        Launch(window);
        Open(browser);
        // The first 50 entries come with the opening, so the tenth scroll asks for an eleventh
        // page, past the 500 entries.
        for (int listed = 50; listed <= shared; listed += 50) {
            ScrollToEnd();
            ExpectOwnItemsInView(browser.shape, shared, std::bind_front(&Browser::NameOf, browser));
        }
        EXPECT_EQ(Names().last(), browser.NameOf(shared - 1));
        EXPECT_EQ(service.Requests(browser.path).size(), 11u) << "each page once, and an empty one";

        Search(browser.noun + "49");
        // Names end in numbers up to 499, so the search meets 49 itself and 490 to 499, eleven in
        // all.
        EXPECT_EQ(Names().size(), 11);
        // The case-folded name is written along with the name, since lower-case searches such as
        // "c/d" have to find "AC/DC".
        service.Sql(rename, {name.toStdString(), name.toCaseFolded().toStdString()});
        for (const char* search : {"c/d", "ночь a", "夜"}) {
            Search(search);
            EXPECT_THAT(Names(), ElementsAre(name)) << search;
        }
    }

    QString FirstDownloads() const { return Get<Label>("downloads", Cells().first()).Text(); }

    Sound Replay(double seconds) {
        // Listening follows straight on the release, so times in the sound count from the start of
        // the replay.
        Press(0, PointOf(Get("playPause")));
        Release(0);
        return Listen(seconds);
    }

    // The finger stays down for the whole 1.5 s, which covers the last window ExpectSame()
    // compares.
    Sound Strike(QVector2D point) {
        Press(0, point);
        Sound sound = Listen(1.5);
        Release(0);
        return sound;
    }

    // Gives each device a data folder of its own, changed only after the app has quit. Starting on
    // "A" a second time must find what the first start stored there, and waiting for the requests
    // lets its upload finish.
    void StartOn(const QString& device) {
        Quit();
        Files::SetDataFolder(DataFolder() + '/' + device);
        Launch(window);
        AwaitRequests();
    }
};

TEST_F(OnlineBrowsersJourney, AKitIsFoundLoadedPlayedAndKept) {
    BrowseAndSearch(kits, "UPDATE presets SET name = ?, folded_name = ? WHERE id = 2");
    const QString name = Names().first();
    Tap("load");
    EXPECT_EQ(SampleAt(*this, Stock::SnarePoint()), "rock:snare A");
    // The download has to be counted by the service before the restart, as the browser is then
    // expected to show it.
    AwaitRequests();

    Launch(window);
    EXPECT_EQ(Control().GetNowPresetName(), name);
    Open(kits);
    EXPECT_EQ(Names().first(), name);
    EXPECT_EQ(FirstDownloads(), "1");
}

TEST_F(OnlineBrowsersJourney, ARecordingIsFoundDownloadedHeardAndKept) {
    BrowseAndSearch(recordings, "UPDATE recordings SET name = ?, folded_name = ? WHERE id = 9");
    const QString name = Names().first();
    Tap("load");
    AwaitRequests();
    ASSERT_EQ(Host().NowPanel(), State::record_play);
    const Sound replay = Replay(2);
    EXPECT_NEAR(replay.Onsets().at(0), 0.5, 0.03);
    // Each hit must be more than twice as loud as the moment before it: for 1.0, the slice 1.0 to
    // 1.1 is held against 0.88 to 0.98.
    for (const double hit : {0.5, 1.0, 1.5})
        EXPECT_GT(replay.Slice(hit, hit + 0.1).Rms(), 2 * replay.Slice(hit - 0.12, hit - 0.02).Rms());
    Back();

    Launch(window);
    EXPECT_EQ(Control().recordData.drumRecordData.at(0)->name, name);
    Open(recordings);
    EXPECT_EQ(Names().first(), name);
    EXPECT_EQ(FirstDownloads(), "(1)");
}

TEST_F(OnlineBrowsersJourney, WhatOneDeviceUploadsAnotherFindsAndItSoundsTheSame) {
    const QVector2D snare(-3, 0);
    const QVector2D kick(3, -1);
    // Held in an optional so that the account can be ended halfway, before device B starts.
    std::optional<TestAccount> account(std::in_place);
    StartOn("A");
    PresetKitV2 tuned = KitAt("jazz:snare", snare);
    // None of the three is at its neutral value, so that one lost on the way would change the
    // sound.
    tuned.volume = 0.6f;
    tuned.pitch = 0.3f;
    tuned.pan = -0.5f;
    OpenPresetOf(*this, {tuned, KitAt("metal:kick", kick)});
    DrumManager::instance->StartRecording();
    for (const QVector2D point : {snare, kick, kick, snare}) {
        Wait(0.3);
        TapAt(point);
    }
    DrumManager::instance->StopRecording();
    DrumManager::instance->StopRecordingSaveData();
    Control().RenameRecordData(0, "My groove");

    // Restarting uploads the kit and the take, and the sounds used for comparison then come from
    // what was stored.
    StartOn("A");
    const Sound hit = Strike(snare);
    OpenMenu();
    Tap("menuRecordings");
    Tap("load");
    const Sound groove = Replay(2);

    Quit();
    account.reset();
    StartOn("B");
    Open(kits);
    Search("test kit");
    Tap("load");
    ExpectSame(Strike(snare), hit);
    Open(recordings);
    Search("groove");
    Tap("load");
    AwaitRequests();
    ExpectSame(Replay(2), groove);
}

} // namespace
