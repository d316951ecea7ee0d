/*
 * Reads the running app's singletons and its stored files, and compares them with each other.
 * Screen names the place the user is at from the canvas, then from the editor's or the panel
 * host's state. The checks report through expectations and return normally, so a caller has to ask
 * the test whether it has failed. They need a launched app, since they use its instances without
 * testing for null.
 */
#include "stress/Inspection.h"

#include "catalogue/PieceAssets.h"
#include "editor/CanvasEdit.h"
#include "engine/DrumKitAudioSourceManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "shell/CanvasManager.h"
#include "support/Play.h"

#include <QDir>
#include <QMetaEnum>

namespace Inspection {
namespace {

using Canvas = CanvasManager::ECanvas;

QMetaEnum PanelStates() {
    return QMetaEnum::fromType<CanvasPanel::State>();
}

// The two menus have a status of their own, but a piece's panel does not: it shows only as a
// visible DrumKitInfo while the status is still `edit`.
QString EditorScreen() {
    switch (CanvasEdit::instance->Status()) {
    case CanvasEdit::EditStatus::drum_kit_menu:
        return "edit_palette";
    case CanvasEdit::EditStatus::drum_set_menu:
        return "edit_chooser";
    case CanvasEdit::EditStatus::edit:
        break;
    }
    const auto panels = CanvasEdit::instance->findChildren<DrumKitInfo*>();
    return std::ranges::any_of(panels, &QQuickItem::isVisible) ? "edit_piece" : "edit";
}

template <typename T>
T Stored(const QString& name) {
    return Nrbf::Decode<T>(Files::Read(Files::DataFolder() + '/' + name));
}

// Sorted, so that the same pieces in another order compare equal; a piece that occurs twice stays
// twice.
QStringList PieceIds(const PresetKitList& kits) {
    QStringList ids;
    for (const PresetKitPtr& kit : kits)
        ids.append(kit->name);
    ids.sort();
    return ids;
}

// One line of text for each entry, so that a failed comparison prints what differs. It covers
// names, keys, pieces and touch counts, not every stored field.
QStringList Contents(const PresetList& presets, const RecordingList& recordings) {
    QStringList lines;
    for (const PresetPtr& preset : presets)
        lines.append(preset->key + ' ' + preset->name + ' ' + PieceIds(preset->Kits()).join(' '));
    for (const RecordingPtr& recording : recordings) {
        // A download reaches the file only with the next save.
        if (recording->online_id <= 0)
            lines.append(recording->name + ' ' + QString::number(recording->TouchCount()));
    }
    return lines;
}

// Counts distinct paths, because pieces may share a sample, and leaves out those without a length.
int SamplesKeptForPieces() {
    QSet<QString> kept;
    for (const DtDrumSet& set : DrumKitList::drumSetData) {
        for (const auto& drum : set.drums) {
            for (const QString& path : PieceAssets::Of(drum.drumKitId).audioPath) {
                if (DrumKitAudioSourceManager::instance->AudioLength(path) > 0)
                    kept.insert(path);
            }
        }
    }
    return static_cast<int>(kept.size());
}

} // namespace

QString Screen() {
    const CanvasManager& canvases = *CanvasManager::instance;
    if (canvases.NowCanvas() == Canvas::play)
        return DrumManager::instance->IsRecording() ? "recording" : "play";
    if (canvases.NowCanvas() == Canvas::edit)
        return EditorScreen();
    // Asked before the panel's state, which would otherwise name the screen.
    if (canvases.canvasPanel->IsAwaitingDownload())
        return "download";
    return PanelStates().valueToKey(static_cast<int>(canvases.canvasPanel->NowPanel()));
}

QStringList AllScreens() {
    QStringList names{"play", "recording", "edit", "edit_piece", "edit_palette", "edit_chooser", "download"};
    // Starts at 1 to leave out the first state, the one between two panels.
    for (int state = 1; state < PanelStates().keyCount(); ++state)
        names.append(PanelStates().key(state));
    return names;
}

void CheckMode() {
    const Canvas canvas = CanvasManager::instance->NowCanvas();
    const DrumManager::Mode mode = DrumManager::instance->NowMode();
    // Comparing two truths checks both directions: edit mode without the edit canvas fails, and so
    // does the canvas without the mode.
    EXPECT_EQ(mode == DrumManager::Mode::edit, canvas == Canvas::edit);
    EXPECT_EQ(mode == DrumManager::Mode::other, canvas == Canvas::panel);
}

void CheckFiles() {
    GameControl& control = *GameControl::instance;
    // Both sides go through Contents, so a downloaded recording that is not yet in the file is
    // left out of each.
    EXPECT_THAT(Contents(Stored<PlayerDataV2>("playerInfoV2.dat").presets,
                         Stored<DrumRecordV2>("recordInfoV2.dat").drumRecordData),
                testing::ContainerEq(Contents(control.Presets(), control.recordData.drumRecordData)));
    EXPECT_THAT(QDir(Files::DataFolder()).entryList({"*.damaged"}), testing::IsEmpty());
}

void CheckPlayScreen() {
    const DrumManager& surface = *DrumManager::instance;
    const PresetPtr preset = GameControl::instance->NowPreset();
    // Without a current preset the surface must be empty.
    EXPECT_EQ(PieceIds(surface.GetPresetKitChilds()), PieceIds(preset ? preset->Kits() : PresetKitList()));
    EXPECT_FALSE(surface.IsRecordPlay());
    for (int finger = 0; finger < Input::fingerCount; ++finger)
        EXPECT_FALSE(Input::instance->IsDown(finger)) << "finger " << finger;

    EXPECT_EQ(Templates::instance->LiveCount(), surface.drumKits.size()) << "instances have leaked";
    constexpr int metronomeAndCapture = 2;
    // An upper bound only: fewer loaded samples pass.
    EXPECT_LE(SoundPool::instance->LoadedCount(), SamplesKeptForPieces() + metronomeAndCapture)
        << "samples have leaked";
}

} // namespace Inspection
