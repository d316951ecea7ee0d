#include "FrameCost.h"
#include "platform/storage/Json.h"
#include "platform/storage/PackedText.h"
#include "recordings/PanelRecordPlay.h"
#include "support/BrowserRig.h"
#include "support/Play.h"

#include <benchmark/benchmark.h>

namespace {

/// Steps until `done` holds and the templates have arrived; gives the main thread's longest frame.
double WorstFrameUntil(Rig& rig, const std::function<bool()>& done) {
    double worst = 0;
    do
        worst = std::max(worst, StepAndDraw(rig).own);
    while (!done() || Templates::instance->PendingCount() > 0);
    return worst;
}

std::string Pieces(int count) {
    std::vector<PresetKitV2> kits;
    for (int piece = 0; piece < count; ++piece)
        kits.push_back(KitAt("rock:snare", QVector2D(std::sin(piece) * 8, std::cos(piece) * 4), piece));
    return PackedText::Pack(Json::Write(kits)).toStdString();
}

/// A page of 50 kits whose pieces are `packed`, from the search until its cards are drawn. No hostile
/// page should have a `worst_frame_ms` far from that of the ordinary one.
void PageArrives(benchmark::State& state, std::string (*packed)()) {
    Rig rig;
    TestWebService service;
    rig.Launch({320, 180});
    CanvasManager::instance->canvasPanel->ShowMainOnlinePresetLoad();
    AwaitPage(rig);
    service.FillWithKits(50);
    service.Sql("UPDATE presets SET preset = ?", {packed()});
    const OnlinePaging& paging = rig.Get<OnlinePaging>();
    for ([[maybe_unused]] auto iteration : state) {
        emit rig.Get<TextField>().accepted();
        state.counters["worst_frame_ms"] =
            WorstFrameUntil(rig, [&paging] { return paging.PageStatus() != OnlinePaging::Status::loading; });
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

std::string Bomb() {
    return PackedText::Pack(QString(PackedText::mostUnpackedBytes, ' ')).toStdString();
}

BENCHMARK_CAPTURE(PageArrives, ordinary, [] { return Pieces(13); })->Apply(Once);
BENCHMARK_CAPTURE(PageArrives, most_pieces, [] { return Pieces(PresetV2::mostForeignKits); })->Apply(Once);
BENCHMARK_CAPTURE(PageArrives, too_many_pieces, [] { return Pieces(10'000); })->Apply(Once);
BENCHMARK_CAPTURE(PageArrives, bombs, Bomb)->Apply(Once);

/// The main thread's longest frame from the arrival of the answer to a download of a recording of that
/// many touches until its replay is open and the pieces of its preset stand on the surface, drawn, as
/// with any change of kit. Budget: 8.3 ms.
void RecordingArrives(benchmark::State& state) {
    Rig rig;
    TestWebService service;
    service.FillWithRecordings(1);
    service.Sql("UPDATE recordings SET pos_x = ?1, pos_y = ?1, click_time = ?1",
                {PackedText::Pack('[' + QString("0,").repeated(state.range() - 1) + "0]").toStdString()});
    rig.Launch({320, 180});
    CanvasPanel& host = *CanvasManager::instance->canvasPanel;
    const auto kitStands = [&rig, &host] {
        const auto* replay = rig.Find<PanelRecordPlay>();
        return host.NowPanel() == CanvasPanel::State::record_play && replay && replay->IsLoaded() &&
               !rig.PicturesLoading();
    };
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        host.ShowMainOnlineSongLoad();
        AwaitPage(rig);
        const std::size_t asked = service.Requests("/recording_download").size();
        service.Hold("/recording_download");
        rig.TapAt(rig.PointOf(rig.Get("load")));
        rig.WaitUntil([&] { return service.Requests("/recording_download").size() > asked; });
        rig.Settle();
        service.Release();
        worst = std::max(worst, WorstFrameUntil(rig, kitStands));
        rig.Back();
        rig.Settle();
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(RecordingArrives)
    ->Arg(1000)
    ->Arg(50'000)
    ->Arg(500'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
