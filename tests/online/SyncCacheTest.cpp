/*
 * Checks the client's sync cache on disk: stored files of two folders load as described, survive a
 * save, and a damaged file is kept aside. The content is compared as JSON, built by visiting the
 * members of the cache and set against a description that lies next to each fixture.
 */
#include "online/PulsaraSocialMedia.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/StoredFile.h"
#include "support/Rig.h"

namespace {

class SyncCacheTest : public RigTest {
protected:
    /// A fixture's description without its class names.
    static Json::Value Expected(const QString& fixture) {
        // Refusing a key while parsing also drops its value, so class names vanish at every depth.
        const auto withoutClass = [](int, Json::Value::parse_event_t event, const Json::Value& parsed) {
            return event != Json::Value::parse_event_t::key || parsed != "$class";
        };
        return Json::Value::parse(Files::Read(fixture + ".json").toStdString(), withoutClass);
    }

    // Texts are taken as they are. Lists are written and parsed again, which brings them into the
    // same form as the fixture's description.
    static Json::Value Content(const SocialMediaData& cache) {
        Json::Value content;
        SocialMediaData::Members(cache, [&content]<typename T>(const char* name, const T& member) {
            if constexpr (std::same_as<T, QString>)
                content[name] = member.toStdString();
            else
                content[name] = Json::Parse(Json::Write(std::vector(member.begin(), member.end())));
        });
        return content;
    }

    const QString path = DataFolder() + "/socialMediaInfo.dat";
};

TEST_F(SyncCacheTest, StoredCachesLoadUnchangedAndReadBackAsSaved) {
    for (const QString folder : {"v2", "old-cache"}) {
        const QString fixture = TestFile("fixtures/" + folder + "/socialMediaInfo");
        Json::Value expected = Expected(fixture);
        // A description without recordings is expected to load as an empty list, not as null.
        if (expected["recording"].is_null())
            expected["recording"] = Json::Value::array();
        Files::Replace(path, Files::Read(fixture + ".dat"));

        PulsaraSocialMedia client;
        EXPECT_EQ(Content(client.socialMediaData), expected);
        // Loading alone must not rewrite the file.
        EXPECT_EQ(Files::Read(path), Files::Read(fixture + ".dat"));

        const Background<bool> saving = client.SaveData();
        // The save runs in the background, so it is awaited, for 20 seconds at most, before the
        // result is taken.
        ASSERT_TRUE(StoredFile::AwaitAll(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
        ASSERT_TRUE(saving.IsReady() && saving.Take());
        // Saving may set a new time, so that is taken from the client; the rest must equal the
        // fixture when a fresh client reads the file.
        expected["time"] = client.socialMediaData.time.toStdString();
        EXPECT_EQ(Content(PulsaraSocialMedia().socialMediaData), expected);
    }
}

// The first launch creates the file. Cut short by 20 bytes, it makes the second log one error and
// keep the damaged bytes under another name.
TEST_F(SyncCacheTest, AMissingCacheIsMadeAndADamagedOneIsSetAside) {
    Launch();
    const QByteArray cutShort = Files::Read(path).chopped(20);
    Files::Replace(path, cutShort);
    Launch();
    EXPECT_EQ(log.TakeErrors().size(), 1);
    EXPECT_EQ(Files::Read(path + ".damaged"), cutShort);
    Launch();
}

} // namespace
