/*
 * Takes a capture from button press to saved file. BtRecord picks the action from the state of the
 * renderer and of the last save, and the renderer's signals come back to report a save's result or
 * a full capture. OnStep drives the timer while IsRecording holds.
 */
#include "engine/SoundRecord.h"

#include "platform/core/Log.h"
#include "platform/device/Culture.h"

#include <cmath>

void SoundRecord::OnCreate() {
    instance = this;
    HideLine();
    SetRecordingTime(0);
    connect(audioRenderer, &AudioRenderer::saved, this, &SoundRecord::SaveEnded);
    // A capture as large as a file can hold saves itself.
    connect(audioRenderer, &AudioRenderer::filled, this, [this] {
        // If the capture has already stopped, a press here would save again or start a new one.
        if (audioRenderer->Rendering())
            BtRecord();
    });
}

void SoundRecord::BtRecord() {
    Log::Guard([this] {
        if (audioRenderer->Rendering())
            StopRecord();
        else if (SaveFailed())
            audioRenderer->Save();
        else if (!audioRenderer->IsSaving())
            StartRecord();
    });
    recordedSteps = 0;
    SetRecordingTime(0);
}

void SoundRecord::SaveEnded(bool success) {
    SetSaveFailed(!success);
}

void SoundRecord::StartRecord() {
    // It would capture nothing, and the notice of the missing output says so.
    if (!SoundPool::instance->HasOutput())
        return;
    SetIsRecording(true);
    audioRenderer->SetRendering(true);
    ShowLine();
}

void SoundRecord::StopRecord() {
    SetIsRecording(false);
    audioRenderer->SetRendering(false);
    HideLine();
    audioRenderer->Save();
}

void SoundRecord::OnStep() {
    // Divides by the whole number of steps in a second: at 0.02 s a step that is 50, so 75 steps
    // show 1.5 s.
    if (IsRecording())
        SetRecordingTime(static_cast<double>(++recordedSteps) / std::round(1 / GameClock::stepTime));
}

void SoundRecord::SetRecordingTime(double xRecordingTime) {
    // Cuts to whole tenths before splitting off the minutes, so that rounding never shows 60
    // seconds: 59.97 becomes 599 tenths, 0 minutes and 59.9 seconds.
    const double tenths = std::floor(xRecordingTime * 10);
    txRecordingTime->SetText(Culture::Fixed(std::floor(tenths / 600), 0, 2) + ':' +
                             Culture::Fixed(std::fmod(tenths, 600) / 10, 1, 2));
}
