#include "shell/language/LanguageEditor.h"

#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

namespace {

constexpr double secondsOpen = 5;

} // namespace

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
    if (isStarted)
        SetDdLanguageEditor();
    else
        SetShownIndex(MultiLanguage::instance->Index());
}

void LanguageEditor::SetDdLanguageEditor() {
    container->SetActive(false);
    Pick(MultiLanguage::instance->Index());
}

void LanguageEditor::BtLanguageEditor() {
    if (container->ActiveSelf()) {
        endShow = 0;
        return;
    }
    endShow = GameClock::Now() + secondsOpen;
    StartRoutine(ShowList());
}

void LanguageEditor::Pick(int index) {
    GameControl& game = *GameControl::instance;
    if (game.NowLanguage() != index) {
        game.SetIsDefaultLanguage(false);
        game.SetNowLanguage(index);
        game.SaveData();
        emit setLanguage();
    }
    endShow = 0;
    SetShownIndex(index);
}

Routine LanguageEditor::ShowList() {
    container->SetActive(true);
    while (GameClock::Now() < endShow)
        co_await NextStep();
    container->SetActive(false);
}
