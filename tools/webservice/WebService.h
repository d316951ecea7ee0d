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
    using Value = Database::Value;

    /// Both give nothing for a path that is no endpoint.
    std::optional<Value> Get(const QStringList& segments);
    std::optional<Value> Post(const QByteArray& path, const QByteArray& body);

    Value Page(const char* query, const QStringList& segments);
    Value UpsertUser(const Value& user);
    void UpsertPresets(const std::string& userId, const Value& user);
    void UpsertRecordings(const std::string& userId, const Value& user);
    Value DownloadRecording(const Value& request);
    Value CountPreset(const char* update, const Value& request);

    Database& database;
    std::mutex mutex;
    bool isNew;
};
