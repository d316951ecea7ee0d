#pragma once

#include "platform/ui/Slide.h"

/// The menu button that slides into the top-left corner of the play screen. It takes no touches itself:
/// the corner belongs to the drum surface.
class CanvasPlay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    CanvasPlay();

    void Show();
    /// Slides out, then deactivates.
    void Hide();
    void RecordingHide() { Hide(); }
    /// Both jump to that end of the slide.
    void SetShow() { slide.SetIn(); }
    void SetHide() { slide.SetOut(); }

protected:
    void OnCreate() override;

private:
    void AnimateShow() { slide.In(); }
    void AnimateHide();

    Slide slide;
};
