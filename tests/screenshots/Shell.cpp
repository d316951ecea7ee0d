#include "shell/DebugLog.h"
#include "shell/language/Languages.h"
#include "support/ShellRig.h"

namespace {

class ShellScreens : public ShellTest {
protected:
    void Shoot(const QString& language, QSize size, const QString& suffix) {
        Launch(size);
        Control().SetIsDefaultLanguage(false);
        Control().SetNowLanguage(Languages::IndexOf(language));
        OpenMenu();
        SaveScreenshot("menu" + suffix);
        Tap("menuSettings");
        SaveScreenshot("settings" + suffix);
        Tap("settingsRate");
        SaveScreenshot("rate" + suffix);
        Canvases().ShowEdit();
        Host().ShowDrumKitDelete(0);
        Settle();
        SaveScreenshot("delete-drum" + suffix);
    }
};

TEST_F(ShellScreens, MenuSettingsAndDialogs) {
    Shoot("English", wide, "");
    Shoot("English", ultraWide, "-21x9");
    BuildSettings& build = BuildSettings::Current();
    build.facebook = build.instagram = build.twitter = {"pulsara", "https://example.org"};
    for (const QString language : {"German", "Arabic", "Hindi", "Thai", "Japanese"})
        Shoot(language, tablet, "-4x3-" + language.toLower());
}

TEST_F(ShellScreens, CaptureDownloadAndConsole) {
    BuildSettings::Current().isProduction = false;
    Launch();
    DebugLog::instance->Show("The kit has loaded");
    DebugLog::instance->Show("Finger 1 is down");
    SaveScreenshot("debug-console");

    BuildSettings::Current().isProduction = true;
    Launch(tablet);
    OpenMenu();
    Tap("metronomePlay");
    Tap("btCapture");
    SaveScreenshot("menu-capturing");
    Back();
    const CanvasPanel::DownloadEnd end = Host().AwaitDownload();
    Settle();
    SaveScreenshot("download-wait");
}

} // namespace
