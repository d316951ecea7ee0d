#include "FrameCost.h"
#include "support/Play.h"
#include "support/Stock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize windowSize{1600, 900};

/// The longest frames of one run, and the median, by the main thread's own time; and the longest by the
/// clock, which also counts the waits for a rasteriser of other threads. Through OpenGL in software
/// (PULSARA_DRAW=opengl) the rasteriser works on the main thread, so that its time is counted too.
struct WorstFrames {
    double wall = 0;
    std::vector<double> own;

    void Take(const std::function<void()>& input, Rig& rig) {
        QElapsedTimer clock;
        clock.start();
        const double inputMs = ThreadMs(input);
        own.push_back(inputMs + StepAndDraw(rig).rasterised);
        wall = std::max(wall, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(own);
        state.counters["worst_frame_ms"] = own.back();
        state.counters["median_frame_ms"] = own[own.size() / 2];
        state.counters["worst_wall_frame_ms"] = wall;
    }
};

/// Launches the app on a crowded kit of that many pieces, in that mode, drawn; gives the snare's place.
QVector2D OpenCrowdedKit(Rig& rig, std::int64_t pieces, void (DrumManager::*mode)()) {
    LaunchToPlay(rig, windowSize);
    OpenPresetOf(rig, Stock::CrowdedKit(static_cast<int>(pieces)));
    (DrumManager::instance->*mode)();
    rig.Grab();
    return Stock::SnarePoint();
}

/// The frames of a hit on the uncovered snare of a kit of that many pieces, drawn at 1600 x 900 (by Qt's
/// software renderer, or through OpenGL): the press, its animation and the level bars. Budget: no frame of
/// the main thread over 8.3 ms, whatever the number of pieces.
void PlayFrame(benchmark::State& state) {
    Rig rig;
    const QVector2D snare = OpenCrowdedKit(rig, state.range(0), &DrumManager::SetModePlay);
    WorstFrames worst;
    for (auto _ : state) {
        worst.Take([&] { rig.Press(0, snare); }, rig);
        for (int frame = 0; frame < 15; ++frame)
            worst.Take([] {}, rig);
        worst.Take([&] { rig.Release(0); }, rig);
    }
    worst.Report(state);
}
BENCHMARK(PlayFrame)->ArgName("pieces")->Arg(13)->Arg(50)->Arg(100)->Iterations(10)->Unit(
    benchmark::kMillisecond);

/// The frames of the snare dragged across the editor's surface, once its information panel has opened,
/// drawn as PlayFrame. Budget: the same.
void EditDragFrame(benchmark::State& state) {
    Rig rig;
    const QVector2D snare = OpenCrowdedKit(rig, state.range(0), &DrumManager::SetModeEdit);
    WorstFrames worst;
    for (auto _ : state) {
        // The piece's information panel opens with the press; the drag comes after.
        rig.Press(0, snare);
        rig.Settle();
        rig.Grab();
        for (int frame = 1; frame <= 30; ++frame) {
            const QVector2D at = snare + QVector2D(std::sin(static_cast<float>(frame) / 5), 0);
            worst.Take([&] { rig.Move(0, at); }, rig);
        }
        rig.Move(0, snare);
        rig.Release(0);
        rig.Settle();
    }
    worst.Report(state);
}
BENCHMARK(EditDragFrame)
    ->ArgName("pieces")
    ->Arg(13)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
