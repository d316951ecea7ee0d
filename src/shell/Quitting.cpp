/*
 * Brings the exit button and the window's close event onto one routine, so that recordings and the
 * capture are dealt with before the app ends. Request starts Road directly, or through a question
 * if sound is still unwritten. Both `road` and `question` count as under way, which keeps a second
 * request from starting another run.
 */
#include "shell/Quitting.h"

#include "engine/DrumManager.h"
#include "engine/SoundRecord.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"

#include <QEvent>

void Quitting::OnCreate() {
    instance = this;
    Stage::instance->Window().installEventFilter(this);
}

void Quitting::OnDestroy() {
    if (Stage::instance)
        Stage::instance->Window().removeEventFilter(this);
}

bool Quitting::eventFilter(QObject* watched, QEvent* event) {
    // The window stays until the road has ended the app.
    if (event->type() != QEvent::Close || ended)
        return QObject::eventFilter(watched, event);
    // The close is refused and turned into a request; once `ended` is set, close events pass
    // through.
    event->ignore();
    Request();
    return true;
}

void Quitting::Request() {
    if (IsUnderWay() || ended)
        return;
    if (SoundRecord::instance->audioRenderer->HoldsUnwritten())
        Ask();
    else
        road = StartRoutine(Road());
}

void Quitting::Ask() {
    Node* node = Templates::instance->InstantiateNow({"QuitConfirmLayout"}, Stage::instance->Canvas());
    question = qobject_cast<ConfirmPanel*>(node);
    if (!question)
        return;
    connect(question, &ConfirmPanel::yesEvent, this, [this] {
        // Cleared before the test, since IsUnderWay also counts an open question and Road would
        // not start.
        question = nullptr;
        if (!IsUnderWay() && !ended)
            road = StartRoutine(Road());
    });
    connect(question, &ConfirmPanel::noEvent, this, [this] { question = nullptr; });
    const MlWord& words = MultiLanguage::instance->Language();
    question->Show(words.record_capture_exit_title, words.record_capture_exit_info,
                   words.record_capture_exit_yes, words.record_capture_exit_no);
}

bool Quitting::Decline() {
    if (!question)
        return false;
    // Goes through the dialog's own no.
    question->NoAction();
    return true;
}

void Quitting::Hold(std::function<bool()> released) {
    holds.push_back(std::move(released));
}

Routine Quitting::Road() {
    AudioRenderer& capture = *SoundRecord::instance->audioRenderer;
    Log::Guard([] {
        DrumManager& surface = *DrumManager::instance;
        CanvasPanel& panels = *CanvasManager::instance->canvasPanel;
        // The take has already stopped here and only waits for its answer, so the panel deals with
        // it, not the surface.
        if (panels.NowPanel() == CanvasPanel::State::record_stop) {
            // The back key's answer, which stores the take.
            panels.BtBackAction();
        } else if (surface.IsRecording()) {
            surface.StopRecording();
            // A take without a single touch is stopped but not stored.
            if (surface.recordData->TouchCount() > 0)
                surface.StopRecordingSaveData();
        }
    });

    capture.Shelve();
    // Waits frame by frame, so the main loop keeps running while the writer works.
    while (capture.IsSaving() || !capture.HasWrittenAllItCan())
        co_await NextFrame();
    for (const std::function<bool()>& released : holds) {
        while (!released())
            co_await NextFrame();
    }
    // Set before `road` is cleared, so that Request keeps refusing although nothing is under way
    // any more.
    ended = true;
    road = RoutineId::none;
    Device::Quit();
}
