/*
 * Walks through the tutorial as it appears at launch and as the settings reopen it. The fixture
 * turns the tutorial on before a test body calls Launch(), and the tests then follow its buttons,
 * its saved show-on-start switch and the picture chosen for the language.
 */
#include "platform/ui/Picture.h"
#include "support/ShellRig.h"

namespace {

class TutorialTest : public ShellTest {
protected:
    TutorialTest() { skipTutorial = false; }
};

TEST_F(TutorialTest, TheFirstStartLeadsThroughAllItsTextsToThePlayScreen) {
    Launch();
    EXPECT_FALSE(Find("tutorialPrevious"));
    Tap("tutorialNext");
    Tap("tutorialPrevious");

    QSet<QString> keys;
    for (int page = 1; page <= 5; ++page) {
        EXPECT_TRUE(Find(QStringLiteral("tutorial_0%1_title").arg(page)));
        for (const Label* label : FindAll<Label>()) {
            // The underscore matters: buttons such as tutorialNext share the prefix without it and
            // are not texts. The set counts a text that appears on several pages once.
            if (label->objectName().startsWith("tutorial_") && !label->Text().isEmpty())
                keys.insert(label->objectName());
        }
        // On the fifth page this tap leaves the tutorial for the play screen.
        Tap("tutorialNext");
    }
    EXPECT_EQ(keys.size(), 29);
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(Control().PlayScreenReturnCount(), 1);
}

TEST_F(TutorialTest, TheSwitchIsSavedAtOnceAndTheSettingsBringTheTutorialBack) {
    Launch();
    Tap("tutorialShowOnStart");
    EXPECT_FALSE(Find("tutorialShowOnStartMark"));

    Launch();
    ASSERT_EQ(Canvases().NowCanvas(), Canvas::play);
    OpenSettings();
    Tap("settingsTutorial");
    EXPECT_FALSE(Find("tutorialShowOnStartMark"));
    Tap("tutorialShowOnStart");
    Tap("tutorialSkip");
    // Skipping returns to where the tutorial was opened from, here the settings and not the play
    // screen.
    EXPECT_EQ(Host().NowPanel(), State::game_settings);

    Launch();
    EXPECT_TRUE(Find("tutorialShowOnStartMark"));
    Back();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
}

TEST_F(TutorialTest, TheDrummerSuitsTheLanguageThatItOpenedIn) {
    QLocale::setDefault(QLocale("th_TH"));
    Launch();
    EXPECT_EQ(TextOf("tutorial_next"), "ถัดไป");
    // The language changes while the tutorial is open. Paging must keep the Thai drum, and only
    // the next launch picks the Hindi one.
    QLocale::setDefault(QLocale("hi_IN"));
    Tap("tutorialNext");
    Tap("tutorialPrevious");
    EXPECT_EQ(Get<Picture>("drummer").Sprite(), "klong_yao");

    Launch();
    EXPECT_EQ(Get<Picture>("drummer").Sprite(), "tabla");
}

} // namespace
