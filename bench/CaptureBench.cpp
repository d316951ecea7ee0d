#include "FrameCost.h"
#include "engine/SoundRecord.h"
#include "support/PeakMemory.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>

namespace {

/// A capture of so many minutes of the mix, made without a device on the virtual clock, from the press
/// that saves it until its playback has begun: the main thread's longest frame, and the capture's
/// bytes in memory at the press, and the process's peak resident memory from the capture's start until
/// a second into its playback.
/// Budget at 60 minutes: 8.3 milliseconds and 64 MB, and a peak within 64 MB of that of 1 minute.
void CaptureSave(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig, {320, 180});
    SoundRecord& record = *SoundRecord::instance;
    const AudioRenderer& renderer = *record.audioRenderer;
    const int pieceCount = static_cast<int>(DrumManager::instance->drumKits.size());
    for ([[maybe_unused]] auto iteration : state) {
        const PeakMemory memory;
        record.BtRecord();
        for (int second = 0; second < 60 * state.range(); ++second) {
            // Something to hear, a piece a second.
            DrumManager::instance->drumKits[second % pieceCount]->PlaySoundA();
            rig.StepBy(1);
        }
        const qint64 held = renderer.HeldBytes();

        double worst = ThreadMs([&record] { record.BtRecord(); });
        while (!renderer.IsPlayingBack())
            worst = std::max(worst, StepAndDraw(rig).own);
        // And a second into the playback.
        for (int frame = 0; frame < 120; ++frame)
            worst = std::max(worst, StepAndDraw(rig).own);
        state.counters["worst_frame_ms"] = worst;
        state.counters["capture_mb"] = static_cast<double>(held) / (1024 * 1024);
        state.counters["peak_mb"] = static_cast<double>(memory.Peak()) / (1024 * 1024);
    }
}
BENCHMARK(CaptureSave)
    ->ArgName("minutes")
    ->Arg(1)
    ->Arg(10)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
