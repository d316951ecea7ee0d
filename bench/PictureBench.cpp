#include "catalogue/PieceAssets.h"
#include "platform/storage/Files.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

/// The pictures of one set, made ready to draw: their share of the 150 ms that a change of preset may take.
void DecodeKit(benchmark::State& state, QString PieceAssets::*path) {
    for (auto _ : state) {
        for (const DtDrum& drum : DrumSets::All().front().drums) {
            const QString file = Files::AssetPath(PieceAssets::Of(drum.drumKitId).*path);
            benchmark::DoNotOptimize(QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}
BENCHMARK_CAPTURE(DecodeKit, playing, &PieceAssets::picturePath)->Unit(benchmark::kMillisecond);
/// On more than about 1300 lines, or at a larger scale.
BENCHMARK_CAPTURE(DecodeKit, large, &PieceAssets::largePicturePath)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeKit, preview, &PieceAssets::previewPath)->Unit(benchmark::kMillisecond);

} // namespace
