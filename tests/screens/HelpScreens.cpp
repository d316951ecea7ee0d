/*
 * Registers the tutorial pages, the end of the credits and the language list. Each panel is opened
 * through the canvas panel and given time to appear before anything in it is looked up.
 */
#include "platform/ui/ScrollView.h"
#include "shell/CanvasManager.h"
#include "shell/tutorial/PanelTutorial.h"
#include "support/Screens.h"

namespace {

CanvasPanel& Host() {
    return *CanvasManager::instance->canvasPanel;
}

// Returns an opener that keeps its own copy of the page number, so one function serves all five
// pages.
auto TutorialPage(int page) {
    return [page](Rig& rig) {
        Host().ShowPanelTutorial(true);
        rig.Step(2);
        rig.Get<PanelTutorial>().SetNowPage(page);
    };
}

void OpenEndOfCredits(Rig& rig) {
    Host().ShowPanelCredits();
    rig.Step(2);
    // Zero is the end of the scroll range, so the last lines are in view.
    rig.Get<ScrollView>("creditsScroll").SetNormalizedPosition({0, 0});
}

void OpenLanguageList(Rig& rig) {
    Host().ShowGameSettings();
    rig.Settle();
    rig.Tap("languageButton");
}

const Screens::Registration help{
    {"tutorial_1", TutorialPage(1)}, {"tutorial_2", TutorialPage(2)}, {"tutorial_3", TutorialPage(3)},
    {"tutorial_4", TutorialPage(4)}, {"tutorial_5", TutorialPage(5)}, {"credits", OpenEndOfCredits},
    {"languages", OpenLanguageList},
};

} // namespace
