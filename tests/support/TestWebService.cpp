/*
 * Runs the service behind a loopback server in the test's own process and points the build
 * settings at it. Requests from the server pass through Answer, which logs them, waits while they
 * are held, and then takes a scripted answer or asks the service. One mutex guards the log, the
 * scripts, the hold and the database, because the server and the test both reach for them.
 */
#include "support/TestWebService.h"

#include "platform/core/BuildSettings.h"
#include "platform/storage/Json.h"
#include "state/FactoryPresets.h"

namespace {

// Numbers start at 1 and wrap round: number FactoryPresets::count + 1 gives the same preset as
// number 1.
PresetV2 ReadyMadeKit(int number) {
    return FactoryPresets::Build((number - 1) % FactoryPresets::count, FactoryPresets::phoneLayout);
}

} // namespace

TestWebService::TestWebService() {
    server.emplace(0, [this](const HttpRequest& request) { return Answer(request); });
    // Kept apart from the server, so that Address still has a value after Stop has destroyed it.
    address = server->Address();
    addressBefore = std::exchange(BuildSettings::Current().baseAddress, address);
}

TestWebService::~TestWebService() {
    Stop();
    BuildSettings::Current().baseAddress = addressBefore;
}

void TestWebService::FillWithKits(int count) {
    LibraryChanges changes;
    for (int number = 1; number <= count; ++number) {
        JsonPresetV2& entry = changes.presets.emplace_back(JsonPresetV2::Of(ReadyMadeKit(number)));
        entry.key = QString::number(number);
        entry.name = "Kit " + entry.key;
    }
    Upload(changes);
}

void TestWebService::FillWithRecordings(int count) {
    const LayoutSlot& snare = FactoryPresets::phoneLayout[2];
    LibraryChanges changes;
    for (int number = 1; number <= count; ++number) {
        DrumRecordDataV2 recording(ReadyMadeKit(number));
        recording.id = number;
        recording.name = "Recording " + QString::number(number);
        // Recording 7 gets 2 + 7 = 9 hits, and recording 8 starts over with 2.
        for (int hit = 0; hit < 2 + number % 8; ++hit) {
            recording.time += 0.5f;
            recording.AddTouch(snare.posX, snare.posY, recording.time);
        }
        changes.recordings.push_back(JsonRecord::Of(recording));
    }
    Upload(changes);
}

void TestWebService::Upload(const LibraryChanges& changes, const QString& author) {
    JsonUserV2 user{.gpgs_id = "id of " + author, .gpgs_display_name = author};
    user.SetChanges(changes);
    const std::lock_guard lock(mutex);
    // This asks the service directly and not through Answer, so uploads do not appear in Requests,
    // and neither Hold nor Script affects them.
    const HttpAnswer answer = service.Answer({"POST", "/user/v2", Json::Write(user).toUtf8()});
    if (answer.status != 200)
        throw std::runtime_error(answer.body.toStdString());
}

void TestWebService::Script(const QByteArray& prefix, const HttpAnswer& answer) {
    const std::lock_guard lock(mutex);
    scripts[prefix] = answer;
}

void TestWebService::ClearScripts() {
    const std::lock_guard lock(mutex);
    scripts.clear();
}

void TestWebService::Hold(const QByteArray& prefix) {
    const std::lock_guard lock(mutex);
    // One prefix is held at a time, and a second call replaces the first.
    held = prefix;
}

void TestWebService::Release() {
    const std::lock_guard lock(mutex);
    held.reset();
    released.notify_all();
}

void TestWebService::Stop() {
    // Held requests are let go first, so that none is left waiting for a release while the server
    // is torn down.
    Release();
    server.reset();
}

std::vector<HttpRequest> TestWebService::Requests(const QByteArray& prefix) const {
    const std::lock_guard lock(mutex);
    std::vector<HttpRequest> matching;
    std::ranges::copy_if(requests, std::back_inserter(matching),
                         [&prefix](const HttpRequest& request) { return request.target.startsWith(prefix); });
    return matching;
}

Database::Value TestWebService::Sql(const char* statement, const std::vector<Database::Value>& values) {
    const std::lock_guard lock(mutex);
    return database.Run(statement, values);
}

HttpAnswer TestWebService::Answer(const HttpRequest& request) {
    std::unique_lock lock(mutex);
    // Logged before the wait, so a test can see that a held request has arrived.
    requests.push_back(request);
    // Waiting gives up the mutex, without which Release could not get in to end the hold.
    released.wait(lock, [&] { return !held || !request.target.startsWith(*held); });
    // The map sorts in descending order, so "/user/v2" comes before "/user" and the first match is
    // the longest.
    for (const auto& [prefix, answer] : scripts) {
        if (request.target.startsWith(prefix))
            return answer;
    }
    return service.Answer(request);
}
