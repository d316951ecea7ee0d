#pragma once

#include "online/WebRecords.h"
#include "webservice/WebService.h"

#include <condition_variable>

/// The real development service, empty, on a free loopback port. Launches talk to it for as long as
/// it lives; make it after the Rig, and wait for its answers with Rig::WaitUntil.
///
/// A `prefix` picks requests by the start of their encoded path, as "/preset/" or "/user/v2"; the
/// empty one picks all.
class TestWebService {
public:
    TestWebService();
    ~TestWebService();

    QString Address() const { return address; }

    /// Adds "Kit 1" to "Kit <count>" by "Drummer", which are the ready-made presets in turn. Pages list
    /// the most downloaded first and the rest as they were added; ids count from 1.
    void FillWithKits(int count);
    /// The same with "Recording 1" and so on: number n is 2 + n % 8 snare hits, half a second apart.
    void FillWithRecordings(int count);
    /// Adds what a sync by `author` would, as in `Upload({.presets = {JsonPresetV2::Of(kit)}})`. The
    /// service does not look into packed texts, so they may be hostile.
    void Upload(const LibraryChanges& changes, const QString& author = "Drummer");

    /// Gives `answer` in place of the service's, which then does not see the request. Of several
    /// matching prefixes the longest holds.
    void Script(const QByteArray& prefix, const HttpAnswer& answer);
    void ClearScripts();
    /// Leaves these requests unanswered until Release.
    void Hold(const QByteArray& prefix = {});
    void Release();
    /// From now on connections are refused.
    void Stop();

    /// What has arrived, answered or not.
    std::vector<HttpRequest> Requests(const QByteArray& prefix = {}) const;

    /// Runs a statement on the service's tables `users`, `presets` and `recordings`, to read what it
    /// holds or to set what no endpoint sets (`star_value`, `is_premium`).
    Database::Value Sql(const char* statement, const std::vector<Database::Value>& values = {});

private:
    HttpAnswer Answer(const HttpRequest& request);

    Database database{":memory:"};
    WebService service{database};
    mutable std::mutex mutex;
    std::condition_variable released;
    std::map<QByteArray, HttpAnswer, std::greater<>> scripts;
    std::optional<QByteArray> held;
    std::vector<HttpRequest> requests;
    std::optional<LoopbackServer> server;
    QString address;
    QString addressBefore;
};
