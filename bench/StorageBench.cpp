#include "FrameCost.h"
#include "platform/storage/StoredFile.h"
#include "platform/ui/Label.h"
#include "shell/CanvasManager.h"
#include "shell/lists/ListCell.h"
#include "state/GameControl.h"
#include "support/Play.h"
#include "support/Rig.h"
#include "support/Stock.h"

#include <benchmark/benchmark.h>

namespace {

/// The press on "yes" that deletes a kit of a large library, and the frames that follow until the
/// dialog has gone and both files are on disk. Budget: 8.3 ms for `worst_frame_ms`, the longest frame
/// of the main thread.
void KitDelete(benchmark::State& state) {
    Rig rig;
    LaunchToPlay(rig);
    Stock::Presets(2000);
    Stock::Recordings(1000);
    GameControl::instance->SaveData();
    rig.Step();

    double worst = 0;
    double worstRasterised = 0;
    int kit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CanvasManager::instance->canvasPanel->ShowMainPresetLoad();
        rig.Settle();
        const QString name = QStringLiteral("Kit %1").arg(kit++);
        QQuickItem* cell = nullptr;
        for (ListCell* candidate : rig.FindAll<ListCell>()) {
            if (rig.Get<Label>("name", candidate).Text() == name)
                cell = candidate;
        }
        if (!cell)
            throw std::runtime_error("The list does not show " + name.toStdString());
        rig.Tap(rig.Get("delete", cell));
        const QVector2D yes = rig.PointOf(rig.Get("yes"));
        const int writesBefore = StoredFile::WriteCount();
        // The frames take the snapshots of the saves as the app's do, and the files are written meanwhile.
        rig.awaitSavesEachFrame = false;
        state.ResumeTiming();

        // A touch is handled as it arrives, within the frame that follows it.
        double handling = ThreadMs([&] { rig.Press(0, yes); });
        for (int frame = 0; frame < 120 || StoredFile::WriteCount() < writesBefore + 2; ++frame) {
            if (frame == 1)
                handling = ThreadMs([&] { rig.Release(0); });
            FrameCost cost = StepAndDraw(rig);
            const double touch = std::exchange(handling, 0);
            cost.own += touch;
            cost.rasterised += touch;
            worst = std::max(worst, cost.own);
            worstRasterised = std::max(worstRasterised, cost.rasterised);
        }

        state.PauseTiming();
        rig.awaitSavesEachFrame = true;
        Rig::AwaitSaves();
        rig.Back();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["worst_rasterised_ms"] = worstRasterised;
}
BENCHMARK(KitDelete)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
