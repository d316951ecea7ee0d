/*
 * Follows the back key from the panels opened by the menu and by the editor to the play screen,
 * and compares the places passed with a written road. Place names the present panel or canvas, and
 * WayBack strings those names together while pressing back. A road ends on play, which is where
 * the next one in its loop starts.
 */
#include "support/ShellRig.h"
#include "support/Stock.h"

namespace {

class PanelHostTest : public ShellTest {
protected:
    /// Where the user is: a panel's state or a screen, by name.
    static std::string Place() {
        // On a panel canvas the panel's state gives the name; otherwise the canvas itself does.
        return Canvases().NowCanvas() == Canvas::panel
                   ? QMetaEnum::fromType<State>().valueToKey(static_cast<int>(Host().NowPanel()))
                   : QMetaEnum::fromType<Canvas>().valueToKey(static_cast<int>(Canvases().NowCanvas()));
    }

    /// The places on the way from here to the play screen, by the back key alone.
    std::string WayBack() {
        Settle();
        std::string way = Place();
        // Six presses are the most, so a back key that leads nowhere gives a wrong road instead of
        // an endless loop. From the rating prompt the result is "rate game_settings main_menu
        // play".
        for (int presses = 0; presses < 6 && Place() != "play"; ++presses) {
            Back();
            way += ' ' + Place();
        }
        return way;
    }
};

TEST_F(PanelHostTest, TheBackKeyLeadsFromEveryButtonOfTheMenuToPlayAndLeavesNothingLoaded) {
    Launch();
    // The list needs a recording, or it would have no delete, rename or load button to tap.
    Stock::Recordings(1);
    const int instances = Templates::instance->LiveCount();
    const std::pair<QStringList, const char*> roads[] = {
        {{"menuCustomize"}, "edit play"},
        {{"menuMixer"}, "game_audio_mixer main_menu play"},
        {{"menuPresets", "delete"}, "preset_load_delete main_preset_load main_menu play"},
        {{"menuPresets", "duplicate"}, "preset_load_duplicate main_preset_load main_menu play"},
        {{"menuPresets", "load"}, "play"},
        {{"menuRecordings", "delete"}, "record_delete recording_load main_menu play"},
        {{"menuRecordings", "rename"}, "record_rename recording_load main_menu play"},
        {{"menuRecordings", "load"}, "record_play play"},
        {{"menuSettings", "settingsCredits"}, "credits game_settings main_menu play"},
        {{"menuSettings", "settingsTutorial"}, "tutorial game_settings main_menu play"},
        {{"menuSettings", "settingsRate"}, "rate game_settings main_menu play"},
    };
    for (const auto& [buttons, way] : roads) {
        OpenMenu();
        for (const QString& button : buttons)
            Tap(button);
        EXPECT_EQ(WayBack(), way);
    }
    // After all the roads as many templates are alive as before the first, so no panel or list row
    // was left loaded.
    EXPECT_EQ(Templates::instance->LiveCount(), instances);
}

TEST_F(PanelHostTest, WhatTheEditorOpensLeadsBackToTheEditor) {
    Launch();
    // A null button means that the opener's own panel is the start of the way back; otherwise the
    // button in that panel is tapped first.
    const std::tuple<void (CanvasPanel::*)(), const char*, const char*> roads[] = {
        {&CanvasPanel::ShowPresetNew, nullptr, "preset_new edit play"},
        {&CanvasPanel::ShowPanelDuplicate, nullptr, "preset_duplicate edit play"},
        {&CanvasPanel::ShowAudioMixer, nullptr, "audio_mixer edit play"},
        {&CanvasPanel::ShowCustomPresetLoad, "delete", "preset_load_delete custom_preset_load edit play"},
        {&CanvasPanel::ShowCustomPresetLoad, "load", "play"},
    };
    for (const auto& [opener, button, way] : roads) {
        // The road before ended on play, and from there the back key opens the editor.
        Back();
        (Host().*opener)();
        Settle();
        if (button)
            Tap(button);
        EXPECT_EQ(WayBack(), way);
    }
}

TEST_F(PanelHostTest, TheBackKeyDoesNotCloseAListUnderTheDialogThatIsOnItsWay) {
    Launch();
    OpenMenu();
    Tap("menuPresets");
    TapAt(PointOf(Get("delete")));
    // The key comes before the dialog has loaded. The list must stay beneath it, as the way back
    // then shows.
    Key(Qt::Key_Escape);
    EXPECT_EQ(WayBack(), "preset_load_delete main_preset_load main_menu play");
}

} // namespace
