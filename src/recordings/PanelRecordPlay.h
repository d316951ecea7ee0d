#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "shell/Panel.h"
#include "shell/language/NameLabel.h"
#include "state/DrumRecordV2.h"

/// Drives the replay of one stored recording on the drum surface, and draws its progress.
class PanelRecordPlay : public Panel {
    Q_OBJECT
    QML_ELEMENT
    /// The icon of the play and pause button, and its two sprites.
    LAYOUT_FIELD(Picture*, btMedia)
    LAYOUT_FIELD(QString, spPlay)
    LAYOUT_FIELD(QString, spPause)
    LAYOUT_FIELD(Slider*, slider)
    LAYOUT_FIELD(Label*, txTime)
    LAYOUT_FIELD(NameLabel*, txName)
    LAYOUT_FIELD(Label*, txEndTime)
    /// Takes the place of the controls when the recording cannot be replayed.
    LAYOUT_FIELD(Label*, txFailed)
    OBSERVED_FIELD(bool, failed, Failed, false)

public:
    void Open(const PanelArguments& arguments) override { Show(arguments.index); }
    /// Puts the recording's pieces on the surface in the next frame; the replay waits for the play button.
    /// A recording that is gone or cannot be read gets one console line, and the panel says so and
    /// leaves only its way back.
    void Show(int index);
    /// Puts the current preset back.
    void Hide() override;
    /// Whether the replay has its touches, and its buttons work.
    bool IsLoaded() const { return loaded; }

    Q_INVOKABLE void MediaAction();
    Q_INVOKABLE void MediaStop();
    /// Both skip only while the replay runs.
    Q_INVOKABLE void MediaForward();
    Q_INVOKABLE void MediaBackward();

    /// While the slider is held the replay goes on, but leaves clock and slider alone.
    Q_INVOKABLE void OnPointerDown() { onDrag = true; }
    /// Seeks.
    Q_INVOKABLE void OnPointerUp();

    /// As "01:23", with as many digits of minutes as it takes. A time before the start reads as the start.
    static QString ClockText(double seconds);

private:
    /// A long recording takes milliseconds to load, so its touches are made ready on the pool thread.
    Routine Load(RecordingPtr recording);
    void Fail(const std::exception& error);
    void MediaPlay();
    void MediaPause();
    void UpdateMedia();
    void Set(double seconds) { txTime->SetText(ClockText(seconds)); }
    /// A callback for the drum surface, which keeps it beyond the panel's end.
    VoidDelegate WhileAlive(void (PanelRecordPlay::*action)());

    bool onDrag = false;
    /// Until then the buttons and the slider do nothing.
    bool loaded = false;
};
