#pragma once

#include "editor/CanvasEdit.h"
#include "platform/ui/ScrollView.h"
#include "support/Play.h"
#include "support/ShellRig.h"

/// A test of the editor or the mixer, on a kit of its own choosing.
class EditorRig : public ShellTest {
protected:
    static DrumKit& Live(int index) { return *DrumManager::instance->drumKits.at(index); }
    static std::vector<PresetKitV2> LiveKit();
    /// The current preset's pieces.
    static std::vector<PresetKitV2> StoredKit();

    /// Starts the app with a new preset of these pieces, each above the one before.
    void LaunchWith(std::vector<PresetKitV2> pieces, QSize windowSize = wide);

    void Select(const DrumKit& piece);
    /// Taps the element without waiting for what it loads or slides.
    void TapQuickly(const QString& name) { TapAt(PointOf(Get(name))); }
    /// Chooses a value on the picker "infoAlt" or "infoMute".
    void PickMarker(const QString& picker, int value);

    /// Drags the fader's cap to that share of its travel.
    void MoveFader(QQuickItem& strip, float value);
    /// Drags the knob "pitchKnob" or "panKnob" that many pixels to the right of the press, in that many
    /// moves.
    void TurnKnob(QQuickItem& strip, const QString& knob, float pixels, int moves = 12);
};
