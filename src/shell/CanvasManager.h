#pragma once

#include "engine/CanvasPlay.h"
#include "shell/CanvasPanel.h"
#include "shell/EditScreen.h"

/// Shows one of the three screens and keeps the drum surface's mode in step with it. A switch to the
/// screen that is shown does nothing.
class CanvasManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(CanvasPlay*, canvasPlay)
    LAYOUT_FIELD(EditScreen*, canvasEdit)
    LAYOUT_FIELD(CanvasPanel*, canvasPanel)

public:
    enum class ECanvas { none, play, edit, panel };
    Q_ENUM(ECanvas)

    static inline QPointer<CanvasManager> instance;

    /// A counted return to the play screen, or the rate prompt when it is due.
    void ShowPlay();
    /// The play screen, with neither prompt nor count.
    void ShowPlayClean();
    void ShowEdit();
    /// For the panel host; everyone else calls one of its openers.
    void ShowPanel();
    /// The back key: from play to the editor, from the editor to play, and on a panel to that panel.
    void BtBackAction();

    ECanvas NowCanvas() const { return nowCanvas; }

signals:
    /// The banner belongs on the play screen only.
    void bannerShown();
    void bannerHidden();
    /// A store review has gone through.
    void interstitialWanted();

protected:
    void OnCreate() override;

private:
    /// Hides what is in the way of `target`; false when `target` is shown already.
    bool LeaveFor(ECanvas target);

    ECanvas nowCanvas = ECanvas::none;
};
