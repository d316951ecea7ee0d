/*
 * Gives the client oversized, malformed or overlong answers and checks that it refuses or trims
 * them with little memory and few log lines. The fixture fills the service, launches the app and
 * opens a preset with one snare, whose sound later shows that a refused answer left the loaded kit
 * alone. Some tests script the raw answer of a path, others put hostile rows into the service's
 * database and load them through the browsers. Where stored or uploaded data matters, the app is
 * launched a second time, because its sync at launch sends the library.
 */
#include "online/PulsaraSocialMedia.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PackedText.h"
#include "state/Names.h"
#include "support/BrowserRig.h"
#include "support/PeakMemory.h"
#include "support/Play.h"
#include "support/TestAccount.h"

#include <QFileInfo>

namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// Decimal, whereas `largest` is built from binary units and comes to 33,553,408 bytes.
constexpr qint64 megabyte = 1'000'000;
/// What the answer may add to the memory of the process, the transfer included.
constexpr qint64 mostGrowth = PeakMemory::AllowingForTheSanitizer(150 * megabyte);
/// Just within what the client receives.
constexpr qsizetype largest = qsizetype{32} * 1024 * 1024 - 1024;

QByteArray FlatObjects(qsizetype bytes) {
    // The length is 3 * (bytes / 3) + 1. For 10 bytes this gives [{},{},{}], exactly 10; a
    // multiple of 3 comes out one byte longer than asked.
    return '[' + QByteArray("{},").repeated(bytes / 3 - 1) + "{}]";
}

QByteArray OneString(qsizetype bytes) {
    // The 4 bytes taken off are the two brackets and the two quotes, so the result has exactly the
    // length asked for, which must be at least 4.
    return "[\"" + QByteArray(bytes - 4, 'a') + "\"]";
}

qint64 FileSize(const QString& name) {
    // QFileInfo gives 0 for a file that does not exist.
    return QFileInfo(Files::DataFolder() + '/' + name).size();
}

class HostileAnswersTest : public BrowserTest {
protected:
    void SetUp() override {
        service.FillWithKits(3);
        service.FillWithRecordings(3);
        LaunchToPlay(*this);
        OpenPresetOf(*this, {KitAt("jazz:snare", {0, 0})});
    }

    // Goes back until no panel is open, since the browser or a menu may still cover the drums,
    // then samples the spot where SetUp placed the snare.
    void ExpectTheKitPlays() {
        while (Host().NowPanel() != State::none)
            Back();
        Settle();
        EXPECT_EQ(SampleAt(*this, {0, 0}), "jazz:snare A");
    }

    static const RecordingList& Stored() { return Control().recordData.drumRecordData; }

    /// Leaves the service with one kit, "long", that a stranger shared, and starts the app signed in, which
    /// shares this library too. Gives the size of the player file then.
    qint64 ShareOnlyAStrangersKit(const QString& name, const QString& user, const QString& packed) {
        // Clears the kits that SetUp put there, so the stranger's kit is the only one in the list.
        service.Sql("DELETE FROM presets");
        service.Upload({.presets = {{"long", name, packed}}}, user);
        // The account must exist before the launch for the app to start signed in.
        account.emplace();
        LaunchToPlay(*this);
        AwaitRequests();
        // What the sync of this library has just shared.
        service.Sql("DELETE FROM presets WHERE key <> 'long'");
        // Measured after the sync and before the stranger's kit is loaded, so tests can tell how
        // much that kit adds to the file.
        return FileSize("playerInfoV2.dat");
    }

    // Empty until a test needs to be signed in; the other tests run without an account.
    std::optional<TestAccount> account;
};

TEST_F(HostileAnswersTest, APageOfBracketsOrOfFloodsIsRefusedWithOneLineAndLittleMemory) {
    const std::pair<const char*, QByteArray> answers[] = {
        {"brackets", QByteArray(largest, '[')},
        {"objects", FlatObjects(largest)},
        {"string", OneString(largest)},
        // Within the length of a recording page.
        {"shallow brackets", QByteArray(100'000, '[')},
    };
    for (const Browser* browser : {&kits, &recordings}) {
        for (const auto& [what, answer] : answers) {
            service.Script(browser->path.chopped(2), {200, answer});
            // Created after the answers are built, so their own bytes do not count as growth.
            const PeakMemory memory;
            Open(*browser);
            EXPECT_LT(memory.Growth(), mostGrowth) << browser->noun.toStdString() << what;
            EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::failed) << what;
            // One line per refused page, however many elements it holds; a line for each bad
            // element would flood the log.
            EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << what;
            Back();
        }
    }
    ExpectTheKitPlays();
}

TEST_F(HostileAnswersTest, EveryHostilePageCostsLittleMemoryAndFailsAlone) {
    // qCompress puts a 4-byte length before the zlib stream. Dropping it leaves what the deflate
    // encoding of HTTP expects: a small body that unpacks to 64 MiB, about twice `largest`.
    const QByteArray bomb = qCompress(QByteArray(64 * 1024 * 1024, '[')).mid(4);
    // Fillers are shortened by the bytes around them to stay near the limit. The marked body has a
    // 3-byte UTF-8 mark and two brackets, so `largest - 5` blanks bring it to exactly `largest`.
    const struct {
        const char* what;
        HttpAnswer answer;
        /// The lines of a page that arrives but cannot be read; a failed transfer is silent.
        int errors;
    } answers[] = {
        {"a body without end", {200, "", {}, [chunk = QByteArray(64 * 1024, '[')] { return chunk; }}, 0},
        {"a number", {200, '[' + QByteArray(largest - 2, '1') + ']'}, 1},
        {"a mark before blanks", {200, "\xEF\xBB\xBF[" + QByteArray(largest - 5, ' ') + ']'}, 1},
        {"blanks", {200, '[' + QByteArray(largest - 2, ' ') + ']'}, 1},
        {"a key", {200, "[{\"" + QByteArray(largest - 10, 'k') + "\":1}]"}, 1},
        {"many numbers", {200, '[' + QByteArray("1,").repeated(largest / 2 - 1) + "1]"}, 1},
        {"a deep nest", {200, QByteArray(100, '[') + QByteArray(100, ']')}, 1},
        {"a bomb", {200, bomb, {{"Content-Encoding", "deflate"}}}, 0},
    };
    for (const auto& [what, answer, errors] : answers) {
        service.Script(kits.path.chopped(2), answer);
        const PeakMemory memory;
        Open(kits);
        // Needed before measuring, as the endless body and the bomb fail during the transfer and
        // not while parsing.
        AwaitRequests();
        EXPECT_LT(memory.Growth(), mostGrowth) << what;
        EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::failed) << what;
        EXPECT_THAT(log.TakeErrors(), SizeIs(errors)) << what;
        Back();
    }
    ExpectTheKitPlays();
}

TEST_F(HostileAnswersTest, ADownloadBeyondWhatARecordingNeedsIsRefusedBeforeItIsRead) {
    const QByteArray answers[] = {
        QByteArray(20 * megabyte, '['),
        QByteArray(4 * megabyte, '['),
        FlatObjects(4 * megabyte),
        OneString(largest),
    };
    for (const QByteArray& answer : answers) {
        service.Script("/recording_download", {200, answer});
        const PeakMemory memory;
        // Opened anew in each round, because a refused download ends in the main menu.
        Open(recordings);
        TapOn("Recording 1", "load");
        AwaitRequests();
        EXPECT_LT(memory.Growth(), mostGrowth) << answer.size();
        EXPECT_EQ(Host().NowPanel(), State::main_menu);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    }
    // Checked after all the rounds: none of the refused downloads may leave a recording behind.
    EXPECT_THAT(Stored(), IsEmpty());
    ExpectTheKitPlays();
}

TEST_F(HostileAnswersTest, ARealPageOfFiftyKitsOfAThousandPiecesLoads) {
    // The counterpart to the refusals: limits on size and count must still let through a full page
    // of 50 kits with the most pieces a foreign kit may have. The fixed seed keeps the page the
    // same on every run.
    std::mt19937 random(14);
    std::uniform_real_distribution<float> any(-3, 3);
    LibraryChanges changes;
    for (int kit = 0; kit < 50; ++kit) {
        std::vector<PresetKitV2> pieces;
        for (int piece = 0; piece < PresetV2::mostForeignKits; ++piece)
            pieces.push_back({"rock:snare", any(random), any(random), any(random), any(random), any(random),
                              any(random), any(random) * 60, piece, piece % 3, piece % 2});
        const QString name = "Big " + QString::number(kit);
        changes.presets.push_back({name, name, PackedText::Pack(Json::Write(pieces))});
    }
    // Without this the three kits from SetUp would share the list with the fifty.
    service.Sql("DELETE FROM presets");
    service.Upload(changes, "Builder");
    Open(kits);
    ASSERT_THAT(Control().activePresets, SizeIs(50));
    for (const PresetPtr& preset : Control().activePresets)
        EXPECT_THAT(*preset->presetKits, SizeIs(PresetV2::mostForeignKits));
    EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::idle);
}

TEST_F(HostileAnswersTest, AMillionCharacterNameIsCutBeforeItIsShownStoredOrUploaded) {
    const QString million(1'000'000, u'n');
    const QString cut = million.left(Names::mostCharacters);
    const QString packed = PackedText::Pack(Json::Write(std::vector{KitAt("jazz:snare", {0, 0})}));
    // The same million characters serve as the kit's name and as its owner's, since both are shown
    // and stored.
    const qint64 playerFileBefore = ShareOnlyAStrangersKit(million, million, packed);

    Open(kits);
    // Cutting a name is silent, unlike leaving out a piece, which logs a line.
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    ASSERT_THAT(Control().activePresets, SizeIs(1));
    // Compared as a whole, since a failure would print a million characters.
    EXPECT_TRUE(Control().activePresets[0]->name == cut);
    EXPECT_TRUE(Control().activePresets[0]->original_user_name == cut);
    Tap("load");
    AwaitRequests();
    EXPECT_TRUE(Control().GetNowPresetName() == cut);
    // Had the full name been stored, the file would have grown by far more than these 10,000
    // bytes.
    EXPECT_LT(FileSize("playerInfoV2.dat"), playerFileBefore + 10'000);

    // The second launch syncs the library, which now holds the stranger's kit, so the last request
    // shows what would be uploaded.
    LaunchToPlay(*this);
    AwaitRequests();
    const std::vector<HttpRequest> syncs = service.Requests("/user/v2");
    ASSERT_FALSE(syncs.empty());
    const auto uploaded =
        Json::Read<std::vector<JsonPresetV2>>(Json::Read<JsonUserV2>(syncs.back().body).presets);
    EXPECT_THAT(uploaded, Each(testing::Field(&JsonPresetV2::name, SizeIs(Le(Names::mostCharacters)))));
    // The check on every name would also pass if the kit were missing from the upload; this one
    // makes sure that it is there under its cut name.
    EXPECT_TRUE(
        std::ranges::any_of(uploaded, [&cut](const JsonPresetV2& preset) { return preset.name == cut; }));
    EXPECT_LT(syncs.back().body.size(), 100'000);
    EXPECT_LT(FileSize("socialMediaInfo.dat"), 100'000);
    EXPECT_LT(FileSize("playerInfoV2.dat"), playerFileBefore + 10'000);
}

TEST_F(HostileAnswersTest, APieceIdThatNoCatalogueHoldsIsLeftOutBeforeItIsShownStoredOrUploaded) {
    const QString longId(400'000, u'p');
    // One impossible piece beside a real one shows that only the bad piece is dropped and the kit
    // itself survives.
    const QString packed =
        PackedText::Pack(Json::Write(std::vector{KitAt(longId, {0, 0}), KitAt("jazz:snare", {0, 0})}));
    const qint64 playerFileBefore = ShareOnlyAStrangersKit("Long", "Stranger", packed);

    Open(kits);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    ASSERT_THAT(Control().activePresets, SizeIs(1));
    EXPECT_THAT(*Control().activePresets[0]->presetKits, SizeIs(1));
    Tap("load");
    AwaitRequests();
    EXPECT_EQ(Control().GetNowPresetName(), "Long");
    EXPECT_LT(FileSize("playerInfoV2.dat"), playerFileBefore + 10'000);

    LaunchToPlay(*this);
    AwaitRequests();
    const std::vector<HttpRequest> syncs = service.Requests("/user/v2");
    ASSERT_FALSE(syncs.empty());
    // The id alone has 400,000 characters, so it cannot be hidden in a body or file below this
    // bound.
    EXPECT_LT(syncs.back().body.size(), 100'000);
    EXPECT_LT(FileSize("socialMediaInfo.dat"), 100'000);
    EXPECT_LT(FileSize("playerInfoV2.dat"), playerFileBefore + 10'000);
}

TEST_F(HostileAnswersTest, TheKitOfADownloadedRecordingIsBoundedAsThatOfAPage) {
    // Within what the export text may unpack to, where each text takes a third more as Base64.
    const QString longId(150'000, u'p');
    // Overlong name, comment and piece id travel inside the recording's own kit, a different way
    // in from the kit pages, yet the same limits have to hold.
    PresetV2 kit(QString(150'000, u'n'), {std::make_shared<const PresetKitV2>(KitAt("jazz:snare", {0, 0})),
                                          std::make_shared<const PresetKitV2>(KitAt(longId, {0, 0}))});
    kit.comment = QString(50'000, u'c');
    DrumRecordDataV2 recording(kit);
    recording.name = "Carried";
    recording.time = 1;
    recording.AddTouch(0, 0, 0.5f);
    service.Sql("DELETE FROM recordings");
    service.Upload({.recordings = {JsonRecord::Of(recording)}}, "Stranger");
    Open(recordings);
    TapOn("Carried", "load");
    AwaitRequests();
    // The single line fits the one piece left out; the cut texts add none.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    ASSERT_THAT(Stored(), SizeIs(1));
    const PresetV2& carried = *Stored()[0]->preset;
    EXPECT_TRUE(carried.name == QString(Names::mostCharacters, u'n'));
    EXPECT_TRUE(carried.comment == QString(Names::mostCharacters, u'c'));
    ASSERT_THAT(carried.Kits(), SizeIs(1));
    EXPECT_EQ(carried.Kits()[0]->name, "jazz:snare");
    EXPECT_LT(FileSize("recordInfoV2.dat"), 100'000);
}

TEST_F(HostileAnswersTest, ALongRecordingNameIsCutInTheListAndInTheDownload) {
    // 560 characters. A cut to 100 keeps 14 whole repeats, 98 characters, and the "Gr" of the
    // next.
    const QString name = QString("Groove ").repeated(80);
    service.Sql("UPDATE recordings SET name = ? WHERE id = 1", {name.toStdString()});
    Open(recordings);
    EXPECT_EQ(Control().onlineRecording.at(0).recording_name, name.left(Names::mostCharacters));
    Tap(Get("load", Cells().first()));
    AwaitRequests();
    ASSERT_THAT(Stored(), SizeIs(1));
    // The name is kept twice, as the recording's own and as its online name, and both must be cut.
    EXPECT_EQ(Stored()[0]->name, name.left(Names::mostCharacters));
    EXPECT_EQ(Stored()[0]->online_recording_name, name.left(Names::mostCharacters));
}

TEST_F(HostileAnswersTest, ANameFieldTakesAsManyCharactersAsAStrangersNameKeeps) {
    Back();
    Tap("editPresets");
    Tap("editNewKit");
    // Types 20 characters too many; the field keeps the first ones and drops the rest.
    Type(QString(Names::mostCharacters + 20, 'x'));
    Key(Qt::Key_Return);
    Settle();
    EXPECT_EQ(Control().GetNowPresetName(), QString(Names::mostCharacters, 'x'));
}

TEST(NamesTest, ACutKeepsAHundredCharactersAndNeverHalfOfOne) {
    // The drum takes two UTF-16 units. After 99 letters a cut at 100 would split it, so it goes
    // entirely and 99 remain; after 98 letters it ends exactly at 100 and stays.
    const QString drum = QStringLiteral(u"🥁");
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QString(100, 'a'), QString(100, 'a')},
        {QString(101, 'a'), QString(100, 'a')},
        {QString(99, 'a') + drum, QString(99, 'a')},
        {QString(98, 'a') + drum + 'b', QString(98, 'a') + drum},
    };
    for (const auto& [name, cut] : cases) {
        EXPECT_EQ(Names::Cut(name), cut) << name.size();
        // Checked separately because QString compares a null string equal to an empty one.
        EXPECT_EQ(Names::Cut(name).isNull(), name.isNull());
    }
}

} // namespace
