/*
 * Fills a row from the online recording at the row's index, showing downloads as a band in
 * brackets, such as "(10K+)", and the rating as a partly filled image.
 */
#include "online/PanelOnlineRecordingLoadList.h"

#include "online/DownloadBand.h"
#include "state/GameControl.h"

#include <algorithm>

void PanelOnlineRecordingLoadList::Fill() {
    const JsonOnlineRecordingV2& entry = OnlineRecording().at(Index());
    Describe(entry.recording_name, entry.user_display_name, entry.recording_length);
    txTotalStar->SetText(GetDownloadString(entry.total_download));
    imgPremium->SetActive(entry.is_premium);
    SetStar(entry.star_value);
}

const JsonOnlineRecordingListV2& PanelOnlineRecordingLoadList::OnlineRecording() {
    return GameControl::instance->onlineRecording;
}

void PanelOnlineRecordingLoadList::SetStar(int xValue) {
    constexpr int mostHalves = 10;
    // Whole division drops the remainder: 47 gives 9 halves and a fill of 0.9. Values above 50
    // stay at 10 halves, negative ones at 0.
    const int halves = std::clamp(xValue / 5, 0, mostHalves);
    imgStar->SetFillAmount(static_cast<float>(halves) / mostHalves);
}

QString PanelOnlineRecordingLoadList::GetDownloadString(int xDownload) {
    return '(' + DownloadBand(xDownload) + ')';
}
