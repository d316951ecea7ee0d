/*
 * Registers the screens of the kit editor, its piece info and the mixer. Each one starts on the
 * play screen, goes back into the editor and reaches its state by taps, with direct calls only
 * where taps would be a detour.
 */
#include "editor/CanvasEdit.h"
#include "editor/DrumKitMenu.h"
#include "editor/mixer/AudioMixerItem.h"
#include "engine/DrumManager.h"
#include "support/Screens.h"

namespace {

/// The back key leads from the play screen to the editor.
void OpenEditorAndTap(Rig& rig, const QStringList& buttons) {
    rig.Back();
    for (const QString& button : buttons)
        rig.Tap(button);
}

void OpenInfo(Rig& rig, DrumType type) {
    rig.Back();
    const QList<DrumKit*>& pieces = DrumManager::instance->drumKits;
    // Taps the first piece of that type. The kit must have one, as the result of the search is
    // used unchecked.
    rig.Tap(**std::ranges::find(pieces, type, &DrumKit::type));
}

void OpenMarkerDial(Rig& rig) {
    OpenInfo(rig, DrumType::hihat);
    rig.Tap("infoMute");
}

void OpenMixer(Rig& rig) {
    OpenEditorAndTap(rig, {"editMixer"});
    // The strip is found by its piece, so the kit in use must contain pop:tom_h.
    auto& strip = rig.Get<AudioMixerItem>("strip pop:tom_h");
    strip.SetVolumeValue(0.8f);
    strip.SetPitchValue(-0.95f);
    strip.SetPanValue(0.4f);
    strip.BtPlay();
}

const Screens::Registration editor{
    {"editor_presets", [](Rig& rig) { OpenEditorAndTap(rig, {"editPresets"}); }},
    {"editor_palette", [](Rig& rig) { OpenEditorAndTap(rig, {"editPieces"}); }},
    {"editor_kit_full",
     [](Rig& rig) {
         OpenEditorAndTap(rig, {"editPieces"});
         // Shows the message directly, which spares filling the kit first.
         rig.Get<DrumKitMenu>().ShowKitFull();
     }},
    {"editor_chooser",
     [](Rig& rig) {
         OpenEditorAndTap(rig, {"editPieces", "paletteSets"});
     }},
    {"editor_piece", [](Rig& rig) { OpenInfo(rig, DrumType::snare); }},
    {"editor_markers", OpenMarkerDial},
    {"mixer", OpenMixer},
};

} // namespace
