/*
 * Checks the language list in the settings: what a pick stores, when the device's language is
 * kept, and how the list closes. Each launch stands for a new run on a device with the given
 * locale, while the stored choice carries over within a test.
 */
#include "support/ShellRig.h"

namespace {

class LanguagePickerTest : public ShellTest {
protected:
    void LaunchToSettings(const char* deviceLocale) {
        // The locale is set before the launch, so that the app already finds it when it starts.
        QLocale::setDefault(QLocale(deviceLocale));
        Launch();
        OpenSettings();
    }

    QString Flag() const { return Get("languageFlag").property("text").toString(); }
};

TEST_F(LanguagePickerTest, APickChangesTheTextsAtOnceAndOutlivesTheRun) {
    LaunchToSettings("en_US");
    Tap("languageButton");
    EXPECT_TRUE(Find("languageCheck", &Get("languageEnglish")));
    Tap("languageGerman");
    EXPECT_FALSE(Find("languageList"));
    EXPECT_EQ(TextOf("title"), "Einstellungen");
    EXPECT_EQ(Flag(), "🇩🇪");

    LaunchToSettings("fr_FR");
    EXPECT_EQ(TextOf("title"), "Einstellungen");
    Tap("languageButton");
    // The two searches agree only if no check mark lies outside the German row.
    EXPECT_EQ(FindAll("languageCheck"), FindAll("languageCheck", &Get("languageGerman")));
}

TEST_F(LanguagePickerTest, ShowingItFixesTheDevicesLanguageOnlyIfWeSpeakIt) {
    // Vietnamese is not among the languages, so English is shown. Picking it leaves the app
    // following the device, and the Chinese locale below takes effect.
    LaunchToSettings("vi_VN");
    Tap("languageButton");
    Tap("languageEnglish");
    EXPECT_TRUE(Control().IsDefaultLanguage());

    LaunchToSettings("zh_CN");
    EXPECT_EQ(Flag(), "🇨🇳");
    // Chinese was fixed when the settings showed it, so a Korean device no longer changes the
    // texts.
    LaunchToSettings("ko_KR");
    EXPECT_EQ(TextOf("title"), "设置");
}

TEST_F(LanguagePickerTest, TheListClosesAfterFiveSecondsOrAtATapBesideIt) {
    LaunchToSettings("en_US");
    TapAt(PointOf(Get("languageButton")));
    Wait(4.9);
    EXPECT_TRUE(Find("languageList"));
    Wait(0.2);
    EXPECT_FALSE(Find("languageList"));

    // Taps are held back for a moment after the list closes by itself, so the next one has to
    // wait.
    Wait(0.3);
    Tap("languageButton");
    TapAt(PointOf(Get("languageList"), {0.02, 0.5}));
    Wait(0.05);
    EXPECT_FALSE(Find("languageList"));
    EXPECT_EQ(Host().NowPanel(), State::game_settings);
}

TEST_F(LanguagePickerTest, ATapJustAfterTheListClosedByItselfReachesNothingBeneathIt) {
    LaunchToSettings("en_US");
    const QVector2D touchEffect = PointOf(Get("settingsTouch"));
    bool expected = Control().TouchEffect();
    const auto tapTouchEffect = [&](bool reaches) {
        TapAt(touchEffect);
        // The expected value flips just when the tap should get through; a swallowed tap leaves it
        // as it was.
        expected ^= reaches;
        EXPECT_EQ(Control().TouchEffect(), expected);
    };
    TapAt(PointOf(Get("languageButton")));
    Wait(5);
    ASSERT_FALSE(Find("languageList"));
    tapTouchEffect(false);
    Wait(0.25);
    tapTouchEffect(false);
    EXPECT_EQ(Control().NowLanguage(), 0);
    // About 0.25 s after the list closed a tap is still swallowed, and at 0.35 s it reaches the
    // switch.
    Wait(0.1);
    tapTouchEffect(true);

    // Closed by a tap of its own, the list leaves what lies beneath it free at once.
    Tap("languageButton");
    Tap("languageButton");
    tapTouchEffect(true);
}

} // namespace
