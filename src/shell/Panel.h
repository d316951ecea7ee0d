#pragma once

#include "platform/scene/Component.h"

#include <optional>

class PopupPanel;

/// What the opener of a panel was given; each panel reads the members that concern it.
struct PanelArguments {
    /// The position of a live piece or of a stored recording.
    int index = -1;
    /// A preset's name as its card shows it.
    QString presetName = {};
    /// None stands for the current preset.
    std::optional<QString> presetKey = {};
    /// The tutorial was opened at start-up and leads on to play.
    bool isSetPlay = false;
};

/// The root of every template that the panel host (CanvasPanel) opens. An instance serves one opening.
///
/// A dialog overrides Open and Popup, and is done. Any other panel overrides Open, overrides Hide if it
/// has something to tidy or to animate, and ends with FinishHiding.
class Panel : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    /// The host's close path. It releases the panel and, for most panels, opens the next screen.
    VoidDelegate OnHideFinished;
    /// The close path of a list whose choice leads on to play; see HideAfterChoice.
    VoidDelegate HideToPlay;

    /// The host calls this once, before Open.
    void SetClosePaths(VoidDelegate onHideFinished, VoidDelegate hideToPlay);

    /// Shows the panel, as a rule by passing the arguments on to its own `Show`. A list is opened again
    /// whenever a dialog over it has closed.
    virtual void Open(const PanelArguments& arguments) = 0;
    /// Starts to close: the popup scales out, and a panel without one is gone at once.
    Q_INVOKABLE virtual void Hide();
    /// Never comes once the panel has finished hiding, but may come again while it hides.
    virtual void OnBackKey() { Hide(); }
    /// A dialog over this list has changed what it lists.
    virtual void RefreshData() {}

protected:
    /// The popup that carries the panel, if one does. The panel finishes hiding when it has closed.
    virtual PopupPanel* Popup() const { return nullptr; }

    /// Hide, by way of HideToPlay.
    void HideAfterChoice();
    /// Deactivates and detaches the panel, calls OnHideFinished and destroys the panel, which stays valid
    /// until the frame ends. Returns false, having done nothing, when the panel is gone already.
    bool FinishHiding();
};
