/*
 * Registers the screens of the online browsers, each with a test web service in a certain state:
 * filled, empty, slow, stopped or failing halfway. ServiceThat builds the service and applies the
 * scenario to it, and an opening function then shows the browser and, where an answer can be
 * expected, waits for the page. The scenarios are plain functions, so several screens can share
 * one.
 */
#include "support/BrowserRig.h"
#include "support/Screens.h"

namespace {

using Scenario = void (*)(TestWebService&);

// The service is handed back as a shared pointer, so it lives for as long as the caller holds on
// to it and not just until the scenario has run.
auto ServiceThat(Scenario scenario) {
    return [scenario](Rig&) {
        const auto service = std::make_shared<TestWebService>();
        scenario(*service);
        return service;
    };
}

void IsEmpty(TestWebService&) {}

void Shares(TestWebService& service) {
    const struct {
        const char* name;
        const char* user;
        int downloads;
        int stars;
    } favourites[] = {
        {"Stadium", "Åse Lindqvist", 1'200'000, 50},
        {"夜のセッション", "Haruka", 730'000, 46},
        {"Double bass drum workout, all the way up to 220", "The Wednesday Night Marching Band of Winterthur",
         64'000, 40},
        {"إيقاع الليل", "سمير", 10'000, 35},
        {"Shuffle in the kitchen", "Tunde", 1234, 20},
        {"Гараж", "Миша", 87, 5},
    };
    // The sixty plain entries come first, because the favourites below are written over those with
    // ids 1 to 6. They bring long names, several scripts and large counts into view.
    service.FillWithKits(60);
    service.FillWithRecordings(60);
    for (int id = 1; const auto& entry : favourites) {
        service.Sql("INSERT INTO users VALUES (?1, ?1)", {entry.user});
        service.Sql("UPDATE presets SET name = ?, user = ?, total_download = ? WHERE id = ?",
                    {entry.name, entry.user, entry.downloads, id});
        // In SQL the first equals sign assigns and the second compares, so ids 1 and 4 become
        // premium. The length grows with the id, from 41 for the first to 1476 for the sixth. The
        // id moves on only in this last statement, after the update of the presets has used it.
        service.Sql("UPDATE recordings SET name = ?, user = ?, total_download = ?, star_value = ?, "
                    "is_premium = id % 3 = 1, length = id * id * 41 WHERE id = ?",
                    {entry.name, entry.user, entry.downloads, entry.stars, id++});
    }
}

void IsMaintained(TestWebService& service) {
    Shares(service);
    BuildSettings::Current().isProduction = false;
}

void IsSlow(TestWebService& service) {
    service.Hold();
}

void IsDown(TestWebService& service) {
    service.Stop();
}

void BreaksOff(TestWebService& service) {
    Shares(service);
    service.Script("/recording/1/2", {500});
}

void HideConsole(Rig& rig) {
    rig.Tap("debugToggle");
}

// Does not wait for a page, because a service on hold would not deliver one. OpenKits adds that
// wait.
void OpenKitsInAHurry(Rig& rig) {
    CanvasManager::instance->canvasPanel->ShowMainOnlinePresetLoad();
    rig.Settle();
}

void OpenKits(Rig& rig) {
    OpenKitsInAHurry(rig);
    AwaitPage(rig);
}

void OpenRecordings(Rig& rig) {
    CanvasManager::instance->canvasPanel->ShowMainOnlineSongLoad();
    AwaitPage(rig);
}

// The first page has to be there before the jump to the end of the list, which makes the browser
// ask for more. With BreaksOff that request is answered with status 500, so the failure shows
// below rows that did load.
void ScrollThroughRecordings(Rig& rig) {
    OpenRecordings(rig);
    rig.Get<ScrollView>("list").SetNormalizedPosition({0, 0});
    AwaitPage(rig);
}

const Screens::Registration browsers{
    {"online_presets", OpenKits, {}, ServiceThat(Shares)},
    {"online_presets_maintenance", OpenKits, HideConsole, ServiceThat(IsMaintained)},
    {"online_presets_loading", OpenKitsInAHurry, {}, ServiceThat(IsSlow)},
    {"online_presets_failed", OpenKits, {}, ServiceThat(IsDown)},
    {"online_recordings", OpenRecordings, {}, ServiceThat(Shares)},
    {"online_recordings_none", OpenRecordings, {}, ServiceThat(IsEmpty)},
    {"online_recordings_broken_off", ScrollThroughRecordings, {}, ServiceThat(BreaksOff)},
};

} // namespace
