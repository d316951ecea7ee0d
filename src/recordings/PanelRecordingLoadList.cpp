/*
 * Fills a row from the recording at its index; only an online_id above 0 shows the badge, whose
 * sprite depends on premium.
 */
#include "recordings/PanelRecordingLoadList.h"

#include "state/GameControl.h"

void PanelRecordingLoadList::Fill() {
    const DrumRecordDataV2& recording = *GameControl::instance->recordData.drumRecordData.at(Index());
    Describe(recording.name, recording.online_user_name, recording.time);
    imgPremium->SetActive(recording.online_id > 0);
    imgPremium->SetSprite(recording.online_is_premium ? spPro : spOnline);
}
