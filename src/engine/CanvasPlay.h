#pragma once

#include "platform/ui/Slide.h"

/// The menu button that slides into the top-left corner of the play screen. It takes no touches itself:
/// the corner belongs to the drum surface.
class CanvasPlay : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the key is drawn, in canvas units from the strip's origin: over its zone, once shown.
    Q_PROPERTY(QRectF keyFace READ KeyFace CONSTANT)

public:
    CanvasPlay();

    void Show();
    /// Slides out, then deactivates.
    void Hide();
    void RecordingHide() { Hide(); }
    /// Both jump to that end of the slide.
    void SetShow() { slide.SetIn(); }
    void SetHide() { slide.SetOut(); }

    static QRectF KeyFace();

protected:
    void OnCreate() override;

private:
    void AnimateShow() { slide.In(); }
    void AnimateHide();

    Slide slide;
};
