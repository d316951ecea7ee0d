#include "app/App.h"

#include "engine/DrumManager.h"
#include "engine/SoundRecord.h"
#include "platform/core/BuildSettings.h"
#include "shell/CanvasManager.h"

#include <stdexcept>

namespace {

void ConnectShell() {
    DrumManager* surface = DrumManager::instance;
    CanvasManager* canvases = CanvasManager::instance;
    CanvasPanel* panels = canvases->canvasPanel;
    QObject::connect(surface, &DrumManager::backPressed, canvases, &CanvasManager::BtBackAction);
    QObject::connect(surface, &DrumManager::menuWanted, panels, &CanvasPanel::ShowGameMenu);
    QObject::connect(surface, &DrumManager::recordingStopped, panels, &CanvasPanel::ShowRecorStop);
    QObject::connect(panels, &CanvasPanel::changed, SoundRecord::instance, [panels] {
        SoundRecord::instance->SetButtonShown(panels->NowPanel() == CanvasPanel::State::main_menu);
    });
}

} // namespace

App::App(const Platform::Options& options, const VoidDelegate& beforeScene) : platform(options) {
    if (beforeScene)
        beforeScene();
    Node* scene = Templates::instance->InstantiateNow({"Scene"}, Stage::instance->Canvas());
    if (!scene)
        throw std::runtime_error("Pulsara cannot start without its scene.");
    if (!BuildSettings::Current().isProduction)
        Templates::instance->InstantiateNow({"DebugLogLayout"}, scene);

    ConnectShell();
    Stage::instance->Window().show();
}
