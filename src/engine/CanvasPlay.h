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

protected:
    void OnCreate() override;

private:
    Slide slide;
};
