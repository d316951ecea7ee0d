/*
 * Connects the shared list of online recordings with its paging, its rows and the download of a
 * choice. Each page that arrives is added to GameControl::onlineRecording and then shown; a row's
 * event leads to LoadRecordingEvent. The download's callbacks report to the canvas panel's
 * DownloadEnd, with an index on success and std::nullopt on failure.
 */
#include "online/PanelOnlineRecordingLoad.h"

#include "online/PanelOnlineRecordingLoadList.h"
#include "online/PulsaraSocialMedia.h"
#include "platform/core/Log.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

namespace {

/// The browser is gone by now, and the download is the newest of the stored recordings.
void LoadHide(const CanvasPanel::DownloadEnd& endWait) {
    // New recordings are stored at the end, so with seven of them the index is 6.
    endWait(static_cast<int>(GameControl::instance->recordData.drumRecordData.size()) - 1);
}

} // namespace

void PanelOnlineRecordingLoad::OnCreate() {
    paging->SetSource(GameControl::instance->socialMedia->recording, &ReadRecordingPage,
                      [this](const OnlineRecordingPage& page) {
                          GameControl::instance->GenerateOnlineRecording(page);
                          ShowAppended();
                      });
    for (auto* row : MakeCells<PanelOnlineRecordingLoadList>("OnlineRecordingRowLayout"))
        row->SetLoadRecordingEvent(std::bind_front(&PanelOnlineRecordingLoad::LoadRecordingEvent, this));
}

void PanelOnlineRecordingLoad::Show() {
    Log::Guard([this] {
        SetActive(true);
        tx_load_online_recording_title->SetText(
            MultiLanguage::instance->Language().menu_online_recording_data);
        // Restart resets only the paging. Without this, page 1 would be added after the entries of
        // the previous search.
        GameControl::instance->onlineRecording.clear();
        ShowFromTop();
        paging->Restart();
    });
}

void PanelOnlineRecordingLoad::LoadRecordingEvent(int xActiveOnlineRecordingsID) {
    const GameControl& control = *GameControl::instance;
    const int id = control.onlineRecording.at(xActiveOnlineRecordingsID).id;
    const CanvasPanel::DownloadEnd endWait = CanvasManager::instance->canvasPanel->AwaitDownload();
    // The callbacks capture `endWait` and not `this`, because the download goes on after the panel
    // has been hidden.
    control.socialMedia->recording.API_Download(
        id, [endWait] { LoadHide(endWait); }, [endWait] { endWait(std::nullopt); });
    HideAfterChoice();
}

int PanelOnlineRecordingLoad::ItemCount() const {
    return static_cast<int>(GameControl::instance->onlineRecording.size());
}
