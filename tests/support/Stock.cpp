/*
 * Fills the running app with presets, recordings and crowded kits by changing or reading
 * GameControl's single instance. That instance must exist and have a first preset, whose
 * arrangement serves as the pattern for kits, and a current one, whose snare the recordings
 * strike.
 */
#include "support/Stock.h"

#include "catalogue/DrumSets.h"
#include "state/StaticData.h"

void Stock::Presets(int count) {
    const PresetKitList arrangement = GameControl::instance->Presets().front()->Kits();
    PresetList presets;
    for (int i = 0; i < count; ++i) {
        // Wraps around: with three sets, Kit 4 takes set 1.
        const DtDrumSet& set = DrumSets::All()[i % DrumSets::All().size()];
        PresetKitList kits;
        for (const PresetKitPtr& model : arrangement) {
            PresetKitV2 kit = *model;
            // Swaps the part before the first colon: with a set id of `b`, `a:snare` becomes
            // `b:snare`. Pieces the set lacks are left out, so a kit may be smaller than its
            // pattern.
            kit.name = set.id + ':' + model->name.section(':', 1);
            if (DrumSets::FindPiece(kit.name))
                kits.push_back(std::make_shared<PresetKitV2>(kit));
        }
        presets.push_back(std::make_shared<PresetV2>(QString("Kit %1").arg(i), kits, StaticData::GetTime(i)));
    }
    GameControl::instance->SetPresets(presets);
}

// The library shares ownership of the recording, so the reference holds while it stays there.
DrumRecordDataV2& Stock::Recording(const QString& name, const std::vector<float>& times) {
    const auto recording = std::make_shared<DrumRecordDataV2>(*GameControl::instance->NowPreset());
    const QVector2D snare = SnarePoint();
    recording->name = name;
    for (const float time : times) {
        recording->AddTouch(snare.x(), snare.y(), time);
        recording->SetTime(time);
    }
    GameControl::instance->recordData.drumRecordData.push_back(recording);
    return *recording;
}

void Stock::Recordings(int count) {
    for (int i = 0; i < count; ++i)
        Recording(QString("Take %1").arg(i), {1});
}

std::vector<PresetKitV2> Stock::CrowdedKit(int count) {
    const PresetKitList arrangement = GameControl::instance->Presets().front()->Kits();
    std::vector<PresetKitV2> kit;
    // Beneath the arrangement, row by row over the canvas, a piece of another set each time.
    const int extra = std::max(0, count - static_cast<int>(arrangement.size()));
    constexpr int columns = 10;
    for (int i = 0; i < extra; ++i) {
        const DtDrumSet& set = DrumSets::All()[(i + 1) % DrumSets::All().size()];
        const DtDrum& drum = set.drums.at(static_cast<std::size_t>(i) % set.drums.size());
        // Ten columns from -8 to 8 and five rows from -4 to 4: piece 23 is in column 3 and row 2,
        // at about (-2.67, 0). From piece 50 on the places repeat.
        const float x = -8 + 16.0f * static_cast<float>(i % columns) / (columns - 1);
        const float y = -4 + 8.0f * static_cast<float>(i / columns % 5) / 4;
        kit.emplace_back(drum.drumKitId, 1, 0, 0, x, y, 1, 0, i, 0, 0);
    }
    for (const PresetKitPtr& model : arrangement) {
        if (std::ssize(kit) == count)
            break;
        PresetKitV2 piece = *model;
        // Lifts the arrangement above the added pieces and keeps its own order: with 30 of them, 2
        // becomes 32.
        piece.order += extra;
        kit.push_back(piece);
    }
    return kit;
}

QVector2D Stock::SnarePoint() {
    // The topmost, where a crowded kit has others beneath.
    const PresetKitV2* snare = nullptr;
    for (const PresetKitPtr& kit : GameControl::instance->NowPreset()->Kits()) {
        if (kit->name.endsWith(":snare") && (!snare || kit->order > snare->order))
            snare = kit.get();
    }
    if (!snare)
        throw std::runtime_error("The current preset has no snare");
    return {snare->posX, snare->posY};
}
