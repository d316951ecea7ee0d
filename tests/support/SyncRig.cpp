/*
 * Runs the app as one of several named devices, each with its own data folder, and reads back what
 * its latest sync sent.
 */
#include "support/SyncRig.h"

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "shell/CanvasManager.h"

// Gives the first preset of that name, or null.
PresetPtr SyncTest::Kit(const QString& name) {
    const auto found = std::ranges::find(Control().Presets(), name, &PresetV2::name);
    return found == Control().Presets().end() ? nullptr : *found;
}

void SyncTest::Start(const QString& device) {
    StartInAHurry(device);
    AwaitRequests();
}

// The running app quits before the data folder changes, and the new one is launched after.
// Requests may still be under way on return; Start waits for them.
void SyncTest::StartInAHurry(const QString& device) {
    Quit();
    Files::SetDataFolder(DataFolder() + '/' + device);
    Launch();
    // Past the tutorial or the rate prompt.
    if (CanvasManager::instance->NowCanvas() == CanvasManager::ECanvas::panel)
        Back();
}

void SyncTest::AwaitRequests() {
    WaitUntil(&Rig::RequestsHaveEnded);
    Step();
}

void SyncTest::MakeKit(const QString& name, const QString& drumKitId) {
    const PresetPtr kit =
        Control().AddPreset({name, {std::make_shared<PresetKitV2>(KitAt(drumKitId, {0, 0}))}});
    Surface().LoadPreset(kit->key);
    Settle();
}

// Needs at least one sync: the third is at index 2.
JsonUserV2 SyncTest::LastSync() const {
    return Json::Read<JsonUserV2>(service.Requests("/user/v2").at(SyncCount() - 1).body);
}

// Joined without separators, so a match does not tell which list it came from.
QString SyncTest::LastLists() const {
    const JsonUserV2 user = LastSync();
    return user.presets + user.delete_presets + user.recording + user.delete_recording +
           user.rename_recording;
}
