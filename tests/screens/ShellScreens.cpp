/*
 * Registers the menu, settings and question screens of the shell, along with the notice of a
 * failed capture in three surroundings. Most only need a call once the app is running, but build
 * settings are changed in beforeLaunch so that the launch already sees them.
 */
#include "engine/SoundRecord.h"
#include "shell/CanvasManager.h"
#include "shell/Quitting.h"
#include "support/Screens.h"

namespace {

CanvasPanel& Host() {
    return *CanvasManager::instance->canvasPanel;
}

std::shared_ptr<void> SetSocialPages(Rig&) {
    BuildSettings& build = BuildSettings::Current();
    // Assigned in a chain, so all three pages get the same entry.
    build.facebook = build.instagram = build.twitter = {"pulsara", "https://example.org"};
    // Nothing has to be kept alive for the screen, so the pointer is empty.
    return nullptr;
}

std::shared_ptr<void> ForDevelopers(Rig&) {
    BuildSettings::Current().isProduction = false;
    return nullptr;
}

const Screens::Registration screens{
    {"menu", [](Rig&) { Host().ShowGameMenu(); }},
    {.name = "menu_development", .open = [](Rig&) { Host().ShowGameMenu(); }, .beforeLaunch = ForDevelopers},
    {"menu_capture_failed",
     [](Rig&) {
         Host().ShowGameMenu();
         // Set after the menu is open, so the notice has to appear in a panel that is already
         // showing.
         SoundRecord::instance->SetSaveFailed(true);
     }},
    // Without its button, on the play screen and above another panel.
    {"play_capture_failed", [](Rig&) { SoundRecord::instance->SetSaveFailed(true); }},
    {"settings_capture_failed",
     [](Rig&) {
         Host().ShowGameSettings();
         SoundRecord::instance->SetSaveFailed(true);
     }},
    {.name = "settings", .open = [](Rig&) { Host().ShowGameSettings(); }, .beforeLaunch = SetSocialPages},
    {"rate", [](Rig&) { Host().ShowPanelRate(); }},
    {"quit_question", [](Rig&) { Quitting::instance->Ask(); }},
    {"drum_delete", [](Rig&) { Host().ShowDrumKitDelete(0); }},
    {"drum_reset", [](Rig&) { Host().ShowDrumKitReset(0); }},
};

} // namespace
