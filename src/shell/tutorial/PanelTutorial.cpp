/*
 * Leads the reader through the tutorial pages and hands over to another screen at the end. Opening
 * the panel activates it, fills its labels in the current language and goes back to page 1; from
 * there the buttons move the observed page number, and the next button closes the panel on the
 * last page. Closing leads to the play screen or to the game settings, as chosen at opening. The
 * show-on-start setting lives in GameControl, and the switch on the panel merely mirrors it.
 */
#include "shell/tutorial/PanelTutorial.h"

#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

namespace {

/// A text of the tutorial. The layout gives the label that shows it the key as its `objectName`.
struct Caption {
    const char* key;
    // A member pointer and not a text, so that one table serves whichever language is current when
    // SetLanguage runs.
    Phrase MlWord::*text;
};

constexpr Caption captions[] = {
    {"tutorial_next", &MlWord::tutorial_next},
    {"tutorial_prev", &MlWord::tutorial_prev},
    {"tutorial_skip", &MlWord::tutorial_skip},
    {"tutorial_show_on_start", &MlWord::tutorial_show_on_start},
    {"tutorial_01_title", &MlWord::tutorial_01_title},
    {"tutorial_01_info", &MlWord::tutorial_01_info},
    {"tutorial_02_title", &MlWord::tutorial_02_title},
    {"tutorial_02_info", &MlWord::tutorial_02_info},
    {"tutorial_03_title", &MlWord::tutorial_03_title},
    {"tutorial_03_position_title", &MlWord::tutorial_03_position_title},
    {"tutorial_03_position_info", &MlWord::tutorial_03_position_info},
    {"tutorial_03_size_title", &MlWord::tutorial_03_size_title},
    {"tutorial_03_size_info", &MlWord::tutorial_03_size_info},
    {"tutorial_03_rotation_title", &MlWord::tutorial_03_rotation_title},
    {"tutorial_03_rotation_info", &MlWord::tutorial_03_rotation_info},
    {"tutorial_03_other_title", &MlWord::tutorial_03_other_title},
    {"tutorial_04_title", &MlWord::tutorial_04_title},
    {"tutorial_04_info", &MlWord::tutorial_04_info},
    {"tutorial_04_content_01", &MlWord::tutorial_04_content_01},
    {"tutorial_04_content_01_a", &MlWord::tutorial_04_content_01_a},
    {"tutorial_04_content_02", &MlWord::tutorial_04_content_02},
    {"tutorial_04_content_03", &MlWord::tutorial_04_content_03},
    {"tutorial_04_content_04", &MlWord::tutorial_04_content_04},
    {"tutorial_04_content_05", &MlWord::tutorial_04_content_05},
    {"tutorial_04_content_06", &MlWord::tutorial_04_content_06},
    {"tutorial_04_content_07", &MlWord::tutorial_04_content_07},
    {"tutorial_04_content_08", &MlWord::tutorial_04_content_08},
    {"tutorial_05_title", &MlWord::tutorial_05_title},
    {"tutorial_05_info", &MlWord::tutorial_05_info},
};

} // namespace

void PanelTutorial::Show(bool xIsSetPlay) {
    SetActive(true);
    SetLanguage();
    toggleShowOnStart->SetActive(GameControl::instance->IsTutorialShowOnStart());
    isSetPlay = xIsSetPlay;
    // Close leaves the page number as it is, so without this the panel would reopen where it was
    // left.
    SetNowPage(1);
}

void PanelTutorial::SetLanguage() {
    const MultiLanguage& language = *MultiLanguage::instance;
    for (const Caption& caption : captions)
        language.SetText(findChild<Label*>(caption.key), language.Language().*caption.text);
}

void PanelTutorial::BtNextAction() {
    // Page 4 of 5 leads to 5; a press on page 5 closes instead, so the number never passes
    // PageCount().
    if (NowPage() < PageCount())
        SetNowPage(NowPage() + 1);
    else
        Close();
}

void PanelTutorial::BtPrevAction() {
    // On page 1 this gives max(0, 1) = 1, so the button has no further effect there.
    SetNowPage(std::max(NowPage() - 1, 1));
}

void PanelTutorial::SetTutorialShowOnStart() {
    GameControl& game = *GameControl::instance;
    game.SetIsTutorialShowOnStart(!game.IsTutorialShowOnStart());
    game.SaveData();
    // Read back from the setting rather than flipped by itself, so the two cannot drift apart.
    toggleShowOnStart->SetActive(game.IsTutorialShowOnStart());
}

void PanelTutorial::Close() {
    // When this returns false no other screen is opened, and isSetPlay keeps its value for a later
    // call.
    if (!FinishHiding())
        return;
    if (isSetPlay)
        CanvasManager::instance->ShowPlay();
    else
        CanvasManager::instance->canvasPanel->ShowGameSettings();
}
