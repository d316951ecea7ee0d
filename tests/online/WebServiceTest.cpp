/*
 * Tests the web service, mostly by handing requests straight to it over a database in memory,
 * without a network. The fixture uploads one user's library, and the tests then page, search,
 * count downloads and send bad requests. The last test runs the real program as a process, with a
 * database file and a port.
 */
#include "platform/storage/Json.h"
#include "support/Rig.h"
#include "support/TestWebService.h"

#include <QProcess>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Uploads 101 kits and one recording for Ann: four kits with awkward names first, then fillers
// keyed 4 to 100. That makes two full pages and a third with a single kit.
class WebServiceTest : public testing::Test {
protected:
    WebServiceTest() {
        LibraryChanges changes;
        for (const char* name : {"AC/DC live", "Größe", "ドラム", "100% 'rock'; --"})
            changes.presets.push_back({name, name, "packed"});
        while (changes.presets.size() < 101)
            changes.presets.push_back({QString::number(changes.presets.size()), "Filler", "packed"});
        changes.recordings.push_back({"7", "Solo", "12,9", "kit", "x", "y", "t"});
        user.SetChanges(changes);
        EXPECT_EQ(Post("/user/v2", Json::Write(user).toUtf8()).status, 200);
    }

    HttpAnswer Post(const QByteArray& path, const QByteArray& body) {
        return service.Answer({"POST", path, body});
    }
    // Gives the body only, so a refusal shows up as its message and not as a status.
    QByteArray Get(const QByteArray& target) { return service.Answer({"GET", target}).body; }
    JsonOnlinePresetListV2 Page(const QByteArray& rest) {
        return Json::Read<JsonOnlinePresetListV2>(Get("/preset/1/" + rest));
    }

    JsonUserV2 user{.gpgs_id = "ann", .gpgs_display_name = "Ann"};
    // Declared before the service, which is built on it and must be destroyed first.
    Database database{":memory:"};
    WebService service{database};
};

// The highest page number is the largest 32-bit integer, and its offset of 50 entries a page goes
// far beyond that range; the answer must still be an empty list.
TEST_F(WebServiceTest, PagesHoldFiftyEntriesAndASearchMatchesPartOfANameInAnyCase) {
    EXPECT_EQ(Page("2").size(), 50);
    EXPECT_EQ(Page("2").front().id, 51);
    EXPECT_EQ(Page("3").size(), 1);
    EXPECT_EQ(Get("/preset/1/2147483647"), "[]");

    // The outer space is dropped and case is ignored for letters beyond ASCII too. The percent
    // sign and the quote are searched for as plain characters, so each finds just the one name
    // that has them.
    const std::pair<QByteArray, QString> searches[] = {{" c/dc L", "AC/DC live"},
                                                       {"GRÖ", "Größe"},
                                                       {"ラ", "ドラム"},
                                                       {"%", "100% 'rock'; --"},
                                                       {"'; --", "100% 'rock'; --"}};
    for (const auto& [search, name] : searches) {
        EXPECT_THAT(Page("1/" + search.toPercentEncoding()),
                    ElementsAre(testing::Field(&JsonOnlinePresetV2::preset_name, name)));
    }
}

// The count follows each step and does not fall below zero: min on 0 stays 0. The search in the
// loop finds kit 3 alone.
TEST_F(WebServiceTest, DownloadsAreCountedAndSurviveAnotherUploadOfTheSameLibrary) {
    const QByteArray body = R"({"gpgs_id":"","preset_id":3})";
    const std::pair<QByteArray, int> steps[] = {{"/preset_update/min", 0},    {"/preset_download", 1},
                                                {"/preset_update/add", 2},    {"/preset_update/min", 1},
                                                {"/preset_update/remove", 0}, {"/preset_download", 1}};
    for (const auto& [path, total] : steps) {
        Post(path, body);
        EXPECT_EQ(Page("1/%E3%83%A9").at(0).total_download, total) << path.constData();
    }
    // The download hands out the length as uploaded, "12,9", while the list further down gives the
    // whole number 12.
    EXPECT_EQ(Post("/recording_download", R"({"gpgs_id":"","recording_id":1})").body,
              R"([{"online_id":1,"user_name":"Ann","recording_name":"Solo","recording_length":"12,9",)"
              R"("is_premium":false,"preset":"kit","pos_x":"x","pos_y":"y","click_time":"t"}])");

    // Uploading the same library again adds no second copies: page 3 still has one kit. Kit 3
    // keeps its id and its download, which now puts it at the front.
    Post("/user/v2", Json::Write(user).toUtf8());
    EXPECT_EQ(Page("1").front().id, 3);
    EXPECT_EQ(Page("3").size(), 1);
    EXPECT_EQ(Get("/recording/1/1"),
              R"([{"id":1,"user_display_name":"Ann","recording_name":"Solo","recording_length":12,)"
              R"("star_value":0,"total_download":1,"is_premium":false}])");
}

// Each refusal has status 400 and names its reason. An unknown address gets 404 instead.
TEST_F(WebServiceTest, ABadRequestIsToldWhyAndChangesNothing) {
    // The upload asks for a valid deletion and for a rename that lacks its name. The rename fails,
    // so the deletion must not take effect either; otherwise 100 kits would be left and page 3
    // would be empty.
    user.SetChanges({.deletedPresetKeys = {"Größe"}});
    user.rename_recording = R"([{"id":7}])";
    const std::pair<HttpRequest, const char*> cases[] = {
        {{"POST", "/user/v2", Json::Write(user).toUtf8()}, "name is missing"},
        {{"POST", "/user/v2", R"({"gpgs_id":""})"}, "gpgs_id is empty"},
        {{"POST", "/user/v2", "<html>"}, "not JSON"},
        {{"POST", "/user/v2", QByteArray(100'000, '[')}, "nested too deeply"},
        {{"POST", "/preset_download", R"({"preset_id":"1 OR 1"})"}, "not an integer"},
        {{"POST", "/preset_update/add", R"({"preset_id":999})"}, "no preset"},
        {{"POST", "/recording_download", R"({"recording_id":2})"}, "no recording"},
        {{"GET", "/preset/1/0"}, "page"},
        {{"GET", "/recording/1"}, "expected"},
        {{"GET", "/affiliate"}, "expected"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpAnswer answer = service.Answer(request);
        EXPECT_EQ(answer.status, 400) << reason;
        EXPECT_THAT(answer.body.toStdString(), HasSubstr(reason));
    }
    EXPECT_EQ(service.Answer({"GET", "/users"}).status, 404);
    EXPECT_EQ(Page("3").size(), 1);
}

// Both rounds use the same database file, so the second start meets one that already exists.
TEST(WebServiceProgramTest, ANewDatabaseGetsTheTwelveExtraKitsOnceAndATakenPortIsRefused) {
    const QTemporaryDir folder;
    const QString program = QCoreApplication::applicationDirPath() + "/pulsara-webservice";
    const QString file = folder.filePath("service.sqlite");
    for (int start = 0; start < 2; ++start) {
        QProcess first;
        // Port 0 lets the system choose a free one; the program prints it after the last colon of
        // its first output.
        first.start(program, {file, "0"});
        ASSERT_TRUE(first.waitForReadyRead());
        const QString port = first.readAll().trimmed().split(':').last();
        // The second process asks for the port the first still holds, and must end by itself with
        // the message.
        QProcess second;
        second.start(program, {file, port});
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("Cannot listen"));
        first.terminate();
        ASSERT_TRUE(first.waitForFinished());
        // Being told to terminate counts as a normal end, so the exit code is 0.
        EXPECT_EQ(first.exitCode(), 0);
    }
    EXPECT_EQ(Database(file.toStdString()).Run("SELECT DISTINCT name, key FROM presets").size(), 12);
}

} // namespace
