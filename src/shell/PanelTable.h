#pragma once

#include "shell/CanvasPanel.h"

/// What the panel host knows of one of its states.
struct PanelRow {
    /// Where closing leads. `onward` leaves it to the panel, which opens the next screen itself.
    enum class Next { onward, edit, play, menu, settings, listBeneath };

    CanvasPanel::State state;
    const char* templateName;
    Next afterHide;
    /// After a list's HideToPlay.
    Next afterChoice = Next::onward;

    /// For any state but none.
    static const PanelRow& Of(CanvasPanel::State state);
};
