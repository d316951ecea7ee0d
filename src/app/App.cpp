/*
 * Brings the app up in a fixed order and joins its layers. The platform comes first, then the
 * hooks through which the state and the drum surface reach higher layers, then the scene, and last
 * the Qt connections between the singletons. The connecting functions use the `instance` pointers
 * unchecked, so they must run after the scene is instantiated.
 */
#include "app/App.h"

#include "catalogue/PieceAssets.h"
#include "editor/CanvasEdit.h"
#include "engine/DrumManager.h"
#include "engine/SoundRecord.h"
#include "online/GoogleAdsManager.h"
#include "online/PulsaraSocialMedia.h"
#include "platform/core/BuildSettings.h"
#include "platform/storage/Files.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

#include <QIcon>

#include <stdexcept>

namespace {

void ConnectShell() {
    DrumManager* surface = DrumManager::instance;
    CanvasManager* canvases = CanvasManager::instance;
    CanvasPanel* panels = canvases->canvasPanel;
    QObject::connect(surface, &DrumManager::backPressed, canvases, &CanvasManager::BtBackAction);
    QObject::connect(surface, &DrumManager::menuWanted, panels, &CanvasPanel::ShowGameMenu);
    QObject::connect(surface, &DrumManager::recordingStopped, panels, &CanvasPanel::ShowRecorStop);
    SoundRecord* record = SoundRecord::instance;
    // Looks the language up at each call instead of capturing its words, so a call after a switch
    // writes the new text.
    const auto sayFailure = [record] {
        const MultiLanguage& language = *MultiLanguage::instance;
        language.SetText(record->txSaveFailed, language.Language().record_capture_save_failed);
    };
    // `record` is also the context object: Qt drops the connection when it or `panels` is
    // destroyed, so the captured pointers are not used after that.
    QObject::connect(panels, &CanvasPanel::changed, record, [panels, record, sayFailure] {
        record->SetButtonShown(panels->NowPanel() == CanvasPanel::State::main_menu);
        // Every panel may have changed the language.
        sayFailure();
    });
    // A save can fail while no panel changes, so the text is written here as well.
    QObject::connect(record, &SoundRecord::saveFailedChanged, record, sayFailure);
}

// Signals run one way here, from the drum surface to the editor.
void ConnectEditor() {
    DrumManager* surface = DrumManager::instance;
    CanvasEdit* editor = CanvasEdit::instance;
    QObject::connect(surface, &DrumManager::pieceSelected, editor, &CanvasEdit::ShowDrumKitInfo);
    QObject::connect(surface, &DrumManager::selectionCleared, editor, &CanvasEdit::SetEdit);
    QObject::connect(surface, &DrumManager::heldPieceMoved, editor, &CanvasEdit::DrumKitUISetPosition);
    QObject::connect(surface, &DrumManager::presetMade, editor, &CanvasEdit::ShowPresetName);
}

void ConnectAds() {
    CanvasManager* canvases = CanvasManager::instance;
    GoogleAdsManager* ads = GoogleAdsManager::instance;
    QObject::connect(canvases, &CanvasManager::bannerShown, ads, &GoogleAdsManager::ShowBannerAd);
    QObject::connect(canvases, &CanvasManager::bannerHidden, ads, &GoogleAdsManager::HideBannerAd);
    QObject::connect(canvases, &CanvasManager::interstitialWanted, ads,
                     &GoogleAdsManager::ShowInterstitialAd);
}

} // namespace

// `platform` is built before the body runs, which is why `Stage::instance` and
// `Templates::instance` can be used in it.
App::App(const Platform::Options& options, const VoidDelegate& beforeScene) : platform(options) {
    // Both hooks are set before the scene, so its components find them in place. Their bodies run
    // only when called, and the name follows the language of that moment.
    GameControl::makeSocialMedia = [] { return std::make_shared<PulsaraSocialMedia>(); };
    DrumManager::newPresetName = [] { return MultiLanguage::instance->Language().edit_new_set; };
    if (beforeScene)
        beforeScene();
    Node* scene = Templates::instance->InstantiateNow({"Scene"}, Stage::instance->Canvas());
    if (!scene)
        throw std::runtime_error("Pulsara cannot start without its scene.");
    if (!BuildSettings::Current().isProduction)
        Templates::instance->InstantiateNow({"DebugLogLayout"}, scene);

    ConnectShell();
    ConnectEditor();
    ConnectAds();
    QWindow& window = Stage::instance->Window();
    window.setIcon(QIcon(Files::AssetPath(PieceAssets::Of("pop:tom_m").previewPath)));
    window.show();
}
