#pragma once

#include "platform/ui/Label.h"
#include "shell/CanvasManager.h"
#include "state/GameControl.h"
#include "support/Rig.h"

/// A test that finds its way through the screens and panels.
class ShellTest : public RigTest {
protected:
    using Canvas = CanvasManager::ECanvas;
    using State = CanvasPanel::State;

    static CanvasManager& Canvases() { return *CanvasManager::instance; }
    static CanvasPanel& Host() { return *Canvases().canvasPanel; }
    static GameControl& Control() { return *GameControl::instance; }

    /// From the play screen, by the corner at the top left.
    void OpenMenu() {
        TapAt(PointOf(*Stage::instance->Canvas(), {0.02, 0.03}));
        Settle();
    }

    void OpenSettings() {
        OpenMenu();
        Tap("menuSettings");
    }

    QString TextOf(const QString& label) const { return Get<Label>(label).Text(); }
};
