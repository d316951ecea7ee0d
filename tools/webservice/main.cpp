// pulsara-webservice [database [port]]
//
// Serves the development web service until it is told to end. It prints one line to standard output
// once it answers requests.

#include "online/WebRecords.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "state/FactoryPresets.h"
#include "webservice/WebService.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>

namespace {

/// Not in the build folder: the app sends a kit only once, so the service must remember as long as it does.
QString DefaultDatabasePath() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    folder.mkpath(".");
    return folder.filePath("Pulsara-webservice.sqlite");
}

/// Shares the ready-made presets that a fresh install lacks.
void AddStarterKits(WebService& service) {
    LibraryChanges changes;
    for (int index = FactoryPresets::installedCount; index < FactoryPresets::count; ++index)
        changes.presets.push_back(
            JsonPresetV2::Of(FactoryPresets::Build(index, FactoryPresets::phoneLayout)));
    JsonUserV2 user{.gpgs_id = "pulsara", .gpgs_display_name = "Pulsara"};
    user.SetChanges(changes);
    const HttpAnswer answer = service.Answer({"POST", "/user/v2", Json::Write(user).toUtf8()});
    if (answer.status != 200)
        throw std::runtime_error("Cannot add the starter kits: " + answer.body.toStdString());
}

void Serve(const QString& databasePath, int port) {
    // Blocked before the server's threads start, these reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    Database database(databasePath.toStdString());
    WebService service(database);
    if (service.IsNew())
        AddStarterKits(service);
    const LoopbackServer server(port, std::bind_front(&WebService::Answer, &service));
    std::printf("The development web service is at %s\n", server.Address().constData());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endings, &signal);
}

} // namespace

int main(int argc, char** argv) {
    constexpr int usualPort = 8642;
    bool portIsValid = true;
    const int port = argc > 2 ? QByteArray(argv[2]).toUShort(&portIsValid)
                              : QUrl(BuildSettings::Current().baseAddress).port(usualPort);
    if (argc > 3 || !portIsValid || (argc > 1 && argv[1][0] == '-')) {
        Log::Error("Usage: pulsara-webservice [database [port]]");
        return EXIT_FAILURE;
    }
    const bool served = Log::Guard([&] { Serve(argc > 1 ? argv[1] : DefaultDatabasePath(), port); });
    return served ? EXIT_SUCCESS : EXIT_FAILURE;
}
