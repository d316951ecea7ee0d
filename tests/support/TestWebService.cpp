#include "support/TestWebService.h"

#include "platform/core/BuildSettings.h"

TestWebService::TestWebService() {
    server.emplace(0, [this](const HttpRequest& request) { return Answer(request); });
    address = server->Address();
    addressBefore = std::exchange(BuildSettings::Current().baseAddress, address);
}

TestWebService::~TestWebService() {
    Stop();
    BuildSettings::Current().baseAddress = addressBefore;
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
    held = prefix;
}

void TestWebService::Release() {
    const std::lock_guard lock(mutex);
    held.reset();
    released.notify_all();
}

void TestWebService::Stop() {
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

Database::Json TestWebService::Sql(const char* statement, const std::vector<Database::Json>& values) {
    const std::lock_guard lock(mutex);
    return database.Run(statement, values);
}

HttpAnswer TestWebService::Answer(const HttpRequest& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    released.wait(lock, [&] { return !held || !request.target.startsWith(*held); });
    for (const auto& [prefix, answer] : scripts) {
        if (request.target.startsWith(prefix))
            return answer;
    }
    return service.Answer(request);
}
