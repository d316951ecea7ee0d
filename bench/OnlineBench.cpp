#include "FrameCost.h"
#include "online/PulsaraSocialMedia.h"
#include "state/GameControl.h"
#include "support/Rig.h"
#include "support/TestWebService.h"

#include <benchmark/benchmark.h>

namespace {

/// What a run's first request, which starts the network's thread, takes of its frame.
void FirstRequest(benchmark::State& state) {
    Rig rig;
    const TestWebService service;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        rig.LaunchPlatform();
        state.ResumeTiming();
        const WebRequest request = WebRequest::Get(service.Address() + "/preset/1/1");
    }
}
BENCHMARK(FirstRequest)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The longest frame, in CPU time, while the library sync packs and sends that many new kits and as many
/// recordings of 500 touches. The service refuses them, so each round has the same to do.
void LongestSyncFrame(benchmark::State& state) {
    Rig rig;
    TestWebService service;
    service.Script("", {500, "{}"});
    rig.Launch();
    GameControl& control = *GameControl::instance;
    for (int number = 0; number < state.range(); ++number) {
        const PresetPtr kit = control.AddPreset({*control.NowPreset(), QString::number(number), false});
        const auto recording = std::make_shared<DrumRecordDataV2>(*kit);
        for (int touch = 0; touch < 500; ++touch)
            recording->AddTouch(std::sin(touch) * 8, std::cos(touch) * 4, touch * 0.123f);
        control.recordData.AddDrumRecordData(recording);
    }
    const auto requestIsOut = [] { return HttpClient::instance->PendingCount() > 0; };
    for ([[maybe_unused]] auto iteration : state) {
        double longest = ThreadMs([&] { control.socialMedia->API_UpsertUserPresets("id", "Drummer", ""); });
        while (!requestIsOut())
            longest = std::max(longest, ThreadMs([&] { rig.Step(); }));
        state.SetIterationTime(longest / 1e3);
        rig.WaitUntil(std::not_fn(requestIsOut));
    }
}
BENCHMARK(LongestSyncFrame)
    ->Arg(0)
    ->Arg(5)
    ->Arg(100)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
