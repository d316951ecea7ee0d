/*
 * Opens a dialog whose field starts with the recording's present name, and on the rename action
 * passes the field's text on unchanged, with the index kept by Show.
 */
#include "recordings/PanelRecordRename.h"

#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

void PanelRecordRename::Show(int index) {
    recordId = index;
    const MlWord& words = MultiLanguage::instance->Language();
    // ConfirmPanel::Show drops the two line breaks again.
    cpRecordRename->Show(words.record_rename_title, words.record_rename_info + "\n\n",
                         words.record_rename_rename, words.record_rename_cancel);
    inputRecordName->Ask(words.record_rename_text_input,
                         GameControl::instance->recordData.drumRecordData.at(index)->name);
}

void PanelRecordRename::RecordRenameAction() {
    Log::Guard([this] { GameControl::instance->RenameRecordData(recordId, inputRecordName->Text()); });
}
