#pragma once

#include "platform/scene/Component.h"

/// A dialog whose content scales in when it is shown and out when it is hidden. It serves one opening:
/// once hidden it reports so and destroys itself. PopupFrameLayout draws one.
class PopupPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The part that scales.
    LAYOUT_FIELD(Node*, trImage)
    OPTIONAL_LAYOUT_FIELD(float, scaleMin, 0.5f)
    OPTIONAL_LAYOUT_FIELD(float, scaleMax, 1.0f)
    /// From the first Hide on. The layout takes no more presses then.
    OBSERVED_FIELD(bool, hiding, Hiding, false)

public:
    /// Called once, when the popup has closed. A Panel sets this for the popup that carries it.
    VoidDelegate OnHideFinished;

    virtual void Show();
    /// Ends a scale-in that still runs. A second call does nothing.
    Q_INVOKABLE virtual void Hide();

protected:
    virtual void ClosePanel();

private:
    Routine ScaleIn();
    Routine ScaleOut();
    float ScaleStep() const;
};
