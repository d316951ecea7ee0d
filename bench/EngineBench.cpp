#include "FrameCost.h"
#include "support/Play.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize windowSize{1600, 900};

/// A press on the 13 pieces of the pop kit, from the input action to the end of all that it sets off,
/// of which the pool's play call is the first. Budget: 5 microseconds.
void PressToSound(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig);
    GameControl::instance->SetTouchEffect(state.range(0) == 0);
    DrumManager::instance->SetModePlay();
    const QList<DrumKit*>& pieces = DrumManager::instance->drumKits;

    constexpr int pressesPerPiece = 8;
    qsizetype turn = 0;
    for (auto _ : state) {
        // This leaves finger 0 on the next piece, and the mixer's queue empty.
        rig.TapAt(pieces[turn++ % pieces.size()]->Position());
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < pressesPerPiece; ++i)
            emit Input::instance->pressed(0);
        state.SetIterationTime(1e-9 * static_cast<double>(timer.nsecsElapsed()) / pressesPerPiece);
    }
}
BENCHMARK(PressToSound)
    ->ArgName("rings")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

/// From making the app to the first picture of the playable kit. Budget, with the start of the process:
/// 600 milliseconds.
void LaunchToDrawnKit(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig);
    rig.Quit();
    for (auto _ : state) {
        App app({windowSize, SoundPool::Output::manual});
        do
            MainLoop::instance->Advance(Rig::frameSeconds);
        while (Templates::instance->PendingCount() > 0);
        // The pieces' pictures decode beside the main thread.
        rig.AwaitPictures();
        Stage::instance->Window().grabWindow();
    }
}
BENCHMARK(LaunchToDrawnKit)->Iterations(5)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// To a factory preset whose pictures and sounds are not loaded yet: the save, the load and the first
/// picture. Budget: 150 milliseconds, and no frame of the main thread over 8.3 ms.
void ChangePreset(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig, windowSize);
    PresetList others = GameControl::instance->Presets();
    std::erase(others, GameControl::instance->NowPreset());
    std::size_t turn = 0;
    qint64 slowest = 0;
    double worstFrame = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        worstFrame = std::max(worstFrame, ThreadMs([&] {
                                              DrumManager::instance->LoadPreset(others.at(turn++)->key);
                                          }) + StepAndDraw(rig).own);
        while (Templates::instance->PendingCount() > 0 || rig.PicturesLoading())
            worstFrame = std::max(worstFrame, StepAndDraw(rig).own);
        rig.Grab();
        slowest = std::max(slowest, timer.elapsed());
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest);
    state.counters["worst_frame_ms"] = worstFrame;
}
BENCHMARK(ChangePreset)->Iterations(16)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
