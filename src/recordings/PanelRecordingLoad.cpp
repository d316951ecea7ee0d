/*
 * Lists the stored recordings and turns a row's events into panel openings. OnCreate binds the
 * handlers to the rows once; each event then brings the index of its recording, which is passed on
 * to CanvasPanel.
 */
#include "recordings/PanelRecordingLoad.h"

#include "recordings/PanelRecordingLoadList.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelRecordingLoad::OnCreate() {
    for (auto* row : MakeCells<PanelRecordingLoadList>("RecordingRowLayout")) {
        // The handlers hold a bare pointer to this panel, so the rows must not raise events after
        // it is gone.
        row->LoadRecordingEvent = std::bind_front(&PanelRecordingLoad::LoadRecordingEvent, this);
        row->RenameRecordingEvent = std::bind_front(&PanelRecordingLoad::RenameRecordingEvent, this);
        row->DeleteRecordingEvent = std::bind_front(&PanelRecordingLoad::DeleteRecordingEvent, this);
    }
}

void PanelRecordingLoad::Show() {
    SetActive(true);
    tx_load_recording_title->SetText(MultiLanguage::instance->Language().record_data_title);
    RefreshData();
}

int PanelRecordingLoad::ItemCount() const {
    return static_cast<int>(GameControl::instance->recordData.drumRecordData.size());
}

void PanelRecordingLoad::LoadRecordingEvent(int index) {
    // The replay is requested before the list closes. Rename and delete leave the list open
    // beneath their dialog.
    CanvasManager::instance->canvasPanel->ShowRecordPlay(index);
    HideAfterChoice();
}

void PanelRecordingLoad::RenameRecordingEvent(int index) {
    CanvasManager::instance->canvasPanel->ShowRecordRename(index);
}

void PanelRecordingLoad::DeleteRecordingEvent(int index) {
    CanvasManager::instance->canvasPanel->ShowRecordDelete(index);
}
