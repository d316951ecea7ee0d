/*
 * Plays out the cloud save across several devices and accounts: restoring, merging, failing steps,
 * and copies that are lost or damaged. A sync runs when a device starts, so a change made on one
 * device takes a further start there to reach the cloud and then a start of the other device to
 * arrive. The tests set `account.failing` or replace the cloud copy between starts, then look at
 * the presets, the number of syncs and the copy itself. A copy that can't be read must stay as it
 * is, because writing over it would destroy the user's only backup.
 */
#include "online/PulsaraPlayGames.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "support/SyncRig.h"

using namespace std::chrono_literals;
using testing::StartsWith;

namespace {

class CloudSaveJourney : public SyncTest {
protected:
    using Operation = TestAccount::Operation;

    LocalAccount::Stored Cloud() const { return account.Load(PulsaraPlayGames::savedGameFilename); }
    // Replaces the content alone and keeps the game's details, such as its played time.
    void SetCloud(const QByteArray& data) const { account.Store({Cloud().game, data}); }

    /// Device A has "From A" in the cloud, and device B has restored it.
    void ShareAKit() {
        Start("A");
        MakeKit("From A", "rock:snare");
        // The kit was made after the first start had synced, so it takes this one to upload it.
        Start("A");
        Start("B");
    }

    /// Edits the current preset's only piece.
    void SetAlt(int alt) {
        // Changes are ranked by their time, so a second passes to make this one later than
        // whatever was saved before it.
        Wait(1);
        Surface().ChangeDrumKitAlt(0, alt);
        Surface().SaveUpdatePreset();
    }
};

TEST_F(CloudSaveJourney, ASecondDeviceRestoresTheRecordAndKeepsWhatWasMadeOnItBefore) {
    Start("A");
    MakeKit("From A", "rock:snare");
    Control().SetMetronomeTempo(90);
    Control().SaveData();
    Start("A");
    EXPECT_THAT(Cloud().game.description.toStdString(), StartsWith("Saved at: 14-03-2025, 09:3"));

    // With the list failing, B can't restore yet, and what follows is made on a device that has
    // not seen the record.
    account.failing = Operation::list;
    Start("B");
    // Losing a piece makes this factory preset a changed one, which the restore has to keep.
    Kit("Pop Drum Set")->presetKits->pop_back();
    MakeKit("Thrown away", "jazz:kick");
    Surface().DeletePreset(Kit("Thrown away")->key);
    MakeKit("From B", "jazz:snare");

    account.failing = Operation::none;
    Start("B");
    EXPECT_EQ(Control().MetronomeTempo(), 90);
    EXPECT_FALSE(Control().GPGS_FirstLogin());
    QStringList names;
    for (const PresetPtr& preset : Control().Presets())
        names.append(preset->name);
    EXPECT_EQ(names.first(), "From A");
    // "From A" is at index 0 and the record's factory presets follow it, so what B adds starts at
    // 1 + installedCount.
    EXPECT_EQ(names.mid(1 + FactoryPresets::installedCount), QStringList({"Pop Drum Set", "From B"}))
        << "the factory preset that lost a piece is kept, the untouched ones are not";
    EXPECT_EQ(SampleAt(*this, {0, 0}), "jazz:snare A");
    // Each write adds an hour. A wrote twice, and B's restore adds none.
    EXPECT_EQ(Cloud().game.totalTimePlayed, 2h) << "a restore writes nothing back";
    EXPECT_EQ(service.Sql("SELECT * FROM presets").size(), 2);

    // B's next start uploads its own kit, and A's start then fetches it.
    Start("B");
    Start("A");
    EXPECT_TRUE(Kit("From B"));
}

TEST_F(CloudSaveJourney, TheLaterChangeWinsAndTheSurfaceFollowsOnlyWhenItMust) {
    ShareAKit();
    EXPECT_EQ(SampleAt(*this, {0, 0}), "rock:snare A");
    Start("A");
    SetAlt(2);
    Start("B");
    SetAlt(5);
    const int loads = Kit("From A")->counter;
    // A's alt of 2 reaches the cloud only now, although B's later alt of 5 was made in the
    // meantime. B then finds a copy that is newer in the cloud but older by its edit.
    Start("A");
    Start("B");
    EXPECT_EQ(Kit("From A")->Kits().at(0)->alt, 5) << "the older change in the cloud loses";
    EXPECT_EQ(Kit("From A")->counter, loads + 1) << "and the surface is loaded once";

    Start("A");
    EXPECT_EQ(Surface().GetPresetKitChilds().at(0)->alt, 5);
    // The deletion has to travel as well: B keeps the preset but inactive, and its surface moves
    // on to another kit.
    Surface().DeletePreset(Kit("From A")->key);
    Start("A");
    Start("B");
    EXPECT_FALSE(Kit("From A")->is_active);
    EXPECT_THAT(LivePieceIds(), testing::Contains("pop:snare"));
}

TEST_F(CloudSaveJourney, AStepThatFailsEndsTheChainUntilTheNextStart) {
    // With no copy in the cloud yet, a first login is stopped at the list, the open and the commit
    // in turn. After a good sync, the second loop stops a start at the open, the read and the
    // commit.
    for (const Operation step : {Operation::list, Operation::open, Operation::commit}) {
        account.failing = step;
        Start();
        EXPECT_TRUE(Control().GPGS_FirstLogin());
    }
    EXPECT_EQ(SyncCount(), 0);

    account.failing = Operation::none;
    Start();
    for (const Operation step : {Operation::open, Operation::read, Operation::commit}) {
        account.failing = step;
        Start();
    }
    EXPECT_EQ(SyncCount(), 1);
    // The one complete sync wrote one hour, and the failed starts added nothing to it.
    EXPECT_EQ(Cloud().game.totalTimePlayed, 1h);
}

TEST_F(CloudSaveJourney, ACopyThatIsGoneOrEmptyIsWrittenAgainAndTheSyncGoesOn) {
    Start();
    MakeKit("Mine", "rock:snare");
    const auto holdsMine = [this] {
        const PlayerDataV2 copy = Nrbf::Decode<PlayerDataV2>(Cloud().data);
        // Exactly one, so a kit that was written twice fails as well as one that was lost.
        return std::ranges::count(copy.presets, QString("Mine"), &PresetV2::name) == 1;
    };
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"removed", [this] { account.Delete({PulsaraPlayGames::savedGameFilename}); }},
        {"emptied", [this] { SetCloud({}); }},
    };
    for (const auto& [what, lose] : losses) {
        lose();
        const int syncs = SyncCount();
        Start();
        EXPECT_TRUE(holdsMine()) << what;
        EXPECT_EQ(SyncCount(), syncs + 1) << what;
        EXPECT_TRUE(Kit("Mine")->is_active) << what;
    }
    // The first copy had one hour. The removed one is replaced by a new copy with one hour again,
    // and the emptied one keeps its details and goes on to two. Without the fresh start it would
    // be three.
    EXPECT_EQ(Cloud().game.totalTimePlayed, 2h) << "a new copy starts its played time afresh";

    const QString firstUser = Control().GPGS_UserId();
    // From here on, a start signs in with this account. The device's own kits must go into the new
    // user's copy too.
    TestAccount other;
    Start();
    EXPECT_NE(LastSync().gpgs_id, firstUser);
    EXPECT_TRUE(
        Nrbf::Decode<PlayerDataV2>(other.Load(PulsaraPlayGames::savedGameFilename).data).presets.size() >
        FactoryPresets::installedCount);

    // On a first login, a list of other saved games is no copy either.
    other.Store({{"Another game"}, "not ours"});
    other.Delete({PulsaraPlayGames::savedGameFilename});
    Start("new");
    EXPECT_FALSE(Control().GPGS_FirstLogin());
    EXPECT_EQ(other.Load("Another game").data, "not ours");
    EXPECT_FALSE(other.Load(PulsaraPlayGames::savedGameFilename).data.isEmpty());
}

TEST_F(CloudSaveJourney, ACopyWithoutPresetsRestoresNothingAndOneWithABadDateIsNotWrittenOver) {
    PlayerDataV2 copy;
    SetCloud(Nrbf::Encode(copy));
    // A readable copy with no presets must not wipe the device. The factory presets stay, and the
    // sync counts as complete.
    Start();
    EXPECT_EQ(Control().Presets().size(), FactoryPresets::installedCount);
    EXPECT_EQ(SyncCount(), 1);

    copy.presets = {std::make_shared<PresetV2>(*Control().NowPreset())};
    // The date can't be parsed, so there is no telling which change is later. That costs one
    // error, and the sync ends before it writes.
    copy.presets[0]->modifiedDate = "yesterday";
    SetCloud(Nrbf::Encode(copy));
    Start();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Cloud().data, Nrbf::Encode(copy));
    EXPECT_EQ(SyncCount(), 1);
}

// Encodes under the class name of the real record but with 99 slots for `optionInt`, which makes a
// copy that is well formed and has the wrong size.
struct RecordWithFewSlots {
    std::array<int, 99> optionInt{};
    PlayerDataV2 rest;

    static constexpr const char* className = PlayerDataV2::className;
    static void Members(auto& self, auto&& visit) {
        // Visits the real record's members in their own order and swaps in the short array where
        // the name matches, so nothing else differs.
        PlayerDataV2::Members(self.rest, [&](std::string_view name, auto& member) {
            name == "optionInt" ? visit(name.data(), self.optionInt) : visit(name.data(), member);
        });
    }
};

// Carries the real class name with the option slots alone, so the presets are absent, not merely
// empty.
struct RecordWithoutPresets : OptionSlots {
    static constexpr const char* className = PlayerDataV2::className;
};

TEST_F(CloudSaveJourney, AnUnreadableCloudCopyCostsOneLineAndChangesNothing) {
    Start("known");
    RecordWithFewSlots fewSlots;
    // Gives the record ordinary presets, which leaves the slots as its one defect.
    fewSlots.rest.GenerateDefaultPhonePreset();
    // In turn: a copy cut off at the end, a sound record of another class, one with too few slots
    // and one without presets.
    const QByteArray copies[] = {Cloud().data.chopped(100), Nrbf::Encode(DrumRecordV2()),
                                 Nrbf::Encode(fewSlots), Nrbf::Encode(RecordWithoutPresets())};
    for (const QByteArray& copy : copies) {
        SetCloud(copy);
        // "known" has synced before, and "new" is still at its first login after every copy, so
        // both ways into the sync are covered.
        for (const QString device : {"known", "new"}) {
            Start(device);
            EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
            EXPECT_EQ(Control().Presets().size(), FactoryPresets::installedCount);
            EXPECT_EQ(Control().GPGS_FirstLogin(), device == "new");
        }
        EXPECT_EQ(Cloud().data, copy);
    }
    // The one sync is that of the first start, before the copies were damaged.
    EXPECT_EQ(SyncCount(), 1);
}

TEST_F(CloudSaveJourney, ACopyWhoseDataDoesNotDecodeIsUnreadableAndNeverWrittenOver) {
    Start("known");
    const QString path = account.PathOf(PulsaraPlayGames::savedGameFilename);
    QByteArray file = Files::Read(path);
    // Read leniently, the damage would be skipped and the copy taken for a good one.
    const qsizetype data = file.indexOf("\"data\"");
    ASSERT_GE(data, 0);
    // The key with its quotes is six characters, so the search from data + 7 begins past the colon
    // and finds the quote that opens the value. The damage goes in right behind it, and the file
    // around it stays well formed.
    file.insert(file.indexOf('"', data + 7) + 1, "!*");
    Files::Replace(path, file);
    for (const QString device : {"known", "new"}) {
        Start(device);
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1)) << device.toStdString();
        EXPECT_EQ(Files::Read(path), file) << device.toStdString();
    }
    EXPECT_EQ(SyncCount(), 1);
}

} // namespace
