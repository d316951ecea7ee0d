/*
 * Fills a confirmation popup for one stored recording and deletes that recording on request. Show
 * must come first, since DeleteRecordAction uses the index it stored.
 */
#include "recordings/PanelRecordDelete.h"

#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelRecordDelete::Show(int index) {
    recordId = index;
    const MlWord& words = MultiLanguage::instance->Language();
    cpRecordDelete->Show(words.record_delete_title, words.record_delete_info, words.record_delete_yes,
                         words.record_delete_no);
    // The index must be that of an existing entry, whose name is read here.
    cpRecordDelete->txName->SetName(GameControl::instance->recordData.drumRecordData.at(index)->name,
                                    Names::mostCharacters, QStringLiteral("'%1'"));
}

void PanelRecordDelete::DeleteRecordAction() {
    Log::Guard([this] { GameControl::instance->DeleteRecordData(recordId); });
}
