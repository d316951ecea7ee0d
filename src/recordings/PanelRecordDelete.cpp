#include "recordings/PanelRecordDelete.h"

#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "shell/language/UnicodeReplacer.h"
#include "state/GameControl.h"

void PanelRecordDelete::Show(int index) {
    recordId = index;
    const QString name =
        UnicodeReplacer::Replace(GameControl::instance->recordData.drumRecordData.at(index)->name);
    const MlWord& words = MultiLanguage::instance->Language();
    cpRecordDelete->Show(words.record_delete_title, words.record_delete_info + "\n'" + name + '\'',
                         words.record_delete_yes, words.record_delete_no);
}

void PanelRecordDelete::DeleteRecordAction() {
    Log::Guard([this] { GameControl::instance->DeleteRecordData(recordId); });
}
