#pragma once

#include "engine/AudioRenderer.h"
#include "platform/ui/Label.h"

/// The button that starts and stops a capture of the sound, with the frame and the timer that show
/// while one runs. Only the button takes touches.
class SoundRecord : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(AudioRenderer*, audioRenderer)
    LAYOUT_FIELD(Label*, txRecordingTime)
    /// Says that the last save failed; the app gives it its text.
    LAYOUT_FIELD(Label*, txSaveFailed)
    /// The four lines around the screen.
    LAYOUT_FIELD(Node*, lines)
    /// Shows and hides the button alone; a capture goes on without it.
    OBSERVED_FIELD(bool, buttonShown, ButtonShown, false)
    OBSERVED_FIELD(bool, isRecording, IsRecording, false)
    /// The capture is kept after a failed save, and the next press saves it again.
    OBSERVED_FIELD(bool, saveFailed, SaveFailed, false)

public:
    static inline QPointer<SoundRecord> instance;

    Q_INVOKABLE void BtRecord();
    /// Does nothing while there is no sound output, which would capture nothing.
    void StartRecord();
    void StopRecord();
    void SetRecordingTime(double xRecordingTime);

protected:
    void OnCreate() override;
    void OnStep() override;

private:
    void SaveEnded(bool success);

    void ShowLine() { lines->SetActive(true); }
    void HideLine() { lines->SetActive(false); }

    /// Counted in whole steps, because a sum of their lengths would drift.
    qint64 recordedSteps = 0;
};
