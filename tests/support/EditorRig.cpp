/*
 * Launches the app with a kit of the test's own and works the controls of the editor and the mixer
 * by touch. LiveKit copies the pieces on the drum surface and StoredKit those of the current
 * preset, so a test can tell what has changed from what is stored.
 */
#include "support/EditorRig.h"

#include "platform/ui/Slider.h"

std::vector<PresetKitV2> EditorRig::LiveKit() {
    std::vector<PresetKitV2> pieces;
    for (const DrumKit* piece : DrumManager::instance->drumKits)
        pieces.push_back(piece->GetPresetKit());
    return pieces;
}

std::vector<PresetKitV2> EditorRig::StoredKit() {
    std::vector<PresetKitV2> pieces;
    for (const PresetKitPtr& piece : GameControl::instance->NowPreset()->Kits())
        pieces.push_back(*piece);
    return pieces;
}

void EditorRig::LaunchWith(std::vector<PresetKitV2> pieces, QSize windowSize) {
    Launch(windowSize);
    int order = 0;
    // Replaces any order that the caller gave, so the place in the list alone decides.
    for (PresetKitV2& piece : pieces)
        piece.order = order++;
    OpenPresetOf(*this, pieces);
}

void EditorRig::Select(const DrumKit& piece) {
    TapAt(piece.Position());
    Settle();
}

void EditorRig::PickMarker(const QString& picker, int value) {
    Tap(picker);
    Tap(QStringLiteral("marker %1").arg(value));
}

void EditorRig::MoveFader(QQuickItem& strip, float value) {
    const auto& fader = Get<Slider>("volumeFader", &strip);
    const auto capAt = [&](double share) {
        // A share of 1 is at the top. With an inset of 10 and a travel of 200, a share of 0.75
        // gives 10 + 0.25 * 200 = 60.
        const double y =
            fader.property("inset").toDouble() + (1 - share) * fader.property("travel").toDouble();
        return PointOf(fader, {0.5, y / fader.height()});
    };
    Drag(capAt(fader.Value()), capAt(value));
}

void EditorRig::TurnKnob(QQuickItem& strip, const QString& knob, float pixels, int moves) {
    const QVector2D pixel(1 / StaticData::screenToWorldScale, 0);
    const QVector2D start = PointOf(Get(knob, &strip));
    Press(0, start);
    Slide(0, start + pixels * pixel, moves);
    Release(0);
    Step();
}
