#include "engine/DrumManager.h"
#include "shell/CanvasManager.h"
#include "support/Rig.h"

#include <benchmark/benchmark.h>

namespace {

constexpr QPointF menuCorner{0.02, 0.03};

/// From the tap to the first picture with the panel in it, drawn in software at 1280 x 720. The tap is on
/// a button of the main menu, or without one on the play screen's menu corner. Budget: 50 ms, of which
/// the wait for the next frame, which is not in this figure, takes up to 8.3.
void TapToPanel(benchmark::State& state, const char* button, bool firstTime) {
    Rig rig;
    rig.Launch();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        if (firstTime)
            rig.Launch();
        CanvasManager::instance->ShowPlayClean();
        rig.Settle();
        QVector2D point = rig.PointOf(*Stage::instance->Canvas(), menuCorner);
        if (button) {
            rig.TapAt(point);
            rig.Settle();
            point = rig.PointOf(rig.Get(button));
        }
        rig.Grab();
        state.ResumeTiming();

        rig.TapAt(point);
        while (CanvasManager::instance->canvasPanel->IsLoading())
            rig.Step();
        benchmark::DoNotOptimize(rig.Grab());
    }
}

#define PANEL_BENCHMARK(name, button)                                                                        \
    BENCHMARK_CAPTURE(TapToPanel, name##First, button, true)->Iterations(5)->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(TapToPanel, name##Again, button, false)->Iterations(20)->Unit(benchmark::kMillisecond)

PANEL_BENCHMARK(menu, nullptr);
PANEL_BENCHMARK(settings, "menuSettings");
PANEL_BENCHMARK(presets, "menuPresets");
PANEL_BENCHMARK(recordings, "menuRecordings");
PANEL_BENCHMARK(mixer, "menuMixer");

/// The same from the opener's call, in a fresh run, for the panels that follow the settings' scale-out.
/// The stage is empty, so no picture of a piece is cached; the wall time includes the wait for those that are
/// read in the background.
void OpenerToPanel(benchmark::State& state, void (*open)(CanvasPanel&)) {
    Rig rig;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        rig.Launch();
        DrumManager::instance->NewPreset("Empty");
        rig.Launch();
        rig.Grab();
        CanvasPanel& host = *CanvasManager::instance->canvasPanel;
        state.ResumeTiming();

        open(host);
        while (host.IsLoading())
            rig.Step();
        benchmark::DoNotOptimize(rig.Grab());
    }
}

BENCHMARK_CAPTURE(OpenerToPanel, tutorial, [](CanvasPanel& host) { host.ShowPanelTutorial(false); })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenerToPanel, credits, [](CanvasPanel& host) { host.ShowPanelCredits(); })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
