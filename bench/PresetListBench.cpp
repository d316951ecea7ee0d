#include "FrameCost.h"
#include "platform/ui/ScrollView.h"
#include "shell/CanvasManager.h"
#include "support/Play.h"
#include "support/Stock.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int presetCount = 1000;

double Centile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

/// The first opening of a run. Budget: 150 ms for `cards_drawn_ms`, when the list can be read and used.
/// The iteration goes on until the last picture of all fifteen miniatures has been decoded and drawn.
void OpenPresetList(benchmark::State& state) {
    Rig rig;
    double toCards = 0;
    double own = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LaunchToPlay(rig);
        Stock::Presets(presetCount);
        state.ResumeTiming();

        CanvasManager::instance->canvasPanel->ShowMainPresetLoad();
        const FrameCost first = StepAndDraw(rig);
        toCards += first.rasterised;
        own += first.own;
        while (Templates::instance->PendingCount() > 0)
            own += StepAndDraw(rig).own;
        rig.Grab();
    }
    state.counters["cards_drawn_ms"] = {toCards, benchmark::Counter::kAvgIterations};
    state.counters["unrasterised_ms"] = {own, benchmark::Counter::kAvgIterations};
}
BENCHMARK(OpenPresetList)->Iterations(5)->Unit(benchmark::kMillisecond);

/// One frame an iteration, with a flick every half second through kits of all drum sets.
/// Budget: 4 ms for `p99_ms`.
void ScrollPresetList(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig);
    Stock::Presets(presetCount);
    CanvasManager::instance->canvasPanel->ShowMainPresetLoad();
    rig.Settle();
    QQuickItem* flickable = rig.Get<ScrollView>("list").flickable;

    std::vector<double> own;
    std::vector<double> whole;
    for (auto _ : state) {
        if (own.size() % 60 == 0)
            QMetaObject::invokeMethod(flickable, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -6000));
        const FrameCost cost = StepAndDraw(rig);
        own.push_back(cost.own);
        whole.push_back(cost.rasterised);
    }
    state.counters["p99_ms"] = Centile99(own);
    state.counters["p99_rasterised_ms"] = Centile99(whole);
}
BENCHMARK(ScrollPresetList)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
