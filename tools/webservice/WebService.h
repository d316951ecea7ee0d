#pragma once

#include "webservice/Database.h"
#include "webservice/LoopbackServer.h"

#include <QStringList>

#include <mutex>

/// The ten endpoints of Pulsara's web service, for development (docs/web-service.md). It believes
/// whatever user id it is told, so it is never served beyond this machine.
class WebService {
public:
    static constexpr int pageSize = 50;

    /// Makes the tables that `database` lacks.
    explicit WebService(Database& database);

    /// Whether the database had no tables yet.
    bool IsNew() const { return isNew; }

    /// 400 with the reason for a bad request, which changes nothing. Any thread.
    HttpAnswer Answer(const HttpRequest& request);

private:
    using Json = Database::Json;

    /// Both give nothing for a path that is no endpoint.
    std::optional<Json> Get(const QStringList& segments);
    std::optional<Json> Post(const QByteArray& path, const QByteArray& body);

    Json Page(const char* query, const QStringList& segments);
    Json UpsertUser(const Json& user);
    void UpsertPresets(const Json& userId, const Json& user);
    void UpsertRecordings(const Json& userId, const Json& user);
    Json DownloadRecording(const Json& request);
    Json CountPreset(const char* update, const Json& request);

    Database& database;
    std::mutex mutex;
    bool isNew;
};
