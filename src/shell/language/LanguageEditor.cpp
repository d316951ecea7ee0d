/*
 * Lists the languages for the picker and stores the one picked. Showing the picker goes through
 * Pick too, so it can write the settings just as a tap does.
 */
#include "shell/language/LanguageEditor.h"

#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

QVariantList LanguageEditor::Entries() {
    QVariantList entries;
    for (const LanguageInfo& language : Languages::All()) {
        entries.append(QVariantMap{{"index", entries.size()},
                                   {"name", language.name},
                                   {"nativeName", language.nativeName},
                                   {"flag", language.Flag()},
                                   {"fontFamily", MultiLanguage::instance->FontOf(language.script)}});
    }
    return entries;
}

void LanguageEditor::OnFirstFrame() {
    isStarted = true;
    SetDdLanguageEditor();
}

void LanguageEditor::OnEnable() {
    // Before the first frame only the index is shown, and nothing is stored.
    if (isStarted)
        SetDdLanguageEditor();
    else
        SetShownIndex(MultiLanguage::instance->Index());
}

void LanguageEditor::SetDdLanguageEditor() {
    Pick(MultiLanguage::instance->Index());
}

void LanguageEditor::Pick(int index) {
    GameControl& game = *GameControl::instance;
    // Compares with the stored index, not with the language in use. On a German device with 0
    // stored, Pick(3) stores 3 and stops following the device.
    if (game.NowLanguage() != index) {
        game.SetIsDefaultLanguage(false);
        game.SetNowLanguage(index);
        game.SaveData();
        emit setLanguage();
    }
    SetShownIndex(index);
    Close();
}
