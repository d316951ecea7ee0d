/*
 * Times the encoding and decoding of two large object graphs, a preset library and a set of
 * recordings. Each maker is a template argument, called before the timed loop, so that building
 * the data is not counted.
 */
#include "platform/storage/Nrbf.h"
#include "state/DrumRecordV2.h"
#include "state/PlayerDataV2.h"

#include <benchmark/benchmark.h>

namespace {

// Wraps round, so a number of `installedCount` gives the same preset as 0.
PresetV2 FullKit(int number) {
    return FactoryPresets::Build(number % FactoryPresets::installedCount, FactoryPresets::phoneLayout);
}

/// 500 presets of 13 pieces. Budget: 4 ms to encode, 6 ms to decode.
PlayerDataV2 LargeLibrary() {
    PlayerDataV2 player;
    for (int i = 0; i < 500; ++i)
        player.presets.push_back(std::make_shared<PresetV2>(FullKit(i)));
    return player;
}

/// 100 recordings of 5,000 touches. Budget: 6 ms each way.
DrumRecordV2 ManyRecordings() {
    DrumRecordV2 recordings;
    for (int i = 0; i < 100; ++i) {
        auto recording = std::make_shared<DrumRecordDataV2>(FullKit(i));
        // The times rise in steps of 0.125, which a float holds exactly, from 0 to 624.875.
        for (int touch = 0; touch < 5000; ++touch)
            recording->AddTouch(1.5f, -2.5f, 0.125f * static_cast<float>(touch));
        recordings.AddDrumRecordData(recording);
    }
    return recordings;
}

template <auto make>
void Encode(benchmark::State& state) {
    const auto root = make();
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Encode(root));
}

// The maker's return type is also the type to decode, so it matches what was encoded.
template <auto make>
void Decode(benchmark::State& state) {
    const QByteArray bytes = Nrbf::Encode(make());
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Decode<decltype(make())>(bytes));
}

BENCHMARK(Encode<LargeLibrary>)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode<LargeLibrary>)->Unit(benchmark::kMillisecond);
BENCHMARK(Encode<ManyRecordings>)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode<ManyRecordings>)->Unit(benchmark::kMillisecond);

} // namespace
