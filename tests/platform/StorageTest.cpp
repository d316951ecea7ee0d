/*
 * Checks how records are stored: the binary streams of Nrbf, snapshots of a library, packed text,
 * JSON and the moving of files. The small record types list their members once in a static Members
 * function, and both Nrbf and Json read and write through it. Many cases feed damaged or oversized
 * input, which must end in a FormatError and not in a crash or a huge allocation. Where a type has
 * no comparison of its own, results are compared by encoding them again.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PackedText.h"
#include "platform/storage/Snapshot.h"
#include "state/DrumRecordV2.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>

#include <cerrno>
#include <set>

namespace {

using testing::ElementsAre;

// Has the class name of Song on purpose, so a stream written from one type can be read as the
// other, like two versions of one program.
struct Tags {
    std::vector<QString> tags;

    static constexpr const char* className = "Song";
    // Takes self as auto&, which binds to a constant record for writing and to a mutable one for
    // reading.
    static void Members(auto& self, auto&& visit) { visit("tags", self.tags); }
};

/// A later version of the same class.
struct Song : Tags {
    std::vector<float> beats;
    QString title;
    int plays = 7;
    bool liked = false;

    // The order of the visits is the order in the written text, so the inherited member comes
    // first. The names passed here are what a reader matches, not the positions.
    static void Members(auto& self, auto&& visit) {
        Tags::Members(self, visit);
        visit("beats", self.beats);
        visit("title", self.title);
        visit("plays", self.plays);
        visit("liked", self.liked);
    }
};

// Reads a stream that lacks a list as if the list were empty, where Song itself throws.
struct LenientSong : Song {
    static constexpr bool missingListsAreEmpty = true;
};

struct Album {
    std::vector<std::shared_ptr<Song>> songs;

    static constexpr const char* className = "Album";
    static void Members(auto& self, auto&& visit) { visit("songs", self.songs); }
};

// Copies the four bytes in the machine's own order, which matches the little-endian numbers of the
// format on a little-endian machine.
QByteArray Int(qint32 value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A stream whose list claims `size` tags, in an array of `length` with these element records.
QByteArray TagsWith(int size, int length, const QByteArray& elements) {
    // An empty list ends the stream with its size, its counter, its array and the end record.
    const QByteArray empty = Nrbf::Encode(Tags());
    // The last 10 bytes are the array record, with 1 for its type, 4 for its id and 4 for its
    // length, and 1 for the end record. The first 5 of them are kept as they are.
    const QByteArray arrayTypeAndId = empty.last(10).first(5);
    // The tail cut off has 18 bytes: 4 for the size, 4 for the counter, 9 for the array and 1 for
    // the end. It is written again with a size and a length that need not agree, so a test can lie
    // about either.
    return empty.chopped(18) + Int(size) + Int(0) + arrayTypeAndId + Int(length) + elements + '\x0B';
}

TEST(NrbfTest, AFileOfAnotherVersionLoadsByMemberNames) {
    Song song;
    // Covers an empty text, a null one and a long one. The last takes 900 bytes in UTF-8, too many
    // for a length prefix of one byte, and consists of byte order marks that must not be dropped.
    song.tags = {"a", "", QString(), QString(300, u'\uFEFF')};
    song.beats = {1, 2};
    const auto older = Nrbf::Decode<Tags>(Nrbf::Encode(song));
    EXPECT_EQ(Fixtures::Describe(older), Fixtures::Describe<Tags>(song));

    // The older stream has no plays, so the member keeps its default of 7.
    EXPECT_EQ(Nrbf::Decode<LenientSong>(Nrbf::Encode(older)).plays, 7);
    EXPECT_THROW(Nrbf::Decode<Song>(Nrbf::Encode(older)), FormatError) << "a list is missing";
    // The replacement is as long as the name, so the lengths in the stream still hold and only the
    // name is wrong.
    EXPECT_THROW(Nrbf::Decode<Song>(Nrbf::Encode(song).replace("title", "tiXle")), FormatError);
}

TEST(NrbfTest, NullRunsAreReadButCannotBlowUpTheInput) {
    constexpr int most = std::numeric_limits<int>::max();
    const QByteArray text = '\x06' + Int(99) + "\x01x";
    const auto read = [](const QByteArray& bytes) { return Nrbf::Decode<Tags>(bytes).tags; };

    // Two nulls, one text and a run of most - 3 nulls fill the claimed length exactly. The list
    // uses just the first three, so the huge run has to be accepted without making its elements.
    EXPECT_THAT(read(TagsWith(3, most, "\x0D\x02" + text + '\x0E' + Int(most - 3))),
                ElementsAre("", "", "x"));
    // Here the list claims all of them, so a few bytes would demand billions of elements.
    EXPECT_THROW(read(TagsWith(most, most, '\x0E' + Int(most))), FormatError);
    // A run of two nulls does not fit into an array of one.
    EXPECT_THROW(read(TagsWith(1, 1, "\x0D\x02")), FormatError);
    // The list claims two elements but its array has one.
    EXPECT_THROW(read(TagsWith(2, 1, text)), FormatError);
    EXPECT_THROW(read(TagsWith(2, 2, text + text)), FormatError) << "one id twice";

    QByteArray nested;
    // Each array holds the next as its one element, 99,900 levels deep, which a reader that
    // recurses without a limit would pay for with its stack. The ids start at 100 to stay clear of
    // the 99 in the text.
    for (int id = 100; id < 100'000; ++id)
        nested += '\x11' + Int(id) + Int(1);
    EXPECT_THROW(read(TagsWith(1, 1, nested + text)), FormatError);
}

TEST(NrbfTest, SharingCannotBlowUpTheInputOrTheNextSave) {
    auto song = std::make_shared<Song>();
    song->tags.assign(2000, QString(100'000, 'x'));
    const QByteArray bytes = Nrbf::Encode(Album{{song, song}});
    // The text is stored once: 100,000 characters and 2,000 references of 5 bytes make about
    // 110,000. Written out each time it would be 200 million characters for one song.
    EXPECT_LT(bytes.size(), 120'000);
    // The bytes match only if the loaded album still shares its song and its texts. Otherwise the
    // next save would grow to the full size.
    EXPECT_EQ(Nrbf::Encode(Nrbf::Decode<Album>(bytes)), bytes);
    // Adds little more than references to the stream, but stands for 2,000 songs of 2,000 long
    // texts each, so the reader has to limit what the references add up to.
    EXPECT_THROW(Nrbf::Decode<Album>(Nrbf::Encode(Album{std::vector(2000, song)})), FormatError);
}

TEST(SnapshotTest, TakesEveryChangeSinceTheLastOneKeepsTheSharingAndReusesWhatDidNotChange) {
    const auto kit = std::make_shared<const PresetKitV2>("pop:snare", 1, 0, 0, 1, 2, 1, 0, 0, 0, 0);
    const auto shared = std::make_shared<PresetV2>("Shared", PresetKitList{kit, kit}, "01-01-2024, 10:00:00");
    DrumRecordV2 library;
    for (int take = 0; take < 3; ++take) {
        auto recording = std::make_shared<DrumRecordDataV2>();
        recording->name = QString("Take %1").arg(take);
        // Takes 0 and 1 share one preset and take 2 has an equal one of its own. A change to the
        // shared preset must therefore renew the first two and leave the third.
        recording->preset = take < 2 ? shared : std::make_shared<PresetV2>(*shared);
        recording->AddTouch(1, 2, 0.5f);
        library.drumRecordData.push_back(recording);
    }
    struct Change {
        const char* what;
        std::function<void(DrumRecordV2&)> make;
        /// The others are taken again as the last snapshot copied them.
        std::set<std::size_t> copiedAnew;
    };
    const auto preset = [](DrumRecordV2& l, std::size_t take) -> PresetV2& {
        return *l.drumRecordData[take]->preset;
    };
    // The changes build on one another in the same library, so their order matters. The NaN must
    // be in place before the case that leaves it alone, and a piece is replaced before the pieces
    // are dropped, since at() needs the list. Comparing with == would miss -0 for 0 and would take
    // a NaN for a change each time.
    const Change changes[] = {
        {"nothing", [](DrumRecordV2&) {}, {}},
        {"a null text for an empty one", [&](DrumRecordV2& l) { preset(l, 0).comment = QString(); }, {0, 1}},
        {"a name", [](DrumRecordV2& l) { l.drumRecordData[0]->name = "Renamed"; }, {0}},
        {"-0 for 0", [&](DrumRecordV2& l) { preset(l, 1).volume = -0.0f; }, {0, 1}},
        {"a piece in place", [&](DrumRecordV2& l) { preset(l, 1).presetKits->at(1) = nullptr; }, {0, 1}},
        {"a touch in place", [](DrumRecordV2& l) { l.drumRecordData[0]->touchWorldX[0] = NAN; }, {0}},
        {"a NaN for itself", [](DrumRecordV2&) {}, {}},
        {"the pieces dropped", [&](DrumRecordV2& l) { preset(l, 1).presetKits.reset(); }, {0, 1}},
        {"one preset for another",
         [](DrumRecordV2& l) { l.drumRecordData[0]->preset = l.drumRecordData[2]->preset; },
         {0}},
    };
    // Carries the copies from one snapshot to the next. This is what lets unchanged takes come
    // back as the same objects.
    SnapshotCopies kept;
    DrumRecordV2 before = Snapshot(library, kept);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make(library);
        const DrumRecordV2 after = Snapshot(library, kept);
        EXPECT_EQ(Nrbf::Encode(after), Nrbf::Encode(library));
        for (std::size_t take = 0; take < 3; ++take) {
            // A snapshot must not hand out the library's own records, or later edits would show
            // through in it.
            EXPECT_NE(after.drumRecordData[take], library.drumRecordData[take]);
            EXPECT_NE(after.drumRecordData[take]->preset, library.drumRecordData[take]->preset);
            EXPECT_EQ(after.drumRecordData[take] == before.drumRecordData[take],
                      !change.copiedAnew.contains(take))
                << "take " << take;
        }
        for (const std::size_t other : {1, 2}) {
            // Compares which takes share a preset, not what is in it. The last change turns this
            // round: take 0 then shares with take 2 and no longer with take 1.
            EXPECT_EQ(after.drumRecordData[0]->preset == after.drumRecordData[other]->preset,
                      library.drumRecordData[0]->preset == library.drumRecordData[other]->preset);
        }
        before = after;
    }
}

TEST(PackedTextTest, MatchesAnotherWriterByteForByte) {
    for (const auto& sample : Fixtures::Expected("packed")) {
        const QString plain = QString::fromStdString(sample["plain"]);
        const QString packed = QString::fromStdString(sample["packed"]);
        EXPECT_EQ(PackedText::Pack(plain), packed);
        EXPECT_EQ(PackedText::Unpack(packed), plain);
    }
    // Half of a surrogate pair has no form in UTF-8, so it comes back as the replacement character
    // and the letters around it survive.
    const QString halfAPair = QString("a") + QChar(0xD83E) + 'b';
    EXPECT_EQ(PackedText::Unpack(PackedText::Pack(halfAPair)), QString(u8"a\uFFFDb"));
}

TEST(PackedTextTest, RefusesWhatIsDamagedOrUnpacksToTooMuch) {
    const QString packed = PackedText::Pack("rock:snare");
    const QString largest(PackedText::mostUnpackedBytes, 'a');
    // A text of exactly the limit still unpacks. One more letter, in the list below, packs without
    // an error but is refused on unpacking, so the limit guards the reading side.
    EXPECT_EQ(PackedText::Unpack(PackedText::Pack(largest)).size(), largest.size());
    for (const QString& bad : {packed.chopped(4), packed.chopped(1), '*' + packed.sliced(1), QString("AAAA"),
                               QString(packed).replace(31, 1, 'A'), PackedText::Pack(largest + 'a')})
        EXPECT_THROW(PackedText::Unpack(bad), FormatError) << bad.left(50).toStdString();
}

TEST(JsonTest, WritesMembersInOrderWithTheShortestFloatsAndReadsThemBack) {
    Song song;
    song.tags = {"é\"\n,", QString()};
    song.beats = {1, -3, 0.35f, 1e-5f, 16777216};
    const QString text = Json::Write(song);
    // Whole floats keep a ".0", small ones are written without an exponent, and a null text
    // becomes null, not an empty string.
    EXPECT_EQ(text, R"({"tags":["é\"\n,",null],"beats":[1.0,-3.0,0.35,0.00001,16777216.0],)"
                    R"("title":null,"plays":7,"liked":false})");
    EXPECT_EQ(Json::Write(Json::Read<Song>(text)), text);
}

TEST(JsonTest, ReadsLooseTypesButRefusesWhatDoesNotFit) {
    // A number can be read as text, and a text or a number as another type if it fits. The lists
    // are absent here and that is accepted, unlike in the binary stream of a Song.
    const auto song = Json::Read<Song>(R"({"title":12.5,"plays":"3","liked":1})");
    EXPECT_EQ(std::tie(song.title, song.plays, song.liked), std::tuple(QString("12.5"), 3, true));

    // Brackets nested 100,000 deep would exhaust the stack of a parser that recurses without a
    // limit.
    const QString deep = R"({"tags":)" + QString(100'000, '[') + QString(100'000, ']') + '}';
    // 3e9 is above the largest int, 2147483647, and 1e39 is above the largest float, about 3.4e38.
    // Both must be refused, not wrapped or turned into infinity.
    for (const QString& bad :
         QStringList{"", "[]", "{} {}", R"({"plays":3e9})", R"({"plays":null,"liked":"x"})",
                     R"({"beats":[1e39]})", R"({"beats":[null]})", deep})
        EXPECT_THROW(Json::Read<Song>(bad), FormatError) << bad.left(50).toStdString();
}

TEST(JsonTest, ReadsEveryCharacterAsWrittenAndOnlyBlanksBetweenTokensAreFolded) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(u"[\"Ночь 夜 🥁\"]"), QStringLiteral(u"Ночь 夜 🥁")},
        {"[\"a   b\"]", "a   b"},
        {"[\"\\ud83e\\udd41 \\ud83e! \\\\ud83e\"]", QStringLiteral(u"🥁 \ufffd! \\ud83e")},
        {QString("[\"") + QChar(0xD83E) + "x\"]", QStringLiteral(u"\ufffdx")},
        {"  [\n\t\"x\"  \r\n ]  ", "x"},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(Json::Read<std::vector<QString>>(json), std::vector{text}) << json.toStdString();
    // Simply deleting blanks would turn the first two into 12 and true. A raw tab inside a string
    // is refused as well.
    for (const QString& bad : QStringList{"[1 2]", "[tr ue]", "[\"a\"\"b\"]", "[\"\t\"]"})
        EXPECT_THROW(Json::Parse(bad), FormatError) << bad.toStdString();
}

TEST(JsonTest, ATextBeyondItsBoundsIsRefusedWhateverItHolds) {
    // The array itself counts as a value, so five elements reach the limit of 6 and six exceed it.
    const Json::Bounds bounds{.characters = 40, .depth = 3, .values = 6, .stringCharacters = 7};
    for (const char* fits :
         {R"([[[]]])", R"([1,2,3,4,"abcdefg"])", R"({"a":[{"b":1}]})", R"(["a,,,,,,"])", R"(["\"],[\""])"})
        EXPECT_NO_THROW(Json::Parse(fits, bounds)) << fits;
    // Blanks count towards the 40 characters, and a string is measured as written: four escaped
    // quotes take 8 characters, over the limit of 7.
    for (const char* beyond : {R"([[[[]]]])", R"([1,2,3,4,5,6])", R"(["abcdefgh"])", R"([{},{},{},{},{},{}])",
                               "[                                        ]", R"(["\"\"\"\""])"})
        EXPECT_THROW(Json::Parse(beyond, bounds), FormatError) << beyond;
}

} // namespace

namespace {

TEST(FilesTest, AMoveToAFreeNameNeverReplacesAFileAndSaysWhyItCannotMove) {
    const QTemporaryDir folder;
    const QString stem = folder.filePath("take");
    Files::Replace(stem + ".wav", "first");
    Files::Replace(stem + "-2.wav", "second");
    Files::Replace(folder.filePath("new"), "third");
    // The plain name and "-2" are taken, so the search goes on to "-3".
    EXPECT_EQ(Files::MoveToFreeName(folder.filePath("new"), stem, ".wav"), stem + "-3.wav");
    EXPECT_EQ(Files::Read(stem + ".wav"), "first");
    EXPECT_EQ(Files::Read(stem + "-2.wav"), "second");
    EXPECT_EQ(Files::Read(stem + "-3.wav"), "third");
    EXPECT_FALSE(QFile::exists(folder.filePath("new")));

    EXPECT_FALSE(Files::MoveUnlessTaken(stem + ".wav", stem + "-2.wav"));
    // Read straight after the move, before another call can overwrite errno. The code tells a
    // taken name from other failures.
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Files::Read(stem + "-2.wav"), "second");
    try {
        // The source does not exist, so no other number could help. The message names the first
        // target, which shows that the search stopped there.
        Files::MoveToFreeName(folder.filePath("gone"), folder.filePath("other"), ".wav");
        ADD_FAILURE() << "a missing file moved";
    } catch (const FileError& error) {
        EXPECT_EQ(QString(error.what()), "Cannot move " + folder.filePath("gone") + " to " +
                                             folder.filePath("other") + ".wav: No such file or directory");
    }
}

} // namespace
