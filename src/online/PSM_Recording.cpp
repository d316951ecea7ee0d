/*
 * Downloads shared recordings and works out how the library differs from the server's mirror. A
 * download is one coroutine run by GameControl: it posts the ids, has the answer parsed in the
 * background, adds the recording, waits for the saving and then calls back. The sync methods
 * compare LocalData() with ServerData() and alter neither; local ids are numbers and are turned
 * into text to match the mirror's.
 */
#include "online/PSM_Recording.h"

#include "online/PackInTurns.h"
#include "online/PulsaraSocialMedia.h"
#include "online/ServiceRequests.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "state/GameControl.h"

using ServiceRequests::Client;

namespace {

void Call(const VoidDelegate& callback) {
    if (callback)
        callback();
}

} // namespace

Routine PSM_Recording::GetServerData(const QString& xSearch, int xPage, VoidDelegateString onFinished,
                                     VoidDelegate onFailed) const {
    return ServiceRequests::GetPage(RecordingPath(), xSearch, xPage, std::move(onFinished),
                                    std::move(onFailed));
}

void PSM_Recording::API_Download(int id, const VoidDelegate& onFinished, const VoidDelegate& onFailed) const {
    const QString json = Json::Write(JsonRecordingDownload{Client().GPGS_UserId(), id});
    GameControl::instance->StartRoutine(PostDownload(json, id, onFinished, onFailed));
}

// Takes values because it is a coroutine: the `json` of API_Download and the callbacks it was
// given by reference may be gone after the first suspension.
Routine PSM_Recording::PostDownload(QString json, int id, VoidDelegate onFinished, VoidDelegate onFailed) {
    std::optional<QString> answer;
    // The lambda may write to `answer` by reference, as that variable lives in the coroutine's
    // frame across the wait. If it is still empty afterwards, the request brought no answer and
    // counts as failed.
    co_await ServiceRequests::Post(DownloadPath(), std::move(json),
                                   [&answer](const QString& text) { answer = text; });
    if (!answer)
        co_return Call(onFailed);

    // Its touches can take longer than a frame to unpack.
    const Background<DownloadedRecording> reading =
        InBackground(std::bind_front(&ReadRecordingDownload, std::move(*answer), id));
    // Declared outside the try block so that it can be awaited after it. It is set by then,
    // because the catch branch returns.
    std::optional<Background<bool>> saving;
    try {
        const DownloadedRecording download = co_await reading;
        saving = GameControl::instance->AddOnlineRecording(download);
    } catch (const std::exception& error) {
        Log::Error(QStringLiteral("Cannot read the downloaded recording: ") + error.what());
        co_return Call(onFailed);
    }
    // The replay opens once the recording is safe, or once saving has failed, which is logged.
    co_await *saving;
    Call(onFinished);
}

Routine PSM_Recording::GetNewData(std::vector<JsonRecord>& entries) const {
    std::vector<DrumRecordDataV2> unsent;
    for (const RecordingPtr& local : LocalData()) {
        // Packing takes time, so the id is looked up first.
        if (local->online_id == 0 && !JsonRecord{QString::number(local->id)}.IsOnList(ServerData()))
            unsent.push_back(local->Copy());
    }
    return PackInTurns(std::move(unsent), [&entries](const DrumRecordDataV2& recording) {
        entries.push_back(JsonRecord::Of(recording));
    });
}

std::vector<QString> PSM_Recording::GetDeletedId() const {
    std::vector<QString> localIds;
    for (const RecordingPtr& local : LocalData())
        localIds.push_back(QString::number(local->id));
    // A removed recording leaves no trace in the library, so deletions are found from the mirror's
    // side: with 3, 5 and 8 in the mirror and 3 and 8 stored here, the result is 5.
    std::vector<QString> ids;
    for (const JsonRecord& entry : ServerData()) {
        if (!entry.IsOnList(localIds))
            ids.push_back(entry.id);
    }
    return ids;
}

std::vector<JsonRecordRename> PSM_Recording::GetRenameData() const {
    std::vector<JsonRecordRename> renames;
    for (const JsonRecord& entry : ServerData()) {
        // An empty name from IsRename stands for no rename.
        if (const QString name = entry.IsRename(LocalData()); !name.isEmpty())
            renames.push_back({entry.id, name});
    }
    std::ranges::reverse(renames);
    return renames;
}

const std::vector<JsonRecord>& PSM_Recording::ServerData() const {
    return Client().socialMediaData.recording;
}

const RecordingList& PSM_Recording::LocalData() const {
    return GameControl::instance->recordData.drumRecordData;
}

QString PSM_Recording::RecordingPath() {
    return Client().getRecordingPath;
}

QString PSM_Recording::DownloadPath() {
    return Client().getRecordingDownloadPath;
}
