/*
 * Drives the settings panel by taps in a launched game and checks what they leave behind. The
 * first two tests compare the switches with the stored effects and let two buttons compete; the
 * last scripts the installed packages and reads back which links the social buttons opened. A
 * repeated Launch() acts as a restart, so what the panel shows after it has to come from storage.
 */
#include "platform/ui/Picture.h"
#include "shell/PanelGameSettings.h"
#include "support/ScriptedDevice.h"
#include "support/ShellRig.h"

namespace {

using SettingsTest = ShellTest;
using testing::ElementsAre;

TEST_F(SettingsTest, TheSwitchesShowTheEffectsAndEachFlipIsSaved) {
    const auto switches = [this] {
        const auto& panel = Get<PanelGameSettings>();
        return QStringList{panel.imgStickEffect->Sprite(), panel.imgTouchEffect->Sprite()};
    };
    Launch();
    OpenSettings();
    EXPECT_THAT(switches(), ElementsAre("toggle_off", "toggle_on"));

    Tap("settingsStick");
    EXPECT_THAT(switches(), ElementsAre("toggle_on", "toggle_on"));
    // Nothing lies between the flip and this launch, so the flip itself has to save. The touch
    // switch then gets a restart of its own.
    Launch();
    OpenSettings();
    Tap("settingsTouch");
    EXPECT_THAT(switches(), ElementsAre("toggle_on", "toggle_off"));
    Launch();
    EXPECT_TRUE(Control().StickEffect());
    EXPECT_TRUE(Control().TouchEffect()) << "the slot holds the opposite";
}

TEST_F(SettingsTest, TheFirstWayOutHolds) {
    Launch();
    OpenSettings();
    TapAt(PointOf(Get("settingsRate")));
    // The rate button was tapped first and wins: neither this tap nor Back may flip the effect or
    // leave the rate panel.
    TapAt(PointOf(Get("settingsStick")));
    Back();
    EXPECT_EQ(Host().NowPanel(), State::rate);
    EXPECT_FALSE(Control().StickEffect());
}

TEST_F(SettingsTest, ASocialButtonOpensTheNetworksAppOnlyWhenExactlyThatIsInstalled) {
    ScriptedLinks links;
    ScriptedPackages packages;
    BuildSettings::Current().facebook = {"42", "https://f.example/pulsara"};
    BuildSettings::Current().instagram = {"pulsara", "https://i.example/pulsara"};
    BuildSettings::Current().twitter = {"pulsara", "https://t.example/pulsara"};
    Launch();
    OpenSettings();
    const auto tapAll = [&] {
        for (const char* button : {"facebook", "instagram", "twitter"})
            Tap(button);
        // Emptying the record on return keeps the second round from seeing the links of the first.
        return std::exchange(links.opened, {});
    };

    // Near misses: one name only begins with the right one, one differs in case and the third is
    // absent, so all three buttons fall back to the web address.
    packages.names = {"com.facebook.katana.lite", "COM.INSTAGRAM.ANDROID"};
    EXPECT_THAT(tapAll(), ElementsAre("https://f.example/pulsara", "https://i.example/pulsara",
                                      "https://t.example/pulsara"));
    packages.names = {"com.twitter.android", "com.facebook.katana", "com.instagram.android"};
    EXPECT_THAT(tapAll(), ElementsAre("fb://page/42", "instagram://user?username=pulsara",
                                      "twitter:///user?screen_name=pulsara"));
    EXPECT_EQ(Host().NowPanel(), State::game_settings);

    BuildSettings::Current().instagram = {};
    Back();
    Tap("menuSettings");
    EXPECT_TRUE(Find("facebook"));
    EXPECT_FALSE(Find("instagram"));
}

} // namespace
