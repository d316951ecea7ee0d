#include "FrameCost.h"
#include "engine/DrumManager.h"
#include "shell/CanvasManager.h"
#include "support/Rig.h"

#include <benchmark/benchmark.h>

namespace {

/// From the last of these taps in a freshly opened editor until all that it loads has arrived and is drawn,
/// in software at 1280 x 720. An empty name stands for the first piece of the kit. What arrives over
/// several frames shows as it comes, so the wait that a user notices is the counter `longestFrameMs`.
void TapInEditor(benchmark::State& state, const QStringList& taps) {
    Rig rig;
    rig.Launch();
    double longestFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        CanvasManager::instance->ShowPlayClean();
        rig.Settle();
        rig.Back();
        for (const QString& button : taps.first(taps.size() - 1))
            rig.Tap(button);
        const QVector2D point = rig.PointOf(taps.last().isEmpty() ? *DrumManager::instance->drumKits.first()
                                                                  : rig.Get(taps.last()));
        rig.Grab();
        state.ResumeTiming();

        double longestFrame = ThreadMs([&] { rig.TapAt(point); });
        while (Templates::instance->PendingCount() > 0)
            longestFrame = std::max(longestFrame, ThreadMs([&] { rig.Step(); }));
        longestFrames += longestFrame;
        benchmark::DoNotOptimize(rig.Grab());
    }
    state.counters["longestFrameMs"] = {longestFrames, benchmark::Counter::kAvgIterations};
}

#define EDITOR_BENCHMARK(name, ...)                                                                          \
    BENCHMARK_CAPTURE(TapInEditor, name, QStringList{__VA_ARGS__})                                           \
        ->Iterations(10)                                                                                     \
        ->Unit(benchmark::kMillisecond)

EDITOR_BENCHMARK(piece, "");
EDITOR_BENCHMARK(palette, "editPieces");
EDITOR_BENCHMARK(chooser, "editPieces", "paletteSets");
EDITOR_BENCHMARK(mixer, "editMixer");

} // namespace
