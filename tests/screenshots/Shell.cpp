/*
 * Takes pictures of the debug console, the menu during a capture and the wait for a download. The
 * build setting is chosen before each launch.
 */
#include "shell/DebugLog.h"
#include "support/ShellRig.h"

namespace {

using ShellScreens = ShellTest;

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
    // The returned callback is held but not called, so the wait is still open in the picture.
    const CanvasPanel::DownloadEnd end = Host().AwaitDownload();
    Settle();
    SaveScreenshot("download-wait");
}

} // namespace
