/*
 * Checks the Nrbf reader and writer against stored files of both generations. ForEachFixture hands
 * each file's name and root type to a generic check, which decodes the bytes and either compares
 * the content or expects a FormatError. Round trips are compared by described content, while one
 * test compares class declarations byte by byte. The damage tests cut or alter the same files and
 * accept no exception other than FormatError.
 */
#include "state/FirstGeneration.h"
#include "support/Fixtures.h"

#include <random>

namespace {

using Fixtures::Describe;

/// Calls `check(name, root)` for each stored file, with an empty record of its root class.
void ForEachFixture(auto check) {
    // The root object is passed for its type: the checks deduce Root from it and decode into that
    // class. A fatal assertion leaves only the check it stands in, so the remaining files still
    // run.
    const auto run = [&](const char* name, auto root) {
        SCOPED_TRACE(name);
        check(name, root);
    };
    run("v2/playerInfoV2", PlayerDataV2());
    run("v2/recordInfoV2", DrumRecordV2());
    run("v1/playerInfo", PlayerData());
    run("v1/recordInfo", DrumRecord());
}

TEST(FileFormatTest, EveryFixtureLoadsToItsExpectedContentAndSurvivesASave) {
    ForEachFixture([]<typename Root>(const char* name, const Root&) {
        // The appended text shows that decoding stops at the end of the graph and ignores what
        // follows.
        const auto loaded = Nrbf::Decode<Root>(Fixtures::Bytes(name) + "bytes after the end");
        EXPECT_EQ(Describe(loaded), Fixtures::Expected(name));
        EXPECT_EQ(Describe(Nrbf::Decode<Root>(Nrbf::Encode(loaded))), Fixtures::Expected(name));
    });
}

TEST(FileFormatTest, ClassesAreDeclaredByteForByteAsOtherWritersDo) {
    // From a class's name, over its members and their types, to the last list class among those.
    const auto expectDeclared = []<typename Root>(const char* name, const Root& root,
                                                  const QByteArray& start) {
        const QByteArray theirs = Fixtures::Bytes(name);
        const qsizetype first = theirs.indexOf(start);
        // A missing start gives -1, and a declaration cannot open the file either, so both -1 and
        // 0 fail here.
        ASSERT_GT(first, 0) << start.constData();
        const QByteArray declaration = theirs.sliced(first, theirs.indexOf("]]", first) - first);
        EXPECT_TRUE(Nrbf::Encode(root).contains(declaration)) << start.constData();
    };
    const auto player = Fixtures::Load<PlayerDataV2>("v2/playerInfoV2");
    expectDeclared("v2/playerInfoV2", player, "\x0CPlayerDataV2\x3A");
    expectDeclared("v2/playerInfoV2", player, "\x08PresetV2\x13");
    const auto recordings = Fixtures::Load<DrumRecordV2>("v2/recordInfoV2");
    // No length byte stands before the name here: a hex escape takes in every hex digit after it,
    // so \x0C followed by D would be read as \x0CD.
    expectDeclared("v2/recordInfoV2", recordings, "DrumRecordV2\x01");
    expectDeclared("v2/recordInfoV2", recordings, "DrumRecordDataV2\x0B");
}

TEST(FileFormatTest, EveryTruncationIsAnError) {
    ForEachFixture([]<typename Root>(const char* name, const Root&) {
        const QByteArray bytes = Fixtures::Bytes(name);
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            // A block of exactly this size, so that the sanitizer sees a read past it.
            const std::vector<char> cut(bytes.begin(), bytes.begin() + size);
            ASSERT_THROW(Nrbf::Decode<Root>(cut), FormatError) << size;
        }
    });
}

TEST(FileFormatTest, MutatedBytesGiveAnErrorOrAGraphThatCanBeSaved) {
    ForEachFixture([]<typename Root>(const char* name, const Root&) {
        const QByteArray bytes = Fixtures::Bytes(name);
        // The fixed seed makes each run of the test mutate the same bytes, so a failing run number
        // can be reproduced.
        std::mt19937 random(1);
        int loaded = 0;
        constexpr int runs = 2500;
        for (int run = 0; run < runs; ++run) {
            std::vector<char> mutated(bytes.begin(), bytes.end());
            // One to three changes: run 0 makes one, run 1 two, run 2 three, run 3 one again.
            for (int change = 0; change <= run % 3; ++change) {
                // Staying four bytes short of the end leaves room for the four-byte overwrite
                // below. Position and size are taken anew for each change, since an erase shortens
                // the block.
                const auto at = mutated.begin() + static_cast<int>(random() % (mutated.size() - 4));
                // Small numbers are the codes, ids and counts that lead somewhere.
                switch (random() % 5) {
                case 0:
                    *at = static_cast<char>(random());
                    break;
                case 1:
                    *at = static_cast<char>(random() % 20);
                    break;
                case 2:
                    *at = static_cast<char>(*at + 1);
                    break;
                case 3:
                    // As a little-endian int these bytes are 2147483647, so a count or length hit
                    // by them far exceeds the data.
                    std::copy_n("\xFF\xFF\xFF\x7F", 4, at);
                    break;
                default:
                    mutated.erase(at);
                }
            }
            // The graph is kept outside the try block so that a FormatError from the second round
            // trip fails the test instead of being skipped as a refusal.
            std::optional<Root> root;
            try {
                root = Nrbf::Decode<Root>(mutated);
            } catch (const FormatError&) {
                continue;
            }
            ++loaded;
            ASSERT_NO_THROW(Nrbf::Decode<Root>(Nrbf::Encode(*root))) << run;
        }
        // Both bounds keep the test meaningful: some mutants must load and some must be refused.
        EXPECT_GT(loaded, 0);
        EXPECT_LT(loaded, runs);
    });
}

} // namespace
